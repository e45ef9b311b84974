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

  // 1. An empty grid, and no processing offered until the file was read to its trailer.
  screen_.setProcessButtonEnabled(false);
  grid.close();
  grid.open();
  if (!grid.isEmpty()) grid.deleteRow();

  // 2. The file, its lines counted first; it must start with the layout's file header.
  const QString path = screen_.fileName();
  const qint64 lineCount = countReturnLines(path);
  screen_.repaint();
  text::TextFileReader file;
  file.open(path);
  QString text;
  if (lineCount == 0 || !file.readLine(text)) throw Error(emptyFileMessage(path));
  dropByteOrderMark(text);
  {
    const ReturnLine header(text, file.lineNumber(), path);
    if (hasInnerCarriageReturn(text) || !isFileHeader(header))
      throw Error(notAReturnMessage(path, layoutName(), text));

    // 3. What kind of file it is.
    fileKind(screen_, header);
  }

  // 4 to 6. Every line, each examined one matched with its item and listed. Reading goes on to the end of
  // the file: a file that holds its header and trailer has at most as many examined lines as lines less two,
  // and one cut short must not lose its last lines unseen.
  PaymentItemLookup lookup(frame::dataModule().Database1, lookupSet_);
  const QString verdictPurpose = QStringLiteral("do campo de que depende a situação do pagamento");
  qint64 examined = 0;
  qint64 lastRecord = 0;
  bool endsWithTrailer = false;
  do {
    const ReturnLine line(text, file.lineNumber(), path);
    if (hasInnerCarriageReturn(text)) throw ConversionError(innerCarriageReturnMessage(path, line.number()));
    if (!isBlankLine(text)) {
      lastRecord = line.number();
      endsWithTrailer = isFileTrailer(line);
    }
    if (!examines(line)) continue;
    ++examined;
    line.requireReach(verdictReach(line), verdictPurpose);
    const std::optional<ItemKey> itemKey = key(line);
    if (!itemKey) continue;
    const std::optional<PaymentItem> item = match(lookup, line, *itemKey);
    if (!item) continue;
    GridRow row(grid, columns);
    row.number(Col::ID, examined);
    fill(row, line, *itemKey, *item);
    row.post();
  } while (file.readLine(text));

  // 7. The end: a file without its trailer keeps its rows on show, but cannot be processed.
  file.close();
  grid.first();
  if (!endsWithTrailer) throw Error(incompleteFileMessage(path, lastRecord));
  screen_.setProcessButtonEnabled(processButtonEnabled());
}

}  // namespace banking::retorno
