// Throughput of the whole remessa generator (queries, validation, writing, file check, commit) on a host
// database in memory, for a batch of mixed payments: every record kind of the FEBRABAN CNAB240 layout
// (credits, DOC and TED with Segments A+B, boletos with J+J-52, utility bills with O, FGTS with O+W, DARF,
// GPS and DARF Simples with N) and transfers between own accounts, in equal shares; and the same for
// Bradesco's CNAB240 layout (its demo batch: PIX with A+B+J+J-52, DARJ and GARE with N besides the generic
// kinds).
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

// The demo payments a batch is made of: the payables firstTitle.. (modality rows firstModality..) in turn,
// and, for the generic layout, the demo transfer as the last of every round; the account that sends them.
struct Mix {
  qint64 firstTitle;
  qint64 firstModality;
  qint64 payables;
  bool transfer;
  qint64 account;
};

// The generic layout: the twelve demo payables of batch 1 (every record kind) and the demo transfer.
const Mix kCnab240{1001, 2001, 12, true, 1};
// Bradesco's CNAB240: the thirteen payables of demo batch 240 (every record kind and modality, PIX included).
const Mix kBradescoCnab240{24001, 24101, 13, false, 61};

// Batch kLote of `n` payments of the mix.
void buildBatch(QSqlDatabase& db, qint64 n, const Mix& mix) {
  const qint64 round = mix.payables + (mix.transfer ? 1 : 0);
  const QString payable = QStringLiteral("(i % %1) < %2").arg(round).arg(mix.payables);
  const QString titleKey = QStringLiteral("1000000 + i");
  run(db,
      copyRows(db, QStringLiteral("zelqa_fin"), QStringLiteral("TITULO_PAGAR"),
               QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
               QStringLiteral("%1 + (i % %2)").arg(mix.firstTitle).arg(round),
               {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titleKey}}, payable),
      {n});
  run(db,
      copyRows(db, QStringLiteral("zelqa_fin"), QStringLiteral("TITULO_PAGAR_MODALIDADE"),
               QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"),
               QStringLiteral("%1 + (i % %2)").arg(mix.firstModality).arg(round),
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
  if (mix.transfer)
    run(db,
        copyRows(db, QStringLiteral("zelqa_fin"), QStringLiteral("ITEM_PAGAMENTO_TRANSFERENCIA"),
                 QStringLiteral("ID_ITEM_PAGAMENTO_TRANSF"), QStringLiteral("501"),
                 {{QStringLiteral("ID_ITEM_PAGAMENTO_TRANSF"), QStringLiteral("4000000 + i")},
                  {QStringLiteral("SEQUENCIAL_PAGAMENTO"), QString::number(kLote)}},
                 QStringLiteral("(i % %1) = %2").arg(round).arg(mix.payables)),
        {n});
  run(db,
      QStringLiteral("INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CONTA_CORRENTE, DATA, USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO) "
                     "VALUES (?, 1, ?, '2026-12-14', 'ANA', '2026-12-21', 0, 'A', 'E')"),
      {kLote, mix.account});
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

void remessaBenchmark(benchmark::State& state, const Mix& mix) {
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
    buildBatch(db, n, mix);
    // Bank 237's row names Bradesco's CNAB240 layout for the Bradesco mix.
    if (mix.account == kBradescoCnab240.account)
      run(db, QStringLiteral("UPDATE zelqa_fin.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = "
                             "'ex_gera_pagamento_eletronico_bradescocnab240', LEIAUTE_PAGFOR = 'CNAB 240' "
                             "WHERE CODIGO_BANCO = 237"));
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
  remessaBenchmark(state, kCnab240);
}

void BM_RemessaBradescoCnab240(benchmark::State& state) {
  remessaBenchmark(state, kBradescoCnab240);
}

BENCHMARK(BM_RemessaCnab240)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RemessaBradescoCnab240)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
