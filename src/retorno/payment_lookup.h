#pragma once

#include <QChar>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/db/query.h"
#include "retorno/item_key.h"

namespace banking::db {
class Database;
}

namespace banking::retorno {

// The payment item a returned line was matched with.
struct PaymentItem {
  QChar tipo;                        // "D" an item of a payable, "T" a transfer between own accounts
  QVariant sequencialTituloPagar;    // the payable; null for a transfer
  QVariant idTituloPagarModalidade;  // the payable's modality; null for a transfer
  QVariant sequencialItem;           // the item's key, where the line did not give it (a tracking code)
};

// Where a reader looks its references up.
enum class LookupSet {
  // The reference carries the kind letter: "T" among the transfer items, anything else among the items of
  // payables.
  ByLetter,
  // The reference has no letter: among both; a key found only among the transfers is a transfer, one found
  // in both cannot be told apart and is not matched.
  PayablesAndTransfers,
};

// The matching step: finds the payment item of a key among the items whose return has not been processed
// yet (retorno other than "O"). Keys are looked up a block of 1,000 consecutive keys at a time (a return
// lists the items of its batches, whose keys lie close together), so that a return of many lines asks the
// database once per block rather than once per line; a key's answer is the one a lookup of that key alone
// would give. The last blocks asked for are kept (a block asked for again after it was dropped is read
// again). Database errors are raised, a key without an item gives nullopt.
class PaymentItemLookup {
 public:
  PaymentItemLookup(db::Database& db, LookupSet set);

  std::optional<PaymentItem> find(const ItemKey& key);

  // The item of a payable whose modality carries the tracking code of a tracked bill (DDA), among the items
  // still awaiting their return (the latest one when the code was sent more than once). The codes of all
  // such items are read at the first one asked for, in one statement, and kept as the blocks are.
  std::optional<PaymentItem> byTrackingCode(const QString& code);

  static constexpr qint64 kBlock = 1000;
  static constexpr std::size_t kBlocksKept = 16;

 private:
  // The items of one block of keys: slot[key - first key] is the item's index in `items`, or -1.
  struct Block {
    qint64 number = -1;
    std::vector<int> slot;
    std::vector<PaymentItem> items;
  };
  // The items of one kind, and the blocks of them read last.
  struct Items {
    db::Query query;
    QChar tipo;
    std::vector<Block> kept;
    std::size_t next = 0;  // the kept block to replace next
  };
  std::optional<PaymentItem> lookUp(Items& items, qint64 sequencial);
  static void load(Items& items, Block& block, qint64 number);

  LookupSet set_;
  Items payables_;
  Items transfers_;
  db::Database& db_;
  std::optional<QHash<QString, PaymentItem>> tracked_;
};

}  // namespace banking::retorno
