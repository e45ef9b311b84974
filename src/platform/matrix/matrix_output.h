#pragma once

#include <QString>

#include "platform/matrix/page.h"

namespace banking::matrix {

// Where a closed report goes: a file, a printer queue, a preview.
class MatrixOutput {
 public:
  virtual ~MatrixOutput() = default;

  // The destination as the print set-up shows it: a queue name or a file path.
  virtual QString destination() const = 0;
  // Whether the destination is a printer queue that the print set-up may change.
  virtual bool isQueue() const { return false; }
  virtual void setQueue(const QString& queue) { (void)queue; }

  // Sends the pages. True once the destination accepted them; false when the output declined them without
  // an error (a preview closed without printing). Raises banking::Error when the destination fails or
  // refuses them.
  virtual bool deliver(const Document& document) = 0;
};

enum class MatrixFormat {
  EscP,  // Epson ESC/P bytes for the printer
  Text,  // plain text a person can read
};

// Writes the report to a file, replacing it whole (a failed write leaves the previous file as it was).
class FileOutput : public MatrixOutput {
 public:
  FileOutput(QString path, MatrixFormat format) : path_(std::move(path)), format_(format) {}

  QString destination() const override { return path_; }
  bool deliver(const Document& document) override;

 private:
  QString path_;
  MatrixFormat format_;
};

}  // namespace banking::matrix
