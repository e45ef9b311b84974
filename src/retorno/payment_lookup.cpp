#include "retorno/payment_lookup.h"

#include "platform/db/database.h"

namespace banking::retorno {

PaymentItemLookup::PaymentItemLookup(db::Database& db, LookupSet set)
    : set_(set),
      payables_(db,
                {QStringLiteral("Select /*PRG #8027*/ sequencial_titulo_pagar, id_titulo_pagar_modalidade "
                                "from zelqa_fin.item_pagamento_eletronico "),
                 QStringLiteral(" where sequencial_item_pagamento = :sequencial "),
                 QStringLiteral("   and (retorno <> 'O' or retorno is null) ")}),
      transfers_(db, {QStringLiteral("Select /*PRG #8027*/ id_item_pagamento_transf "
                                     "from zelqa_fin.item_pagamento_transferencia "),
                      QStringLiteral(" where id_item_pagamento_transf = :sequencial "),
                      QStringLiteral("   and (retorno <> 'O' or retorno is null) ")}),
      db_(db) {}

std::optional<PaymentItem> PaymentItemLookup::find(const ItemKey& key) {
  if (set_ == LookupSet::ByLetter)
    return key.letter == u'T' ? transfer(key.sequencial) : payable(key.sequencial);
  std::optional<PaymentItem> asPayable = payable(key.sequencial);
  std::optional<PaymentItem> asTransfer = transfer(key.sequencial);
  if (asPayable && asTransfer) return std::nullopt;
  return asPayable ? asPayable : asTransfer;
}

std::optional<PaymentItem> PaymentItemLookup::payable(qint64 sequencial) {
  payables_.bind(QStringLiteral("sequencial"), sequencial);
  payables_.open();
  std::optional<PaymentItem> item;
  if (!payables_.eof()) item = PaymentItem{u'D', payables_.value(0), payables_.value(1), QVariant()};
  payables_.close();
  return item;
}

std::optional<PaymentItem> PaymentItemLookup::transfer(qint64 sequencial) {
  transfers_.bind(QStringLiteral("sequencial"), sequencial);
  transfers_.open();
  std::optional<PaymentItem> item;
  if (!transfers_.eof()) item = PaymentItem{u'T', QVariant(), QVariant(), QVariant()};
  transfers_.close();
  return item;
}

std::optional<PaymentItem> PaymentItemLookup::byTrackingCode(const QString& code) {
  if (!tracked_) {
    tracked_.emplace(db_);
    tracked_->setSql(
        {QStringLiteral("Select /*PRG# 7327*/ i.sequencial_titulo_pagar, m.id_titulo_pagar_modalidade, "
                        "i.sequencial_item_pagamento"),
         QStringLiteral("  from zelqa_fin.titulo_pagar_modalidade m"),
         QStringLiteral("  join zelqa_fin.item_pagamento_eletronico i"),
         QStringLiteral("    on i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade"),
         QStringLiteral(" where m.codigo_rastreamento = :codigo_rastreamento"),
         QStringLiteral("   and (i.retorno <> 'O' or i.retorno is null)"),
         QStringLiteral(" order by i.sequencial_item_pagamento desc"), QStringLiteral(" limit 1")});
  }
  tracked_->bind(QStringLiteral("codigo_rastreamento"), code);
  tracked_->open();
  std::optional<PaymentItem> item;
  if (!tracked_->eof()) item = PaymentItem{u'D', tracked_->value(0), tracked_->value(1), tracked_->value(2)};
  tracked_->close();
  return item;
}

}  // namespace banking::retorno
