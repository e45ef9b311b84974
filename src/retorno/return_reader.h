#pragma once

#include <QString>
#include <optional>

#include "frame/host_return_screen.h"
#include "retorno/grid_row.h"
#include "retorno/item_key.h"
#include "retorno/payment_lookup.h"
#include "retorno/return_line.h"

namespace banking::retorno {

// The steps every return reader shares, run by run():
//   1. empty the grid (close, reopen, delete the placeholder row);
//   2. count the file's lines (j), let the screen repaint, open the file from the start;
//   3. the reader's file kind (confirmation kind and caption);
//   4. read lines until the end of the file or until j - 2 lines were examined; lines the reader does not
//      examine are passed over without being counted;
//   5. match every examined line with its payment item by the reader's key; a line without a key or without
//      an item awaiting its return is skipped silently (it still counts as examined);
//   6. add a grid row: ID = the number of the examined line, then the reader's columns and verdict;
//   7. close the file, make the grid's first row current, set the processing button.
// A reader supplies the file kind, the record recogniser, the key of a line and its columns. The database is
// only read. Any error ends the read where it happens; the rows posted so far stay in the grid.
class ReturnReader {
 public:
  ReturnReader(frame::HostReturnScreen& screen, LookupSet lookupSet);
  virtual ~ReturnReader() = default;
  ReturnReader(const ReturnReader&) = delete;
  ReturnReader& operator=(const ReturnReader&) = delete;

  void run();

 protected:
  // Step 3: the file kind.
  virtual void fileKind(frame::HostReturnScreen& screen) = 0;
  // Step 4: whether the line is one the reader examines. The reader keeps what it needs of the lines it sees
  // (a lote's modality, the segment of the examined line).
  virtual bool examines(const ReturnLine& line) = 0;
  // Step 5: the key of the examined line; nullopt skips it.
  virtual std::optional<ItemKey> key(const ReturnLine& line) = 0;
  // Step 6: the reader's columns and verdict of the examined line matched with `item`.
  virtual void fill(GridRow& row, const ReturnLine& line, const ItemKey& key, const PaymentItem& item) = 0;
  // Step 7: the state of the processing button.
  virtual bool processButtonEnabled() const { return true; }

  frame::HostReturnScreen& screen() { return screen_; }

 private:
  frame::HostReturnScreen& screen_;
  LookupSet lookupSet_;
};

}  // namespace banking::retorno
