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
//   1. empty the grid (close, reopen, delete the placeholder row) and disable the processing button;
//   2. count the file's lines, let the screen repaint, open the file from the start; the first line must be
//      the layout's file header, or nothing is read;
//   3. the reader's file kind (confirmation kind and caption);
//   4. read every line to the end of the file; lines the reader does not examine are passed over without
//      being counted; an examined line that ends before the fields its verdict needs ends the read;
//   5. match every examined line with its payment item by the reader's key; a line without a key or without
//      an item awaiting its return is skipped silently (it still counts as examined);
//   6. add a grid row: ID = the number of the examined line, then the reader's columns and verdict;
//   7. close the file, make the grid's first row current; the last record must be the layout's file
//      trailer: then the processing button is set, otherwise the file was cut short and the read ends with
//      the rows read left in the grid for the user to see.
// A reader supplies the recognisers of its file header and trailer, the file kind, the record recogniser,
// the fields a verdict needs, the key of a line and its columns. The database is only read. Any error ends
// the read where it happens, with the processing button disabled; the rows posted so far stay in the grid.
class ReturnReader {
 public:
  ReturnReader(frame::HostReturnScreen& screen, LookupSet lookupSet);
  virtual ~ReturnReader() = default;
  ReturnReader(const ReturnReader&) = delete;
  ReturnReader& operator=(const ReturnReader&) = delete;

  void run();

 protected:
  // The layout's name, for the messages ("CNAB240").
  virtual QString layoutName() const = 0;
  // Step 2 and 7: whether a line is the layout's file header, or its file trailer.
  virtual bool isFileHeader(const ReturnLine& line) const = 0;
  virtual bool isFileTrailer(const ReturnLine& line) const = 0;
  // Step 3: the file kind, from the file header when the layout says it there.
  virtual void fileKind(frame::HostReturnScreen& screen, const ReturnLine& header) = 0;
  // Step 4: whether the line is one the reader examines. The reader keeps what it needs of the lines it sees
  // (a lote's modality, the segment of the examined line).
  virtual bool examines(const ReturnLine& line) = 0;
  // Step 4: the field furthest into the examined line that its verdict reads. A line that ends before it
  // would read as empty codes and get a verdict the bank never gave: the read ends there instead.
  virtual Field verdictReach(const ReturnLine& line) const = 0;
  // Step 5: the key of the examined line; nullopt skips it.
  virtual std::optional<ItemKey> key(const ReturnLine& line) = 0;
  // Step 5: the payment item of the key, among the items still awaiting their return; a reader whose
  // lines name some items otherwise (a tracking code) looks those up itself.
  virtual std::optional<PaymentItem> match(PaymentItemLookup& lookup, const ReturnLine& line,
                                           const ItemKey& key) {
    (void)line;
    return lookup.find(key);
  }
  // Step 6: the reader's columns and verdict of the examined line matched with `item`.
  virtual void fill(GridRow& row, const ReturnLine& line, const ItemKey& key, const PaymentItem& item) = 0;
  // Step 7: the state of the processing button once the whole file was read.
  virtual bool processButtonEnabled() const { return true; }

  frame::HostReturnScreen& screen() { return screen_; }

 private:
  frame::HostReturnScreen& screen_;
  LookupSet lookupSet_;
};

}  // namespace banking::retorno
