/*
 * Checks of a payment row that the CNAB240 layouts share, with no state of their own. Each reads
 * the row's columns, or the values the row's records would write through the given Ctx, and logs
 * its message through the run.
 */
#include "remessa/generators/cnab240_checks.h"

#include "platform/text/padding.h"
#include "remessa/checks.h"
#include "remessa/messages.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"

namespace banking::remessa::cnab240 {

namespace {

const Column kBancoFornecedor("CODIGO_BANCO_FORNECEDOR");
const Column kCampoLivre("CAMPO_LIVRE");
const Column kNossoNumero("NOSSO_NUMERO");
const Column kDigitoCodigoBarra("DIGITO_CODIGO_BARRA");
const Column kCodigoIndice("CODIGO_INDICE");
const Column kReceitaBruta("VALOR_RECEITA_BRUTA_ACUMULADA");

}  // namespace

bool numeroTituloValido(const QString& numero) {
  // Example: "123-45/6" gives "123456", a number. "1-2-3" keeps its second hyphen and fails. An
  // empty number fails too.
  QString n = numero.left(10);
  const int hifen = n.indexOf(QLatin1Char('-'));
  if (hifen >= 0) n.remove(hifen, 1);
  const int barra = n.indexOf(QLatin1Char('/'));
  if (barra >= 0) n.remove(barra, 1);
  bool ok = false;
  n.trimmed().toLongLong(&ok);
  return ok;
}

bool dadosCodigoBarrasCompletos(const PaymentRow& r) {
  const bool bradesco = r.text(kBancoFornecedor) == QLatin1String("237");
  const QString chave = (bradesco ? r.text(kNossoNumero) : r.text(kCampoLivre)).trimmed();
  // The length test is on the trimmed key, so "  1234 " is too short.
  return chave.size() > 4 && !r.blank(kDigitoCodigoBarra) && !r.blank(kCodigoIndice);
}

void verificarCodigoBarrasEscrito(Run& run, const PaymentRow& r, const Ctx& c, const QString& modalidade,
                                  bool partesJ) {
  // Without its parts the boleto barcode is skipped; the Segment O one is judged as composed.
  if (in(modalidade, {"30", "31"}) && partesJ)
    verificacao::codigoBarras(run, r, text::RetZero(codigoBarrasSegmentoJ(c), 44));
  if (modalidade == QLatin1String("11")) verificacao::codigoBarras(run, r, codigoBarrasSegmentoO(c));
}

void verificarReceitaBruta(Run& run, const PaymentRow& r, const QString& modalidade) {
  // Negative revenue is refused as well as zero.
  if (modalidade == QLatin1String("18") && r.decimal(kReceitaBruta) <= text::Decimal())
    run.registrar(mensagem::receitaBrutaZerada(), r);
}

void verificarTamanhos(Run& run, const PaymentRow& r, const Ctx& c,
                       const std::vector<const Registro*>& registros) {
  for (const Registro* registro : registros) {
    // A single negative amount in any record skips the length checks of all of them.
    if (verificacao::algumValorNegativo(registro->amounts(c))) return;
  }
  for (const Registro* registro : registros)
    verificacao::camposExcedidos(run, r, registro->name(), registro->overflows(c));
}

}  // namespace banking::remessa::cnab240
