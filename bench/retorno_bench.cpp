// Reading a CNAB240 return of 1,000,000 lines (499,998 payments, Segments A and B; for Bradesco's CNAB240,
// 249,999 PIX payments of four records each) through the host's return
// screen, matched against a host database that holds those payment items. Reports lines per second, the
// grid's rows, and the memory the process holds once the grid is filled (resident set, and its growth during
// the read). The "unmatched" run reads the same file against items that are not in the database: an empty
// grid, so what memory it takes is what reading the file itself costs.

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <fstream>

#include "frame/exports.h"
#include "frame/library.h"
#include "host/db/host_database.h"
#include "host/screens/return_screen.h"
#include "platform/db/embedded_store.h"
#include "platform/error.h"
#include "platform/ui/scripted_ui.h"

namespace {

constexpr int kPayments = 499'998;  // with two headers and two trailers: 1,000,000 lines
constexpr qint64 kLines = 2 * kPayments + 4;
// Bradesco's CNAB240 return of PIX payments: four records each (A, B and the PIX forms of J and J-52).
constexpr int kPixPayments = 249'999;

// The return read: its bank, and whether its payments are Bradesco PIX payments.
struct Layout {
  int bank;
  bool pix;
};
constexpr Layout kCnab240{756, false};
constexpr Layout kBradescoPix{237, true};

// Resident set and its peak, in MiB, from the kernel's view of this process.
double procStatusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

QString record(std::initializer_list<std::pair<int, QString>> fields) {
  QString line(240, u' ');
  for (const auto& [position, value] : fields) line.replace(position - 1, value.size(), value);
  return line;
}

// The return file: a paid, scheduled or rejected verdict in turn; the item keys start at `firstItem`.
void writeReturn(const QString& path, qint64 firstItem, const Layout& layout) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw banking::Error(file.errorString());
  QByteArray out;
  auto add = [&out, &file](const QString& line) {
    out += line.toLatin1();
    out += "\r\n";
    if (out.size() > (1 << 20)) {
      file.write(out);
      out.clear();
    }
  };
  const QString bank = QString::number(layout.bank);
  add(record({{1, bank + QStringLiteral("00000")}, {143, QStringLiteral("2")}}));
  add(record(
      {{1, bank + QStringLiteral("00011")}, {12, layout.pix ? QStringLiteral("45") : QStringLiteral("41")}}));
  const char* occurrences[] = {"00", "BD", "AGAN"};
  const QString detail = bank + QStringLiteral("00013");
  for (int i = 0; i < (layout.pix ? kPixPayments : kPayments); ++i) {
    add(record({{1, detail},
                {9, QStringLiteral("%1").arg(2 * i + 1, 5, 10, QLatin1Char('0'))},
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
    add(record({{1, detail}, {14, QStringLiteral("B")}}));
    if (layout.pix) {
      add(record({{1, detail},
                  {14, QStringLiteral("J000")},
                  {18, QString(44, u'0')},
                  {145, QStringLiteral("21122026")},
                  {153, QStringLiteral("%1").arg(100 + i, 15, 10, QLatin1Char('0'))},
                  {183, QStringLiteral("D%1").arg(firstItem + i)},
                  {231, QLatin1String(occurrences[i % 3])}}));
      add(record({{1, detail}, {14, QStringLiteral("J 0152")}}));
    }
  }
  add(record({{1, bank + QStringLiteral("00015")}}));
  add(record({{1, bank + QStringLiteral("99999")}}));
  file.write(out);
}

// A host database in memory with the payment items 1..kPayments, the module synchronised with it.
class BenchHost {
 public:
  BenchHost() {
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    location_ = QStringLiteral("memory:") + id;
    db_ = banking::db::openEmbedded(QStringLiteral("bench-") + id, location_, true);
    banking::host::HostDatabase::createSchema(db_);
    exec(
        QStringLiteral("INSERT INTO zelqa_fin.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                       "VALUES (756, 'Sicoob', 'ex_processar_retorno_cnab240'), "
                       "(237, 'Bradesco', 'ex_processar_retorno_bradescocnab240')"));
    db_.transaction();
    QSqlQuery insert(db_);
    insert.prepare(
        QStringLiteral("INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                       "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
                       "VALUES (?, 1, ?, ?)"));
    for (int item = 1; item <= kPayments; ++item) {
      insert.bindValue(0, item);
      insert.bindValue(1, 1'000'000 + item);
      insert.bindValue(2, 2'000'000 + item);
      if (!insert.exec()) throw banking::DbError(insert.lastError().text());
    }
    db_.commit();

    banking::frame::startUp();
    banking::frame::setModuleUi(&ui_);
    banking::host::writeSessionParameters(db_, {QStringLiteral("ANA"), 1, 1, location_});
    DBSync(&ui_, &db_, nullptr);
  }

  QSqlDatabase& db() { return db_; }
  banking::ui::ScriptedUi& ui() { return ui_; }

 private:
  void exec(const QString& sql) {
    QSqlQuery q(db_);
    if (!q.exec(sql)) throw banking::DbError(q.lastError().text());
  }

  QString location_;
  QSqlDatabase db_;
  banking::ui::ScriptedUi ui_;
};

BenchHost& host() {
  static BenchHost instance;
  return instance;
}

void readReturn(benchmark::State& state, qint64 firstItem, const Layout& layout = kCnab240) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  writeReturn(path, firstItem, layout);
  BenchHost& h = host();
  int rows = 0;
  double grown = 0;
  for (auto _ : state) {
    banking::host::TF_Processar_Retorno screen(h.db(), h.ui(), [](const char* name) {
      return reinterpret_cast<QFunctionPointer>(dlsym(RTLD_DEFAULT, name));
    });
    screen.codigoBanco = layout.bank;
    screen.Edit_Arquivo = path;
    const double before = procStatusMiB("VmRSS:");
    if (!screen.b_lerClick() || !h.ui().texts(QStringLiteral("errorForm")).isEmpty())
      state.SkipWithError("the read failed");
    rows = screen.grid().recordCount();
    grown = std::max(grown, procStatusMiB("VmRSS:") - before);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["lines_per_s"] =
      benchmark::Counter(double(state.iterations() * kLines), benchmark::Counter::kIsRate);
  state.counters["grid_rows"] = rows;
  state.counters["rss_growth_MiB"] = grown;
  state.counters["rss_peak_MiB"] = procStatusMiB("VmHWM:");
}

// Every line's item awaits its return: one grid row per payment.
void BM_ReadCnab240Return_Matched(benchmark::State& state) {
  readReturn(state, 1);
}

// No line finds its item: the whole file is read and matched, the grid stays empty.
void BM_ReadCnab240Return_Unmatched(benchmark::State& state) {
  readReturn(state, 10'000'000);
}

// Bradesco's CNAB240 return of PIX payments: one grid row per payment, from its Segment A; the PIX form of
// its Segment J is passed over.
void BM_ReadBradescoCnab240PixReturn_Matched(benchmark::State& state) {
  readReturn(state, 1, kBradescoPix);
}

BENCHMARK(BM_ReadCnab240Return_Unmatched)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadCnab240Return_Matched)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadBradescoCnab240PixReturn_Matched)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
