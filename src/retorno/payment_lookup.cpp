/*
 * Matches returned keys to payment items, reading them from the database one block of keys at a
 * time. Each of the two Items sets, payables tagged "D" and transfers tagged "T", has its own
 * prepared query, a ring of kept blocks and a cursor to the block to replace next; find picks the
 * set or sets by LookupSet. lookUp finds or loads the block a key falls in, and load fills a slot
 * table from each key's offset to its item. byTrackingCode reads every tracking code into a hash
 * once, at its first call.
 */
#include "retorno/payment_lookup.h"

#include "platform/db/database.h"

namespace banking::retorno {

// Each query takes :de and :ate per block and leaves out items whose return is "O".
PaymentItemLookup::PaymentItemLookup(db::Database& db, LookupSet set)
    : set_(set),
      payables_{db::Query(db, {QStringLiteral("Select /*PRG #8027*/ sequencial_item_pagamento, "
                                              "sequencial_titulo_pagar, id_titulo_pagar_modalidade "
                                              "from zelqa_fin.item_pagamento_eletronico "),
                               QStringLiteral(" where sequencial_item_pagamento between :de and :ate "),
                               QStringLiteral("   and (retorno <> 'O' or retorno is null) ")}),
                u'D',
                {},
                0},
      transfers_{db::Query(db, {QStringLiteral("Select /*PRG #8027*/ id_item_pagamento_transf "
                                               "from zelqa_fin.item_pagamento_transferencia "),
                                QStringLiteral(" where id_item_pagamento_transf between :de and :ate "),
                                QStringLiteral("   and (retorno <> 'O' or retorno is null) ")}),
                 u'T',
                 {},
                 0},
      db_(db) {}

std::optional<PaymentItem> PaymentItemLookup::find(const ItemKey& key) {
  // Only the letter "T" goes to the transfers; any other letter, or none, goes to the payables.
  if (set_ == LookupSet::ByLetter) return lookUp(key.letter == u'T' ? transfers_ : payables_, key.sequencial);
  std::optional<PaymentItem> asPayable = lookUp(payables_, key.sequencial);
  std::optional<PaymentItem> asTransfer = lookUp(transfers_, key.sequencial);
  // Both sets are always read; a key found in both is not matched.
  if (asPayable && asTransfer) return std::nullopt;
  return asPayable ? asPayable : asTransfer;
}

std::optional<PaymentItem> PaymentItemLookup::lookUp(Items& items, qint64 sequencial) {
  // Blocks are aligned (keys kBlock * n to kBlock * n + kBlock - 1), so that keys in any order share them;
  // keys are read from digits and never negative.
  const qint64 number = sequencial / kBlock;
  Block* block = nullptr;
  for (Block& kept : items.kept)
    if (kept.number == number) block = &kept;
  if (!block) {
    // New blocks are added until 16 are kept; after that, next replaces them in turn, oldest
    // first.
    if (items.kept.size() < kBlocksKept) {
      block = &items.kept.emplace_back();
    } else {
      block = &items.kept[items.next];
      items.next = (items.next + 1) % kBlocksKept;
    }
    load(items, *block, number);
  }
  // The offset is always between 0 and 999, because the block holds that key's range.
  const int index = block->slot[std::size_t(sequencial - number * kBlock)];
  if (index < 0) return std::nullopt;
  return block->items[std::size_t(index)];
}

void PaymentItemLookup::load(Items& items, Block& block, qint64 number) {
  // The number stays -1 until the read succeeds, so a query that throws leaves a half-filled block
  // that no later lookup matches.
  block.number = -1;  // until the read succeeded
  block.slot.assign(std::size_t(kBlock), -1);
  block.items.clear();
  items.query.bind(QStringLiteral("de"), number * kBlock);
  items.query.bind(QStringLiteral("ate"), number * kBlock + kBlock - 1);
  items.query.open();
  for (; !items.query.eof(); items.query.next()) {
    const qint64 key = items.query.value(0).toLongLong();
    // The query's between keeps each key inside the block, so the offset fits the slot table.
    block.slot[std::size_t(key - number * kBlock)] = int(block.items.size());
    if (items.tipo == u'D')
      block.items.push_back(PaymentItem{u'D', items.query.value(1), items.query.value(2), QVariant()});
    else
      block.items.push_back(PaymentItem{u'T', QVariant(), QVariant(), QVariant()});
  }
  items.query.close();
  block.number = number;
}

std::optional<PaymentItem> PaymentItemLookup::byTrackingCode(const QString& code) {
  if (!tracked_) {
    db::Query q(db_, {QStringLiteral("Select /*PRG# 7327*/ m.codigo_rastreamento, i.sequencial_titulo_pagar, "
                                     "m.id_titulo_pagar_modalidade, i.sequencial_item_pagamento"),
                      QStringLiteral("  from zelqa_fin.titulo_pagar_modalidade m"),
                      QStringLiteral("  join zelqa_fin.item_pagamento_eletronico i"),
                      QStringLiteral("    on i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade"),
                      QStringLiteral(" where m.codigo_rastreamento is not null"),
                      QStringLiteral("   and (i.retorno <> 'O' or i.retorno is null)"),
                      QStringLiteral(" order by i.sequencial_item_pagamento")});
    QHash<QString, PaymentItem> items;
    // In item order, so that a code sent more than once keeps its latest item.
    for (q.open(); !q.eof(); q.next())
      items.insert(q.value(0).toString(), PaymentItem{u'D', q.value(1), q.value(2), q.value(3)});
    tracked_ = std::move(items);
  }
  const auto it = tracked_->constFind(code);
  if (it == tracked_->constEnd()) return std::nullopt;
  return *it;
}

}  // namespace banking::retorno
