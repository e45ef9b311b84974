#pragma once

#include <QChar>
#include <QVariant>
#include <optional>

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
// yet (retorno other than "O"). The statements are prepared once and re-run for every line; database
// errors are raised, a key without an item gives nullopt.
class PaymentItemLookup {
 public:
  PaymentItemLookup(db::Database& db, LookupSet set);

  std::optional<PaymentItem> find(const ItemKey& key);

  // The item of a payable whose modality carries the tracking code of a tracked bill (DDA), among the items
  // still awaiting their return (the latest one when the code was sent more than once); the statement is
  // prepared on first use.
  std::optional<PaymentItem> byTrackingCode(const QString& code);

 private:
  std::optional<PaymentItem> payable(qint64 sequencial);
  std::optional<PaymentItem> transfer(qint64 sequencial);

  LookupSet set_;
  db::Query payables_;
  db::Query transfers_;
  db::Database& db_;
  std::optional<db::Query> tracked_;
};

}  // namespace banking::retorno
