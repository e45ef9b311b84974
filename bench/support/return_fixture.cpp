/*
 * Builds what the return benchmarks read: payment items in the database and a return file naming
 * them. insertReturnItems copies the first stored item's batch, payable and modality into new rows
 * under consecutive keys and returns the first key. writeReturn needs that key, because each
 * detail names its item as "D" plus the key. Lines are fixed-width records filled field by field,
 * and LineWriter gathers them as Latin-1 with CR LF endings.
 */
#include "return_fixture.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/error.h"

namespace banking::bench {

namespace {

// A record of `width` characters with the fields at their 1-based positions.
QString record(int width, std::initializer_list<std::pair<int, QString>> fields) {
  // Fields overwrite a line of spaces at position - 1, in the order given, so an overlapping later
  // field wins; record(10, {{3, "AB"}}) gives two spaces, AB, then six spaces.
  QString line(width, u' ');
  for (const auto& [position, value] : fields) line.replace(position - 1, value.size(), value);
  return line;
}

QString cnab240(std::initializer_list<std::pair<int, QString>> fields) {
  return record(240, fields);
}

QString pagfor(std::initializer_list<std::pair<int, QString>> fields) {
  return record(500, fields);
}

void exec(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql)) throw DbError(q.lastError().text());
}

// Writes the file's lines, ended by CR LF, a megabyte at a time.
class LineWriter {
 public:
  explicit LineWriter(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Error(file_.errorString());
  }
  void add(const QString& line) {
    out_ += line.toLatin1();
    out_ += "\r\n";
    // Writing starts once the buffer passes 1,048,576 bytes, so 500,000 PAGFOR lines of 502 bytes
    // go out in about 240 writes.
    if (out_.size() > (1 << 20)) flush();
  }
  // Must follow the last add: nothing else writes the buffer, so without it the final part of the
  // file, under a megabyte, is lost.
  void close() {
    flush();
    if (!file_.flush()) throw Error(file_.errorString());
  }

 private:
  void flush() {
    if (file_.write(out_) != out_.size()) throw Error(file_.errorString());
    out_.clear();
  }
  QFile file_;
  QByteArray out_;
};

