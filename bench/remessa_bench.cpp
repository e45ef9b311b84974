// Throughput of the whole remessa generator (queries, validation, writing, file check, commit) on a host
// database in memory, for a batch of mixed payments: every record kind of the FEBRABAN CNAB240 layout
// (credits, DOC and TED with Segments A+B, boletos with J+J-52, utility bills with O, FGTS with O+W, DARF,
// GPS and DARF Simples with N) and transfers between own accounts, in equal shares; and the same for the
// Bradesco PAGFOR layout (every modality of its demo batch: credits, payment order, TEDs, tracked bills,
// boletos, and transfers).
//
//   build/bench/remessa_bench                  (both sizes)
//   build/bench/remessa_bench --benchmark_filter=/100000
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <stdexcept>

#include "frame/exports.h"
#include "frame/library.h"
#include "host/db/host_database.h"
#include "platform/db/embedded_store.h"
#include "platform/ui/scripted_ui.h"
#include "remessa/remessa_api.h"

namespace {

using namespace banking;

constexpr qint64 kLote = 100;

void run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) throw std::runtime_error(q.lastError().text().toStdString());
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

QStringList columnsOf(QSqlDatabase& db, const QString& schema, const QString& table) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"));
  q.addBindValue(table.toLower());
  q.addBindValue(schema.toLower());
  q.exec();
  QStringList columns;
  while (q.next()) columns << q.value(0).toString().toUpper();
  return columns;
}

// INSERT INTO table SELECT ... FROM seq JOIN table template: every column copied from the template row except
// the ones given an expression.
QString copyRows(QSqlDatabase& db, const QString& schema, const QString& table, const QString& templateKey,
                 const QString& templateExpr, const QHash<QString, QString>& replaced, const QString& where) {
  const QStringList columns = columnsOf(db, schema, table);
  QStringList select;
  for (const QString& c : columns) select << replaced.value(c, QStringLiteral("X.") + c);
  return QStringLiteral(
             "INSERT INTO %1.%2 (%3) WITH RECURSIVE seq(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM seq "
             "WHERE i < ? - 1) "
             "SELECT %4 FROM seq JOIN %1.%2 X ON X.%5 = %6 WHERE %7")
      .arg(schema, table, columns.join(QStringLiteral(", ")), select.join(QStringLiteral(", ")), templateKey,
           templateExpr, where);
}

// Where a batch's payments are copied from: `payables` demo payables from `firstTitle` (with their
// modalities from `firstModality`) and one demo transfer, in turn, for the bank account `account`.
struct Templates {
  qint64 firstTitle;
  qint64 firstModality;
  qint64 payables;
  qint64 transfer;
  qint64 account;
};
// The CNAB240 batch 1 of the Sicoob account: twelve payables (every record kind) and a transfer.
constexpr Templates kCnab240{1001, 2001, 12, 501, 1};
// The PAGFOR batch 600 of the Bradesco account: ten payables (every modality) and a transfer.
constexpr Templates kPagfor{6001, 6101, 10, 6301, 60};

// Batch kLote of `n` payments copied from the templates in turn.
void buildBatch(QSqlDatabase& db, qint64 n, const Templates& t) {
  const QString cycle = QString::number(t.payables + 1);
  const QString payable = QStringLiteral("(i % %1) < %2").arg(cycle).arg(t.payables);
  const QString titleKey = QStringLiteral("1000000 + i");
  run(db,
      copyRows(db, QStringLiteral("zelqa_fin"), QStringLiteral("TITULO_PAGAR"),
               QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
               QStringLiteral("%1 + (i % %2)").arg(t.firstTitle).arg(cycle),
               {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titleKey}}, payable),
      {n});
  run(db,
      copyRows(db, QStringLiteral("zelqa_fin"), QStringLiteral("TITULO_PAGAR_MODALIDADE"),
               QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"),
               QStringLiteral("%1 + (i % %2)").arg(t.firstModality).arg(cycle),
               {{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), QStringLiteral("2000000 + i")},
                {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titleKey}},
               payable),
      {n});
  run(db,
      QStringLiteral(
          "INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
          "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
          "WITH RECURSIVE seq(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM seq WHERE i < ? - 1) "
          "SELECT 3000000 + i, ?, 1000000 + i, 2000000 + i FROM seq WHERE %1")
          .arg(payable),
      {n, kLote});
  run(db,
      copyRows(db, QStringLiteral("zelqa_fin"), QStringLiteral("ITEM_PAGAMENTO_TRANSFERENCIA"),
               QStringLiteral("ID_ITEM_PAGAMENTO_TRANSF"), QString::number(t.transfer),
               {{QStringLiteral("ID_ITEM_PAGAMENTO_TRANSF"), QStringLiteral("4000000 + i")},
                {QStringLiteral("SEQUENCIAL_PAGAMENTO"), QString::number(kLote)}},
               QStringLiteral("(i % %1) = %2").arg(cycle).arg(t.payables)),
      {n});
  run(db,
      QStringLiteral("INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CONTA_CORRENTE, DATA, USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO) "
                     "VALUES (?, 1, ?, '2026-12-14', 'ANA', '2026-12-21', 0, 'A', 'E')"),
      {kLote, t.account});
}

long currentRssKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void runRemessa(benchmark::State& state, const Templates& templates) {
  const qint64 n = state.range(0);
  const QString id = QUuid::createUuid().toString(QUuid::Id128);
  const QString location = QStringLiteral("memory:bench-") + id;
  QTemporaryDir folder;
  ui::ScriptedUi ui;
  {
    QSqlDatabase db = db::openEmbedded(id, location, true);
    host::HostDatabase::createSchema(db);
    host::HostDatabase::seedDemo(db, 1);
    run(db,
        QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
        {folder.path() + QStringLiteral("/")});
    buildBatch(db, n, templates);
    frame::shutDown();
    frame::startUp();
    frame::setLocalClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 30)); });
    host::writeSessionParameters(db, {QStringLiteral("ANA"), 1, 1, location});
    DBSync(&ui, &db, nullptr);

    const long before = currentRssKb();
    bool sent = true;
    for (auto _ : state) {
      state.PauseTiming();
      run(db,
          QStringLiteral("UPDATE zelqa_fin.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
                         "WHERE SEQUENCIAL_PAGAMENTO = ?"),
          {kLote});
      for (const QString& f : QDir(folder.path()).entryList(QDir::Files)) QFile::remove(folder.filePath(f));
      ui.clear();
      state.ResumeTiming();
      sent = remessa::gerarRemessa(kLote, ui).enviado && sent;
    }
    if (!sent) state.SkipWithError("the batch was not sent");
    state.counters["payments/s"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["rss_before_MB"] = double(before) / 1024.0;
    state.counters["peak_rss_MB"] = double(peakRssKb()) / 1024.0;
    frame::shutDown();
    frame::setLocalClock(nullptr);
    db.close();
  }
  QSqlDatabase::removeDatabase(id);
}

void BM_RemessaCnab240(benchmark::State& state) {
  runRemessa(state, kCnab240);
}

void BM_RemessaPagfor(benchmark::State& state) {
  runRemessa(state, kPagfor);
}

BENCHMARK(BM_RemessaCnab240)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RemessaPagfor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
