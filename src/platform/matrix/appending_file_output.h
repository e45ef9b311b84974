#pragma once

#include <QString>

#include "platform/matrix/matrix_output.h"

namespace banking::matrix {

// Writes every report it is given into one file, one after the other: the first replaces what the file
// held, each later one goes to its end (text pages of two reports separated by a form feed). For routines
// that print each document as a report of its own (one duplicata per report).
class AppendingFileOutput : public MatrixOutput {
 public:
  AppendingFileOutput(QString path, MatrixFormat format) : path_(std::move(path)), format_(format) {}

  QString destination() const override { return path_; }
  // Raises banking::Error when the file cannot be written.
  bool deliver(const Document& document) override;

 private:
  QString path_;
  MatrixFormat format_;
  bool written_ = false;
};

}  // namespace banking::matrix
