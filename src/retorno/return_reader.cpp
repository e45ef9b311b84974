#include "retorno/return_reader.h"

#include "frame/datamodule.h"
#include "frame/library.h"
#include "platform/text/cp1252_file.h"
#include "retorno/return_file.h"

namespace banking::retorno {

ReturnReader::ReturnReader(frame::HostReturnScreen& screen, LookupSet lookupSet)
    : screen_(screen), lookupSet_(lookupSet) {}

void ReturnReader::run() {
  frame::ReturnGrid& grid = screen_.Q_Retorno();
  const GridColumns columns(grid);

  // 1. An empty grid.
  grid.close();
  grid.open();
  if (!grid.isEmpty()) grid.deleteRow();

  // 2. The file, its lines counted first.
  const QString path = screen_.fileName();
  const qint64 lineCount = countReturnLines(path);
  screen_.repaint();
  text::TextFileReader file;
  file.open(path);

  // 3. What kind of file it is.
  fileKind(screen_);

  // 4 to 6. The lines, each examined one matched with its item and listed.
  PaymentItemLookup lookup(frame::dataModule().Database1, lookupSet_);
  qint64 examined = 0;
  QString text;
  while (examined < lineCount - 2 && file.readLine(text)) {
    const ReturnLine line(text, file.lineNumber(), path);
    if (!examines(line)) continue;
    ++examined;
    const std::optional<ItemKey> itemKey = key(line);
    if (!itemKey) continue;
    const std::optional<PaymentItem> item = lookup.find(*itemKey);
    if (!item) continue;
    GridRow row(grid, columns);
    row.number(Col::ID, examined);
    fill(row, line, *itemKey, *item);
    row.post();
  }

  // 7. The end.
  file.close();
  grid.first();
  screen_.setProcessButtonEnabled(processButtonEnabled());
}

}  // namespace banking::retorno
