#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "platform/report/report.h"
#include "platform/text/decimal.h"

namespace banking::db {
class Database;
}

namespace banking::printing::checks {

// One receipt: a check and the titles it paid to one creditor, with the sums of the payments, or a check
// without titles with its own amount as gross and net.
struct Recibo {
  qint64 movimento = 0;
  QString especie;
  QString documento;
  QDate data;
  text::Decimal valorBruto, acrescimo1, acrescimo2, desconto1, desconto2, valorLiquido;
  text::Decimal liquido;  // the check's own amount, written in words
  QString razaoSocial;    // the creditor, or the check's payee when it paid no title
  QString endereco, uf, cidade, cgc;
  QString razaoSocialEmpresa, cidadeEmpresa;
  QString relacaoTitulos;  // "NF-4520, NF-4521"
  QString nomeBanco;       // "756 - Banco Cooperativo Sicoob S.A."
};

// What the receipts are read for: the checks (movement keys) of an account, the company whose titles
// count, and whether only titles with a paying bank count (the setting obrigatorio_banco_pagar = 1).
struct PedidoRecibos {
  qint64 conta = 0;
  QList<qint64> movimentos;
  qint64 empresa = 0;
  bool somenteComBanco = false;
};

// The receipts of the checks, in check-number order (numbers compared as numbers), then by date. No
// check, no query and no receipt.
QList<Recibo> lerRecibos(db::Database& database, const PedidoRecibos& pedido);

// "CAMPINAS, 09 de DEZEMBRO de 2024": the company's city and the date, upper-cased.
QString linhaCidadeData(const QString& cidade, const QDate& data);

// The receipts ("R E C I B O"): an A4 sheet without margins holding two receipts, each at fixed places
// of a band of 133.6 mm: check number and bank, the amounts, the company and the amount in words, the
// titles paid, the city and date, the signature line and the creditor's name and address.
class TF_Recibo_Cheque : public report::Report {
 public:
  explicit TF_Recibo_Cheque(QList<Recibo> recibos);

  QList<report::Page> layout() override;

  const QList<Recibo>& recibos() const { return recibos_; }

  static constexpr double kAlturaRecibo = 505 * 25.4 / 96;  // one receipt band, millimetres

 private:
  QList<Recibo> recibos_;
};

}  // namespace banking::printing::checks
