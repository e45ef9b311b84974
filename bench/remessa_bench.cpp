// Throughput of the whole remessa generator (queries, validation, writing, file check, commit) on a host
// database in memory (or on the PostgreSQL server named by BANKING_TEST_SERVER), for a batch of mixed
// payments: every record kind of the FEBRABAN CNAB240 layout (credits, DOC and TED with Segments A+B, boletos
// with J+J-52, utility bills with O, FGTS with O+W, DARF, GPS and DARF Simples with N) and transfers between
// own accounts, in equal shares; the same for Bradesco's CNAB240 layout (its demo batch: PIX with A+B+J+J-52,
// DARJ and GARE with N besides the generic kinds) and for Bradesco's PAGFOR layout (every modality of its
// demo batch: credits, payment order, TEDs, tracked bills, boletos, and transfers). Bank 237's row is set to
// the layout sent. Times and rates are wall clock (the CPU column is this process's alone, not the server's).
//
//   build/bin/remessa_bench                                      (every layout, both sizes)
//   build/bin/remessa_bench --benchmark_filter=BM_RemessaPagfor/100000
//   BANKING_TEST_SERVER=postgresql://... build/bin/remessa_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <stdexcept>

#include "frame/exports.h"
#include "frame/library.h"
#include "host/db/host_database.h"
#include "platform/db/open_location.h"
#include "platform/ui/scripted_ui.h"
#include "remessa/remessa_api.h"
#include "support/layouts.h"
#include "support/server_databases.h"

namespace {

using namespace banking;

constexpr qint64 kLote = 100;

// A statement with its values bound, or sent as it stands when it has none (the server prepares no ANALYZE).
void run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
  QSqlQuery q(db);
  bool ok = true;
  if (values.isEmpty()) {
    ok = q.exec(sql);
  } else {
    if (!q.prepare(sql)) throw std::runtime_error(q.lastError().text().toStdString());
    for (const QVariant& v : values) q.addBindValue(v);
    ok = q.exec();
  }
  if (!ok) throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

// The table's columns, as both engines describe a query's result.
QStringList columnsOf(QSqlDatabase& db, const QString& schema, const QString& table) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT * FROM %1.%2 WHERE 1 = 0").arg(schema, table)))
    throw std::runtime_error(q.lastError().text().toStdString());
  QStringList columns;
  for (int i = 0; i < q.record().count(); ++i) columns << q.record().fieldName(i).toUpper();
  return columns;
}

// The numbers 0 to n - 1 as the rows of "seq(i)".
QString sequence(qint64 n) {
  return QStringLiteral("WITH RECURSIVE seq(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM seq WHERE i < %1) ")
      .arg(n - 1);
}

// INSERT INTO table SELECT ... FROM seq JOIN table template: every column copied from the template row except
// the ones given an expression.
QString copyRows(QSqlDatabase& db, qint64 n, const QString& schema, const QString& table,
                 const QString& templateKey, const QString& templateExpr,
                 const QHash<QString, QString>& replaced, const QString& where) {
  const QStringList columns = columnsOf(db, schema, table);
  QStringList select;
  for (const QString& c : columns) select << replaced.value(c, QStringLiteral("X.") + c);
  return QStringLiteral("INSERT INTO %1.%2 (%3) %4 SELECT %5 FROM seq JOIN %1.%2 X ON X.%6 = %7 WHERE %8")
      .arg(schema, table, columns.join(QStringLiteral(", ")), sequence(n), select.join(QStringLiteral(", ")),
           templateKey, templateExpr, where);
}

// Batch kLote of `n` payments copied from the layout's demo payables and transfer in turn, sent by its
// account. The batch row comes first: a server enforces the items' references to it.
void buildBatch(QSqlDatabase& db, qint64 n, const bench::Layout& layout) {
  const qint64 cycle = layout.payables + (layout.transfer ? 1 : 0);
  const QString payable = QStringLiteral("(i % %1) < %2").arg(cycle).arg(layout.payables);
  const QString titleKey = QStringLiteral("1000000 + i");
  run(db,
      QStringLiteral("INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CONTA_CORRENTE, DATA, USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO) "
                     "VALUES (?, 1, ?, '2026-12-14', 'ANA', '2026-12-21', 0, 'A', 'E')"),
      {kLote, layout.account});
  run(db, copyRows(db, n, QStringLiteral("zelqa_fin"), QStringLiteral("TITULO_PAGAR"),
                   QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                   QStringLiteral("%1 + (i % %2)").arg(layout.firstTitle).arg(cycle),
                   {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titleKey}}, payable));
  run(db, copyRows(db, n, QStringLiteral("zelqa_fin"), QStringLiteral("TITULO_PAGAR_MODALIDADE"),
                   QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"),
                   QStringLiteral("%1 + (i % %2)").arg(layout.firstModality).arg(cycle),
                   {{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), QStringLiteral("2000000 + i")},
                    {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titleKey}},
                   payable));
  run(db,
      QStringLiteral(
          "INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
          "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) ") +
          sequence(n) +
          QStringLiteral("SELECT 3000000 + i, %1, 1000000 + i, 2000000 + i FROM seq WHERE %2")
              .arg(kLote)
              .arg(payable));
  if (layout.transfer)
    run(db, copyRows(db, n, QStringLiteral("zelqa_fin"), QStringLiteral("ITEM_PAGAMENTO_TRANSFERENCIA"),
                     QStringLiteral("ID_ITEM_PAGAMENTO_TRANSF"), QString::number(layout.transfer),
                     {{QStringLiteral("ID_ITEM_PAGAMENTO_TRANSF"), QStringLiteral("4000000 + i")},
                      {QStringLiteral("SEQUENCIAL_PAGAMENTO"), QString::number(kLote)}},
                     QStringLiteral("(i % %1) = %2").arg(cycle).arg(layout.payables)));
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

void runRemessa(benchmark::State& state, const bench::Layout& layout) {
  const qint64 n = state.range(0);
  const QString id = QUuid::createUuid().toString(QUuid::Id128);
  // On the server named by BANKING_TEST_SERVER when it is set (a database of its own), else in memory.
  const bool onServer = !testing::testServer().isEmpty();
  const QString location = onServer ? testing::createServerDatabase() : QStringLiteral("memory:bench-") + id;
  QTemporaryDir folder;
  ui::ScriptedUi ui;
  {
    QSqlDatabase db = db::openLocation(id, location, true);
    if (!onServer) host::HostDatabase::createSchema(db);
    host::HostDatabase::seedDemo(db, 1);
    run(db,
        QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ?"),
        {folder.path() + QStringLiteral("/")});
    bench::useLayout(db, layout);
    buildBatch(db, n, layout);
    // The statistics a database in use has (a server's autovacuum gathers them shortly after a bulk load;
    // without them it plans the batch's lotes for a handful of rows).
    run(db, QStringLiteral("ANALYZE"));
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
  if (onServer) testing::dropServerDatabase(location);
}

// One benchmark per layout, BM_Remessa<layout>/<payments>.
[[maybe_unused]] const bool kRegistered = [] {
  for (const bench::Layout* layout : bench::kLayouts)
    benchmark::RegisterBenchmark((std::string("BM_Remessa") + layout->title).c_str(),
                                 [layout](benchmark::State& state) { runRemessa(state, *layout); })
        ->Arg(10000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
  return true;
}();

}  // namespace
