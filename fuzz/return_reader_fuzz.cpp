// Fuzz target: a return file of any content, read the way the ERP reads one, by the reader of one bank. The
// host's return screen (TF_Processar_Retorno) finds the reader export named in the bank's row, the reader
// runs through the module's exported routine and fills the screen's grid, and the grid is then read back as
// the command line prints it. The host database lives in memory, with the demo data, and is opened once per
// process.
//
// Beyond "no crash, no leak, no sanitizer report", each run checks what holds for every input: the screen
// accepts the read, the grid's IDs rise, texts fit their columns, and a verdict is one of the three the
// return contract allows with the payment date it implies.

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "frame/exports.h"
#include "frame/library.h"
#include "host/db/host_database.h"
#include "host/screens/return_screen.h"
#include "platform/db/embedded_store.h"
#include "platform/ui/scripted_ui.h"

namespace {

using banking::host::MemoryReturnGrid;
using banking::host::ReturnGridColumn;

// The bank whose reader is fuzzed: by default 756, whose row names the generic CNAB240 reader in the demo
// data. A target built with FUZZ_BANK and FUZZ_READER (fuzz/CMakeLists.txt) fuzzes another reader: the
// bank's row is made to name it.
#ifndef FUZZ_BANK
#define FUZZ_BANK 756
#endif
constexpr qint64 kBank = FUZZ_BANK;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_return_reader: %s\n", what);
  std::abort();
}

void exec(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql)) fail(qPrintable(sql));
}

// Everything that lives as long as the process: the application object, the host database with the demo
// data and the items the test fixtures answer, the module synchronised with it, the screen, and the file
// each input is written to.
struct Host {
  Host() {
    static int argc = 1;
    static char name[] = "fuzz_return_reader";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
    const QString location = QStringLiteral("memory:fuzz-return");
    db = banking::db::openEmbedded(QStringLiteral("host-fuzz"), location, true);
    banking::host::HostDatabase::createSchema(db);
    banking::host::HostDatabase::seedDemo(db, 1);
    // The payment items of the return fixtures under tests/fixtures/retorno.
    exec(db, QStringLiteral("INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                            "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
                            "VALUES (701, 1, 1701, 2701), (702, 1, 1702, 2702)"));
#ifdef FUZZ_READER
    {
      QSqlQuery q(db);
      q.prepare(QStringLiteral(
          "UPDATE zelqa_fin.BANCO SET RETORNO_PAGAMENTO_ELETRONICO = ? WHERE CODIGO_BANCO = ?"));
      q.addBindValue(QStringLiteral(FUZZ_READER));
      q.addBindValue(kBank);
      if (!q.exec() || q.numRowsAffected() != 1) fail("the fuzzed bank's reader cannot be set");
    }
#endif
    banking::host::writeSessionParameters(db, {QStringLiteral("ANA"), 1, 1, location});
    DBSync(&ui, &db, nullptr);
    screen = std::make_unique<banking::host::TF_Processar_Retorno>(db, ui, [](const char* export_) {
      return reinterpret_cast<QFunctionPointer>(dlsym(RTLD_DEFAULT, export_));
    });
    screen->codigoBanco = kBank;
    if (!dir.isValid()) fail("no temporary folder");
    path = QDir(dir.path()).filePath(QStringLiteral("retorno.ret"));
    screen->Edit_Arquivo = path;
  }

  std::unique_ptr<QCoreApplication> app;
  QSqlDatabase db;
  banking::ui::ScriptedUi ui;
  std::unique_ptr<banking::host::TF_Processar_Retorno> screen;
  QTemporaryDir dir;
  QString path;
};

Host& host() {
  static Host* instance = new Host;  // never destroyed: libFuzzer ends the process without unwinding
  return *instance;
}

void writeFile(const QString& path, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (!file) fail("cannot write the input file");
  if (size > 0 && std::fwrite(data, 1, size, file) != size) fail("cannot write the input file");
  if (std::fclose(file) != 0) fail("cannot write the input file");
}

qint64 lineCount(const uint8_t* data, size_t size) {
  qint64 lines = 0;
  for (size_t i = 0; i < size; ++i)
    if (data[i] == '\n') ++lines;
  return size > 0 && data[size - 1] != '\n' ? lines + 1 : lines;
}

// What every grid holds, whatever the file was.
void checkGrid(banking::host::TF_Processar_Retorno& screen, qint64 lines) {
  MemoryReturnGrid& grid = screen.grid();
  if (grid.recordCount() > lines) fail("more grid rows than lines in the file");
  const int id = grid.column(QStringLiteral("ID"));
  const int situacao = grid.column(QStringLiteral("SITUACAO"));
  const int dataPagamento = grid.column(QStringLiteral("DATA_PAGAMENTO"));
  const int agendamento = grid.column(QStringLiteral("AGENDAMENTO"));
  qint64 lastId = 0;
  for (int r = 0; r < grid.recordCount(); ++r) {
    const std::optional<banking::text::Decimal> rowId = grid.number(r, id);
    if (!rowId || rowId->units() <= lastId * banking::text::Decimal::kScale) fail("grid IDs do not rise");
    lastId = rowId->units() / banking::text::Decimal::kScale;
    for (int c = 0; c < MemoryReturnGrid::columnCount(); ++c) {
      const ReturnGridColumn& info = MemoryReturnGrid::columnInfo(c);
      if (info.kind == ReturnGridColumn::Text && grid.text(r, c).size() > info.width)
        fail("a text longer than its column");
    }
    const QString verdict = grid.text(r, situacao);
    const bool paid = verdict == QLatin1String("OK");
    if (!paid && !verdict.isEmpty() && verdict != QLatin1String("REJEITADO")) fail("an unknown verdict");
    if (paid != grid.date(r, dataPagamento).isValid()) fail("a payment date without OK, or OK without one");
    if (!grid.isNull(r, agendamento) && grid.number(r, agendamento)->abs().units() > 1'000'000)
      fail("AGENDAMENTO is neither 0 nor 1");
    // What the command line prints besides the grid: the occurrences explained for the bank.
    screen.Ocorrencias(r);
  }
  if (lastId > lines) fail("an ID beyond the lines of the file");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  host();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Host& h = host();
  writeFile(h.path, data, size);
  if (!h.screen->b_lerClick()) fail("the screen did not run the reader");
  checkGrid(*h.screen, lineCount(data, size));
  h.screen->fileKindCaption();
  h.ui.clear();
  return 0;
}
