#include "return_fixture.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/error.h"

namespace banking::bench {

namespace {

QString record(std::initializer_list<std::pair<int, QString>> fields) {
  QString line(240, u' ');
  for (const auto& [position, value] : fields) line.replace(position - 1, value.size(), value);
  return line;
}

void exec(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql)) throw DbError(q.lastError().text());
}

}  // namespace

void writeReturn(const QString& path, qint64 payments, qint64 firstItem) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Error(file.errorString());
  QByteArray out;
  auto add = [&out, &file](const QString& line) {
    out += line.toLatin1();
    out += "\r\n";
    if (out.size() > (1 << 20)) {
      file.write(out);
      out.clear();
    }
  };
  add(record({{1, QStringLiteral("75600000")}, {143, QStringLiteral("2")}}));
  add(record({{1, QStringLiteral("75600011")}, {12, QStringLiteral("41")}}));
  const char* occurrences[] = {"00", "BD", "AGAN"};
  for (qint64 i = 0; i < payments; ++i) {
    add(record({{1, QStringLiteral("75600013")},
                {9, QStringLiteral("%1").arg(2 * i + 1, 5, 10, QLatin1Char('0')).right(5)},
                {14, QStringLiteral("A")},
                {21, QStringLiteral("341")},
                {24, QStringLiteral("04321")},
                {29, QStringLiteral("0")},
                {30, QStringLiteral("%1").arg(10000 + i % 90000, 12, 10, QLatin1Char('0'))},
                {42, QStringLiteral("7")},
                {44, QStringLiteral("FORNECEDOR %1 LTDA").arg(i % 5000)},
                {74, QStringLiteral("D%1").arg(firstItem + i)},
                {94, QStringLiteral("21122026")},
                {155, QStringLiteral("21122026")},
                {163, QStringLiteral("%1").arg(100 + i, 15, 10, QLatin1Char('0'))},
                {231, QLatin1String(occurrences[i % 3])}}));
    add(record({{1, QStringLiteral("75600013")}, {14, QStringLiteral("B")}}));
  }
  add(record({{1, QStringLiteral("75600015")}}));
  add(record({{1, QStringLiteral("75699999")}}));
  if (file.write(out) != out.size() || !file.flush()) throw Error(file.errorString());
}

qint64 insertReturnItems(QSqlDatabase& db, qint64 payments) {
  // The items hang from the first batch, payable and modality the database holds (a server enforces the
  // references), under keys above every key it has.
  QSqlQuery parents(db);
  if (!parents.exec(QStringLiteral(
          "SELECT I.SEQUENCIAL_PAGAMENTO, I.SEQUENCIAL_TITULO_PAGAR, I.ID_TITULO_PAGAR_MODALIDADE, "
          "(SELECT MAX(SEQUENCIAL_ITEM_PAGAMENTO) FROM zelqa_fin.ITEM_PAGAMENTO_ELETRONICO) "
          "FROM zelqa_fin.ITEM_PAGAMENTO_ELETRONICO I ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO LIMIT 1")))
    throw DbError(parents.lastError().text());
  if (!parents.next()) throw Error(QStringLiteral("the database holds no payment item to copy (use --demo)"));
  const QString lote = parents.value(0).toString();
  const QString titulo = parents.value(1).toString();
  const QString modalidade = parents.value(2).toString();
  const qint64 firstItem = (parents.value(3).toLongLong() / 1'000'000 + 1) * 1'000'000 + 1;
  parents.finish();

  if (!db.transaction()) throw DbError(db.lastError().text());
  constexpr qint64 kGroup = 500;
  for (qint64 first = firstItem; first < firstItem + payments; first += kGroup) {
    QString sql = QStringLiteral(
        "INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES ");
    const qint64 last = std::min(firstItem + payments - 1, first + kGroup - 1);
    for (qint64 item = first; item <= last; ++item) {
      if (item > first) sql += u',';
      sql += QStringLiteral("(%1, %2, %3, %4)").arg(item).arg(lote, titulo, modalidade);
    }
    exec(db, sql);
  }
  if (!db.commit()) throw DbError(db.lastError().text());
  return firstItem;
}

}  // namespace banking::bench
