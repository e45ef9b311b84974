#pragma once

#include "platform/db/database.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <ostream>

#include "frame/library.h"
#include "platform/db/sql_functions.h"
#include "platform/text/cp1252_file.h"
#include "support/host_fixture.h"

// Readable QString values in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace banking::testing {

// The demo database with ANA's session handed to the module, the demo accounts' remessa folder in a
// temporary directory, and both clocks at Wednesday 16/12/2026 10:30:15 (the demo batch pays on Monday
// 21/12/2026).
class RemessaFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + QStringLiteral("/");
    frame::setLocalClock([] { return now(); });
    db::setServerClock([] { return now(); });
    seedDemo();
    exec(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
         {folder});
    sync(QStringLiteral("ANA"));
  }

  static QDateTime now() { return QDateTime(QDate(2026, 12, 16), QTime(10, 30, 15)); }

  // The file's lines, without their CR LF.
  static QStringList readLines(const QString& path) {
    text::TextFileReader reader;
    reader.open(path);
    QStringList lines;
    QString line;
    while (reader.readLine(line)) lines << line;
    return lines;
  }

  // Writes a file of the given lines (CR LF, Windows-1252).
  static void writeLines(const QString& path, const QStringList& lines) {
    text::TextFileWriter writer;
    writer.open(path);
    for (const QString& line : lines) writer.writeLine(line);
    writer.close();
  }

  QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

  // A new approved batch of account 1 paying on `paymentDate`, one payable item per demo modality of
  // `templates` (2001-2018), each a copy of that modality and of its payable with the changes given as
  // "T.COLUMN" (payable) or "M.COLUMN" (modality) -> value. Item keys are batch * 100 + 1, + 2, ...
  void addBatch(qint64 batch, const QList<qint64>& templates, const QVariantMap& changes = {},
                const QString& paymentDate = QStringLiteral("2026-12-21")) {
    exec(QStringLiteral(
             "INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
             "SEQUENCIAL_CONTA_CORRENTE, DATA, USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO, "
             "REMESSA_PIX) VALUES (?, 1, 1, '2026-12-15', 'ANA', ?, 0, 'A', 'E', 0)"),
         {batch, paymentDate});
    qint64 item = batch * 100;
    for (const qint64 modality : templates) {
      ++item;
      const qint64 title = item + 100000;
      const qint64 newModality = item + 200000;
      exec(copy(QStringLiteral("TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                QStringLiteral("(SELECT SEQUENCIAL_TITULO_PAGAR FROM zelqa_fin.TITULO_PAGAR_MODALIDADE "
                               "WHERE ID_TITULO_PAGAR_MODALIDADE = %1)")
                    .arg(modality),
                {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QString::number(title)}}));
      exec(copy(QStringLiteral("TITULO_PAGAR_MODALIDADE"), QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"),
                QString::number(modality),
                {{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), QString::number(newModality)},
                 {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QString::number(title)}}));
      exec(QStringLiteral("INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                          "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
                          "VALUES (?, ?, ?, ?)"),
           {item, batch, title, newModality});
      for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        const bool payable = it.key().startsWith(QLatin1String("T."));
        const QString column = it.key().mid(2);
        ASSERT_TRUE(column.contains(QRegularExpression(QStringLiteral("^[A-Z_0-9]+$"))));
        exec(payable ? QStringLiteral(
                           "UPDATE zelqa_fin.TITULO_PAGAR SET %1 = ? WHERE SEQUENCIAL_TITULO_PAGAR = ?")
                           .arg(column)
                     : QStringLiteral("UPDATE zelqa_fin.TITULO_PAGAR_MODALIDADE SET %1 = ? "
                                      "WHERE ID_TITULO_PAGAR_MODALIDADE = ?")
                           .arg(column),
             {it.value(), payable ? title : newModality});
      }
    }
  }

  QString batchState(qint64 batch) {
    return scalar(QStringLiteral(
                      "SELECT SITUACAO FROM zelqa_fin.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = ?"),
                  {batch})
        .toString();
  }

 private:
  // INSERT ... SELECT copying one row of a ZELQA_FIN table, some columns replaced by expressions.
  QString copy(const QString& table, const QString& key, const QString& keyValue,
               const QHash<QString, QString>& replaced) {
    const QStringList columns = db::tableColumns(db, QStringLiteral("zelqa_fin.") + table);
    QStringList values;
    for (const QString& c : columns) values << replaced.value(c, c);
    return QStringLiteral("INSERT INTO zelqa_fin.%1 (%2) SELECT %3 FROM zelqa_fin.%1 WHERE %4 = %5")
        .arg(table, columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')), key, keyValue);
  }

 public:
  // The remessa log's messages, in order.
  QStringList log() {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT OBSERVACAO FROM zelqa_fin.LOG_REMESSA_PAGFOR")));
    QStringList messages;
    while (q.next()) messages << q.value(0).toString();
    return messages;
  }

  // A batch of the given account: a copy of the given demo modalities (see addBatch) with the changes.
  void addBatchOfAccount(qint64 batch, qint64 account, const QList<qint64>& templates,
                         const QVariantMap& changes = {}) {
    addBatch(batch, templates, changes);
    exec(QStringLiteral("UPDATE zelqa_fin.PAGAMENTO_ELETRONICO SET SEQUENCIAL_CONTA_CORRENTE = ? WHERE "
                        "SEQUENCIAL_PAGAMENTO = ?"),
         {account, batch});
  }

  QTemporaryDir dir;
  QString folder;
};

// The text at positions start..start+width-1 (1-based) of a record.
inline QString at(const QString& record, int start, int width) {
  return record.mid(start - 1, width);
}

// A field of a generated file, worked out by hand: its 0-based line, its positions and its text.
struct Expected {
  int line;
  int start;
  int width;
  QString value;
};

inline QString blanks(int n) {
  return QString(n, u' ');
}
inline QString zeros(int n) {
  return QString(n, u'0');
}

// The record kind of each line of a CNAB240 file: record type, then the segment letter (J-52 marked as
// such).
inline QString kinds(const QStringList& lines) {
  QStringList out;
  for (const QString& l : lines) {
    QString k = at(l, 8, 1);
    if (k == QLatin1String("3"))
      k += at(l, 14, 1) == QLatin1String("J") && at(l, 18, 2) == QLatin1String("52") ? QStringLiteral("J52")
                                                                                     : at(l, 14, 1);
    out << k;
  }
  return out.join(u' ');
}

}  // namespace banking::testing
