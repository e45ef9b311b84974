// Reading a return of 499,998 payments through the host's return screen, matched against a host database in
// memory (or on the PostgreSQL server named by BANKING_TEST_SERVER) that holds the demo data and those
// payment items, for each layout: CNAB240 (Segments A and B, 1,000,000 lines), Bradesco's CNAB240 (PIX
// payments of four records each, 2,000,002 lines) and Bradesco's PAGFOR (one 500-character detail each,
// 500,000 lines). Bank 237's row is set to the reader of the layout read. Reports lines and payments per
// second, the grid's rows, and the memory the process holds once the grid is filled (resident set, and its
// growth during the read). The "unmatched" runs read the same file against items that are not in the
// database: an empty grid, so what memory it takes is what reading the file itself costs.
// Times and rates are wall clock (the CPU column is this process's alone, not the server's).
//
//   build/bin/retorno_bench --benchmark_filter=BM_ReadPagfor
//   BANKING_TEST_SERVER=postgresql://... build/bin/retorno_bench

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>
#include <fstream>

#include "frame/exports.h"
#include "frame/library.h"
#include "host/db/host_database.h"
#include "host/screens/return_screen.h"
#include "platform/db/open_location.h"
#include "platform/ui/scripted_ui.h"
#include "support/return_fixture.h"
#include "support/server_databases.h"

namespace {

using namespace banking;

constexpr qint64 kPayments = 499'998;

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

// A host database with the demo data and kPayments more payment items, the module synchronised with it: in
// memory, or a database of its own on the server named by BANKING_TEST_SERVER (dropped when the application
// ends).
class BenchHost {
 public:
  BenchHost() {
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    onServer_ = !testing::testServer().isEmpty();
    location_ = onServer_ ? testing::createServerDatabase() : QStringLiteral("memory:") + id;
    connection_ = QStringLiteral("bench-") + id;
    db_ = db::openLocation(connection_, location_, true);
    if (!onServer_) host::HostDatabase::createSchema(db_);
    host::HostDatabase::seedDemo(db_, 1000);
    firstItem_ = bench::insertReturnItems(db_, kPayments);

    frame::startUp();
    frame::setModuleUi(&ui_);
    host::writeSessionParameters(db_, {QStringLiteral("ANA"), 1, 1, location_});
    DBSync(&ui_, &db_, nullptr);
  }

  // Closes the connection and drops the server's database.
  void close() {
    frame::shutDown();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
    if (onServer_) testing::dropServerDatabase(location_);
  }

  QSqlDatabase& db() { return db_; }
  qint64 firstItem() const { return firstItem_; }
  ui::ScriptedUi& ui() { return ui_; }

 private:
  bool onServer_ = false;
  QString location_;
  QString connection_;
  QSqlDatabase db_;
  qint64 firstItem_ = 0;
  ui::ScriptedUi ui_;
};

BenchHost* instance = nullptr;

// Made on first use; closed while the application still stands (a server connection needs it).
BenchHost& host() {
  if (!instance) {
    instance = new BenchHost;
    qAddPostRoutine([] {
      instance->close();
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

void readReturn(benchmark::State& state, const bench::Layout& layout, qint64 keyOffset) {
  BenchHost& h = host();
  bench::useLayout(h.db(), layout);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  bench::writeReturn(path, layout, kPayments, h.firstItem() + keyOffset);
  const qint64 lines = bench::returnLines(layout.returnFormat, kPayments);
  int rows = 0;
  double grown = 0;
  for (auto _ : state) {
    host::TF_Processar_Retorno screen(h.db(), h.ui(), [](const char* name) {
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
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["lines_per_s"] =
      benchmark::Counter(double(state.iterations() * lines), benchmark::Counter::kIsRate);
  state.counters["payments_per_s"] =
      benchmark::Counter(double(state.iterations() * kPayments), benchmark::Counter::kIsRate);
  state.counters["grid_rows"] = rows;
  state.counters["rss_growth_MiB"] = grown;
  state.counters["rss_peak_MiB"] = procStatusMiB("VmHWM:");
}

// Per layout, BM_Read<layout>Return_Unmatched (no line finds its item: the whole file is read and matched,
// the grid stays empty) and BM_Read<layout>Return_Matched (every line's item awaits its return: one grid row
// per payment).
[[maybe_unused]] const bool kRegistered = [] {
  for (const bench::Layout* layout : bench::kLayouts)
    for (const auto& [suffix, offset] :
         {std::pair{"_Unmatched", qint64(100'000'000)}, std::pair{"_Matched", qint64(0)}})
      benchmark::RegisterBenchmark(
          (std::string("BM_Read") + layout->title + "Return" + suffix).c_str(),
          [layout, offset = offset](benchmark::State& state) { readReturn(state, *layout, offset); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Iterations(3);
  return true;
}();

}  // namespace
