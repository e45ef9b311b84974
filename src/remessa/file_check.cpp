#include "remessa/file_check.h"

#include "platform/error.h"
#include "platform/text/cp1252_file.h"
#include "platform/text/number_format.h"
#include "platform/ui/ui.h"

namespace banking::remessa {

namespace {

const QString kRetry = QStringLiteral("Tente gerá-lo novamente!");

bool is(const QString& leiaute, const char* name) {
  return leiaute.trimmed() == QLatin1String(name);
}

// The number in positions from..to (1-based) of a line; a text that is not a whole number is the check's
// conversion error.
qint64 numberAt(const QString& line, int from, int to) {
  const QString part = line.mid(from - 1, to - from + 1);
  bool ok = false;
  const qint64 n = part.trimmed().toLongLong(&ok);
  if (!ok) throw Error(QStringLiteral("'%1' não é um número inteiro válido.").arg(part));
  return n;
}

// How the first lines of a bank's file are checked.
enum class HeaderRule {
  None,
  FileAndLote,  // first line: bank at 1-3 and 0 at 8; second line: bank at 1-3 and 1 at 8
  Cnab500,      // first line: 0 at 1 and 1 at 495-500
  Unibanco,     // first line: 0 at 1 and 1 at 315-320
};

HeaderRule headerRule(int banco, const QString& leiaute) {
  if (banco == 1 || banco == 341 || banco == 356 || banco == 399) return HeaderRule::FileAndLote;
  if (banco == 237 && is(leiaute, "CNAB 240")) return HeaderRule::FileAndLote;
  if (banco == 237 && is(leiaute, "CNAB 500")) return HeaderRule::Cnab500;
  if (banco == 409) return HeaderRule::Unibanco;
  return HeaderRule::None;
}

// How the last line is checked.
enum class TrailerRule {
  None,
  Cnab500,       // 9 at 1, then the line count at 495-500
  Cnab240,       // 9 at 8; the message names the last line
  Cnab240Final,  // 9 at 8; the message speaks of the end of the file
  Unibanco,      // 9 at 1, then the line count at 315-320
  Citibank,      // "TRL" at 1-3, then the count of "PAY" lines at 4-18
};

TrailerRule trailerRule(int banco, const QString& leiaute) {
  if (banco == 237 && is(leiaute, "CNAB 500")) return TrailerRule::Cnab500;
  if ((banco == 237 && is(leiaute, "CNAB 240")) || banco == 341 || banco == 356) return TrailerRule::Cnab240;
  if (banco == 1 || banco == 399) return TrailerRule::Cnab240Final;
  if (banco == 409) return TrailerRule::Unibanco;
  if (banco == 745) return TrailerRule::Citibank;
  return TrailerRule::None;
}

// Which detail count the file must agree with.
enum class CountRule {
  None,
  LinesLessHeaders,  // qtde_linhas - header_trailler = detail counter
  LinesPlusHeaders,  // qtde_linhas + header_trailler = detail counter
  FileLinesLessTwo,  // the file's lines - 2 = detail counter
};

CountRule countRule(int banco, const QString& leiaute) {
  if (banco == 237 && is(leiaute, "CNAB 500")) return CountRule::FileLinesLessTwo;
  if (banco == 1 || (banco == 237 && is(leiaute, "CNAB 240")) || banco == 341 || banco == 356 || banco == 399)
    return CountRule::LinesLessHeaders;
  if (banco == 409) return CountRule::LinesPlusHeaders;
  return CountRule::None;
}

// The checker of one file: each failure shows its message and marks the file as failed.
class Checker {
 public:
  Checker(const FileCheckInput& input, ui::Ui& ui) : in_(input), ui_(ui) {}

  bool run() {
    checkLengths();
    if (!checkHeader()) return false;
    checkTrailer();
    checkCount();
    checkAmount();
    return ok_;
  }

 private:
  void fail(const QString& message) {
    ui_.information(message);
    ok_ = false;
  }

  // Whether a line has the length its bank expects; bank 745 measures only "PAY" and "TRL" lines.
  bool lengthOk(const QString& line, int expected) const {
    if (in_.banco == 745) {
      if (line.startsWith(QLatin1String("PAY"))) return line.size() == 600;
      if (line.startsWith(QLatin1String("TRL"))) return line.size() == 100;
      return true;
    }
    return line.size() == expected;
  }

  void checkLengths() {
    const int expected = expectedLineLength(in_.banco, in_.leiaute);
    text::TextFileReader file;
    file.open(in_.path);
    QString line;
    while (file.readLine(line)) {
      if (!lengthOk(line, expected)) {
        fail(QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).\r").arg(file.lineNumber()) +
             kRetry);
        break;
      }
    }
  }

