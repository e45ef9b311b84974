#pragma once

// What the return tests share: return records built by position, return files written as a bank writes
// them, and a host database with the host's return screen wired to the module linked into the test.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "host/screens/return_screen.h"
#include "platform/text/cp1252.h"
#include "support/host_fixture.h"

// Shows texts and grid values in failure messages.
inline void PrintTo(const QString& value, std::ostream* os) {
  *os << '"' << value.toStdString() << '"';
}
// Shows grid values in failure messages.
inline void PrintTo(const QVariant& value, std::ostream* os) {
  *os << (value.isNull() ? std::string("null")
                         : std::string(value.typeName()) + " " + value.toString().toStdString());
}

namespace banking::testing {

// Finds an export of the module, which the test executable has loaded, the way the host finds it.
inline QFunctionPointer resolveModuleExport(const char* name) {
  return reinterpret_cast<QFunctionPointer>(dlsym(RTLD_DEFAULT, name));
}

// A return record: 240 blanks with values put at their 1-based positions, as the record tables give them.
class Record {
 public:
  explicit Record(int width = 240) : text_(width, u' ') {}
  Record& put(int position, const QString& value) {
    EXPECT_LE(position - 1 + value.size(), text_.size()) << "value past the record's end at " << position;
    text_.replace(position - 1, value.size(), value);
    return *this;
  }
  const QString& text() const { return text_; }
  operator QString() const { return text_; }

 private:
  QString text_;
};

// A detail record (type 3) of a CNAB240 return with the segment letter and the five occurrence codes.
inline Record detail(QChar segment, const QString& occurrences = QStringLiteral("00")) {
  return Record()
      .put(1, QStringLiteral("756"))
      .put(4, QStringLiteral("0001"))
      .put(8, QStringLiteral("3"))
      .put(14, QString(segment))
      .put(231, occurrences);
}

// A lote header (type 1) whose lote pays the given modality.
inline Record loteHeader(const QString& modality) {
  return Record()
      .put(1, QStringLiteral("756"))
      .put(4, QStringLiteral("0001"))
      .put(8, QStringLiteral("1"))
      .put(9, QStringLiteral("C"))
      .put(10, QStringLiteral("20"))
      .put(12, modality);
}

inline Record fileHeader() {
  return Record().put(1, QStringLiteral("75600000")).put(143, QStringLiteral("2"));
}
inline Record loteTrailer() {
  return Record().put(1, QStringLiteral("75600015"));
}
inline Record fileTrailer() {
  return Record().put(1, QStringLiteral("75699999"));
}

// Writes the lines as a bank does: Windows-1252, each line ended by `lineEnd`.
inline void writeReturnFile(const QString& path, const QStringList& lines, const char* lineEnd = "\r\n") {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  for (const QString& line : lines) {
    file.write(text::toWindows1252(line));
    file.write(lineEnd);
  }
}

// A host database with the bank 756 reading CNAB240 returns, the module synchronised, and the host's return
// screen ready to read a file.
class ReturnFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    sync();
    exec(
        QStringLiteral("INSERT INTO zelqa_fin.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                       "VALUES (756, 'Sicoob', ' ex_processar_retorno_cnab240 ')"));
    screen = std::make_unique<host::TF_Processar_Retorno>(db, ui, resolveModuleExport);
    screen->codigoBanco = 756;
  }
  void TearDown() override {
    screen.reset();
    HostFixture::TearDown();
  }

  // A payable's item sent in a remessa; `retorno` "O" once its return was processed.
  void addItem(qint64 item, qint64 titulo, qint64 modalidade, const QVariant& retorno = QVariant()) {
    exec(QStringLiteral("INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                        "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) "
                        "VALUES (?, 1, ?, ?, ?)"),
         {item, titulo, modalidade, retorno});
  }
  // A transfer between own accounts sent in a remessa.
  void addTransfer(qint64 item, const QVariant& retorno = QVariant()) {
    exec(QStringLiteral(
             "INSERT INTO zelqa_fin.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, "
             "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, VALOR, RETORNO) VALUES (?, 1, 2, 10, ?)"),
         {item, retorno});
  }

  // Writes the lines to a file and reads it through the screen; the path read.
  QString read(const QStringList& lines, const char* lineEnd = "\r\n") {
    const QString path = dir.filePath(QStringLiteral("retorno.ret"));
    writeReturnFile(path, lines, lineEnd);
    readFile(path);
    return path;
  }
  void readFile(const QString& path) {
    screen->Edit_Arquivo = path;
    EXPECT_TRUE(screen->b_lerClick());
  }

  host::MemoryReturnGrid& grid() { return screen->grid(); }
  QVariant cell(int row, const char* column) { return grid().value(row, QLatin1String(column)); }
  QStringList column(const char* name) {
    QStringList values;
    for (int r = 0; r < grid().recordCount(); ++r) values << cell(r, name).toString();
    return values;
  }
  QStringList errorForms() { return ui.texts(QStringLiteral("errorForm")); }

  QTemporaryDir dir;
  std::unique_ptr<host::TF_Processar_Retorno> screen;
};

}  // namespace banking::testing
