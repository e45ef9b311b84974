// Reading a CNAB240 return of 1,000,000 lines (499,998 payments, Segments A and B) through the host's return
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
#include "support/return_fixture.h"

namespace {

constexpr int kPayments = 499'998;  // with two headers and two trailers: 1,000,000 lines
constexpr qint64 kLines = banking::bench::returnLines(kPayments);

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

// A host database in memory with the demo data and kPayments more payment items, the module synchronised
// with it.
class BenchHost {
 public:
  BenchHost() {
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    location_ = QStringLiteral("memory:") + id;
    db_ = banking::db::openEmbedded(QStringLiteral("bench-") + id, location_, true);
    banking::host::HostDatabase::createSchema(db_);
    banking::host::HostDatabase::seedDemo(db_, 1000);
    firstItem_ = banking::bench::insertReturnItems(db_, kPayments);

    banking::frame::startUp();
    banking::frame::setModuleUi(&ui_);
    banking::host::writeSessionParameters(db_, {QStringLiteral("ANA"), 1, 1, location_});
    DBSync(&ui_, &db_, nullptr);
  }

  QSqlDatabase& db() { return db_; }
  qint64 firstItem() const { return firstItem_; }
  banking::ui::ScriptedUi& ui() { return ui_; }

 private:
  QString location_;
  QSqlDatabase db_;
  qint64 firstItem_ = 0;
  banking::ui::ScriptedUi ui_;
};

BenchHost& host() {
  static BenchHost instance;
  return instance;
}

void readReturn(benchmark::State& state, qint64 keyOffset) {
  BenchHost& h = host();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  banking::bench::writeReturn(path, kPayments, h.firstItem() + keyOffset);
  int rows = 0;
  double grown = 0;
  for (auto _ : state) {
    banking::host::TF_Processar_Retorno screen(h.db(), h.ui(), [](const char* name) {
      return reinterpret_cast<QFunctionPointer>(dlsym(RTLD_DEFAULT, name));
    });
    screen.codigoBanco = 756;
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
  readReturn(state, 0);
}

// No line finds its item: the whole file is read and matched, the grid stays empty.
void BM_ReadCnab240Return_Unmatched(benchmark::State& state) {
  readReturn(state, 100'000'000);
}

BENCHMARK(BM_ReadCnab240Return_Unmatched)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadCnab240Return_Matched)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