  // Reads the whole file once more: its first two lines, its last line and how many lines it has.
  void readOutline() {
    text::TextFileReader file;
    file.open(in_.path);
    QString line;
    while (file.readLine(line)) {
      if (file.lineNumber() == 1) first_ = line;
      if (file.lineNumber() == 2) second_ = line;
      if (line.startsWith(QLatin1String("PAY"))) ++payLines_;
      last_ = line;
    }
    lines_ = file.lineNumber();
  }

  bool checkHeader() {
    readOutline();
    const QString fileHeader = QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    switch (headerRule(in_.banco, in_.leiaute)) {
      case HeaderRule::None:
        return true;
      case HeaderRule::FileAndLote:
        if (numberAt(first_, 1, 3) != in_.banco || numberAt(first_, 8, 8) != 0) {
          fail(fileHeader);
          return false;
        }
        if (numberAt(second_, 1, 3) != in_.banco || numberAt(second_, 8, 8) != 1) {
          fail(QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!"));
          return false;
        }
        return true;
      case HeaderRule::Cnab500:
        if (numberAt(first_, 1, 1) != 0 || numberAt(first_, 495, 500) != 1) {
          fail(fileHeader);
          return false;
        }
        return true;
      case HeaderRule::Unibanco:
        if (numberAt(first_, 1, 1) != 0 || numberAt(first_, 315, 320) != 1) {
          fail(QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"));
          return false;
        }
        return true;
    }
    return true;
  }

  void checkTrailer() {
    const QString trailerAt =
        QStringLiteral("Problemas com o registro Trailler(linha %1)! ").arg(lines_) + kRetry;
    const QString trailerMissing =
        QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! ") + kRetry;
    const QString linesMissing = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
    switch (trailerRule(in_.banco, in_.leiaute)) {
      case TrailerRule::None:
        return;
      case TrailerRule::Cnab500:
        if (numberAt(last_, 1, 1) != 9)
          fail(trailerMissing);
        else if (numberAt(last_, 495, 500) != lines_)
          fail(linesMissing);
        return;
      case TrailerRule::Cnab240:
        if (numberAt(last_, 8, 8) != 9) fail(trailerAt);
        return;
      case TrailerRule::Cnab240Final:
        if (numberAt(last_, 8, 8) != 9) fail(trailerMissing);
        return;
      case TrailerRule::Unibanco:
        if (numberAt(last_, 1, 1) != 9)
          fail(trailerAt);
        else if (numberAt(last_, 315, 320) != lines_)
          fail(linesMissing);
        return;
      case TrailerRule::Citibank:
        // The trailer counts the payment records ("PAY" lines), which is what the bank reads.
        if (!last_.startsWith(QLatin1String("TRL")))
          fail(trailerAt);
        else if (numberAt(last_, 4, 18) != payLines_)
          fail(linesMissing);
        return;
    }
  }

  void checkCount() {
    const QString lancamentos = QStringLiteral(
        "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a "
        "quantidade "
        "gerada!");
    const QString titulos = QStringLiteral(
        "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
    switch (countRule(in_.banco, in_.leiaute)) {
      case CountRule::None:
        return;
      case CountRule::LinesLessHeaders:
        if (in_.qtdeLinhas - in_.headerTrailler != in_.detalhes) fail(in_.banco == 1 ? lancamentos : titulos);
        return;
      case CountRule::LinesPlusHeaders:
        if (in_.qtdeLinhas + in_.headerTrailler != in_.detalhes) fail(titulos);
        return;
      case CountRule::FileLinesLessTwo:
        if (lines_ - 2 != in_.detalhes) fail(titulos);
        return;
    }
  }

  void checkAmount() {
    const QString mask = QStringLiteral("0.00");
    if (text::FormatFloat(mask, in_.valorPagar) != text::FormatFloat(mask, in_.totalPagamento))
      fail(QStringLiteral(
          "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!"));
  }

  const FileCheckInput& in_;
  ui::Ui& ui_;
  bool ok_ = true;
  QString first_, second_, last_;
  qint64 lines_ = 0;
  qint64 payLines_ = 0;
};

}  // namespace

int expectedLineLength(int banco, const QString& leiaute) {
  switch (banco) {
    case 1:
    case 341:
    case 356:
    case 399:
    case 33:
    case 756:
      return 240;
    case 409:
      return 320;
    default:
      break;
  }
  if (is(leiaute, "CNAB 240")) return 240;
  if (is(leiaute, "CNAB 320")) return 320;
  if (is(leiaute, "CNAB 400")) return 400;
  if (is(leiaute, "CNAB 500")) return 500;
  if (is(leiaute, "CNAB 600")) return 600;
  return 0;
}

bool checkRemessaFile(const FileCheckInput& input, ui::Ui& ui) {
  return Checker(input, ui).run();
}

}  // namespace banking::remessa