// Zero-pads to the width without cutting longer numbers: amount(101, 5) is "00101", while
// amount(123456, 5) stays six digits.
QString amount(qint64 value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// CNAB240 of bank 756 (Segments A and B) or of bank 237 (PIX: A, B and the PIX forms of J and J-52).
void writeCnab240(LineWriter& out, const Layout& layout, qint64 payments, qint64 firstItem) {
  const bool pix = layout.returnFormat == ReturnFormat::BradescoCnab240Pix;
  const QString bank = QString::number(layout.bank);
  // CNAB240 lines open with bank code, lote number and record type, so "00013" makes each detail a
  // type 3 record of lote 0001; the other prefixes give file header, lote header, lote trailer and
  // file trailer.
  const QString detail = bank + QStringLiteral("00013");
  out.add(cnab240({{1, bank + QStringLiteral("00000")}, {143, QStringLiteral("2")}}));
  out.add(cnab240(
      {{1, bank + QStringLiteral("00011")}, {12, pix ? QStringLiteral("45") : QStringLiteral("41")}}));
  const char* occurrences[] = {"00", "BD", "AGAN"};
  for (qint64 i = 0; i < payments; ++i) {
    const QString item = QStringLiteral("D%1").arg(firstItem + i);
    // Verdicts rotate by i % 3: with firstItem 1,000,001, i = 4 writes item D1000005 with "BD".
    const QLatin1String occurrence(occurrences[i % 3]);
    // right(5) keeps the sequence at five digits, so i = 50,000 gives 100,001, written as 00001;
    // account numbers cycle over 10000 to 99999 and supplier names over 5,000.
    out.add(cnab240({{1, detail},
                     {9, amount(2 * i + 1, 5).right(5)},
                     {14, QStringLiteral("A")},
                     {21, QStringLiteral("341")},
                     {24, QStringLiteral("04321")},
                     {29, QStringLiteral("0")},
                     {30, amount(10000 + i % 90000, 12)},
                     {42, QStringLiteral("7")},
                     {44, QStringLiteral("FORNECEDOR %1 LTDA").arg(i % 5000)},
                     {74, item},
                     {94, QStringLiteral("21122026")},
                     {120, amount(100 + i, 15)},
                     {155, QStringLiteral("21122026")},
                     {163, amount(100 + i, 15)},
                     {231, occurrence}}));
    out.add(cnab240({{1, detail}, {14, QStringLiteral("B")}}));
    // PIX adds J and J-52 records naming the same item and verdict, which is why returnLines
    // counts four lines per payment.
    if (pix) {
      out.add(cnab240({{1, detail},
                       {14, QStringLiteral("J000")},
                       {18, QString(44, u'0')},
                       {145, QStringLiteral("21122026")},
                       {153, amount(100 + i, 15)},
                       {183, item},
                       {231, occurrence}}));
      out.add(cnab240({{1, detail}, {14, QStringLiteral("J 0152")}}));
    }
  }
  out.add(cnab240({{1, bank + QStringLiteral("00015")}}));
  out.add(cnab240({{1, bank + QStringLiteral("99999")}}));
}

// PAGFOR: payment confirmations with an accepting, a second-place accepting or a rejecting code in turn.
void writePagfor(LineWriter& out, qint64 payments, qint64 firstItem) {
  out.add(pagfor({{1, QStringLiteral("000417392")},
                  {66, QStringLiteral("202")},
                  {106, QStringLiteral("1")},
                  {495, QStringLiteral("000001")}}));
  const char* occurrences[] = {"BW", "ABHF", "AB"};
  for (qint64 i = 0; i < payments; ++i) {
    // The sequence at 495 goes on from the header's 000001: detail i gets i + 2, which stays six
    // digits up to i = 999,997.
    out.add(pagfor({{1, QStringLiteral("1")},
                    {2, QStringLiteral("2012345678000195")},
                    {18, QStringLiteral("FORNECEDOR %1 LTDA").arg(i % 5000)},
                    {96, QStringLiteral("34104321 ") + amount(10000 + i % 90000, 13)},
                    {118, QStringLiteral("7")},
                    {120, QStringLiteral("D%1").arg(firstItem + i)},
                    {166, QStringLiteral("20261221")},
                    {195, amount(100 + i, 10)},
                    {205, amount(100 + i, 15)},
                    {250, QStringLiteral("04")},
                    {264, QStringLiteral("0720261221")},
                    {279, QLatin1String(occurrences[i % 3])},
                    {416, QStringLiteral("NF-%1").arg(i)},
                    {495, amount(i + 2, 6)}}));
  }
  out.add(pagfor({{1, QStringLiteral("9")}}));
}

}  // namespace

void writeReturn(const QString& path, const Layout& layout, qint64 payments, qint64 firstItem) {
  LineWriter out(path);
  // The Santander and Itaú formats take the CNAB240 path too, with Segments A and B under their
  // own bank code.
  if (layout.returnFormat == ReturnFormat::Pagfor)
    writePagfor(out, payments, firstItem);
  else
    writeCnab240(out, layout, payments, firstItem);
  out.close();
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
  // Keys start just past the next million above the largest key: a largest key of 3,000,437 gives
  // 4,000,001, and 2,000,000 gives 3,000,001.
  const qint64 firstItem = (parents.value(3).toLongLong() / 1'000'000 + 1) * 1'000'000 + 1;
  parents.finish();

  if (!db.transaction()) throw DbError(db.lastError().text());
  constexpr qint64 kGroup = 500;
  // Rows go 500 to an INSERT inside one transaction: 1,200 payments make statements of 500, 500
  // and 200 rows.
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
