#pragma once

#include <QString>

#include "platform/matrix/matrix_output.h"

namespace banking::matrix {

// Sends the report's ESC/P bytes to a CUPS printer queue as a raw job: the bytes go to a temporary file and
// the program (normally "lp") is started with the argument list -d QUEUE -o raw FILE, never through a
// shell. A queue name that CUPS would not accept, a program that cannot start, and a queue that does not
// exist or refuses the job all raise banking::Error with what the program said.
class QueueOutput : public MatrixOutput {
 public:
  explicit QueueOutput(QString queue, QString program = QStringLiteral("lp"))
      : queue_(std::move(queue)), program_(std::move(program)) {}

  QString destination() const override { return queue_; }
  bool isQueue() const override { return true; }
  void setQueue(const QString& queue) override { queue_ = queue; }
  bool deliver(const Document& document) override;
  // Sends a file already written for the printer (its bytes as they are) to the queue as a raw job.
  void sendFile(const QString& path);

  // What the program answered for the last job accepted ("request id is ...").
  const QString& lastReply() const { return reply_; }

  // Whether a text is a queue name CUPS accepts: 1 to 127 printable characters, no blank, '/', '#', '\\' or
  // quote, and not starting with '-' (which the program would read as an option).
  static bool validQueueName(const QString& queue);

 private:
  QString queue_;
  QString program_;
  QString reply_;
};

}  // namespace banking::matrix
