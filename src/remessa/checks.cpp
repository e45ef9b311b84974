/*
 * Holds the checks that several layouts share: each helper tests one thing a layout writes for a
 * payment row and, when it fails, logs one shared message for that row through Run::registrar.
 */
#include "remessa/checks.h"

#include <algorithm>

#include "platform/text/barcode.h"
#include "remessa/messages.h"
#include "remessa/pipeline.h"

namespace banking::remessa::verificacao {

bool algumValorNegativo(const std::vector<text::Decimal>& valores) {
  return std::any_of(valores.begin(), valores.end(), [](const text::Decimal& v) { return v.cents() < 0; });
}

void valoresNegativos(Run& run, const PaymentRow& row, const std::vector<text::Decimal>& escritos) {
  if (algumValorNegativo(escritos)) run.registrar(mensagem::valorNegativo(), row);
}

void codigoBarras(Run& run, const PaymentRow& row, const QString& codigo) {
  if (!text::CodigoBarrasValido(codigo)) run.registrar(mensagem::codigoBarras(), row);
}

void linhaDigitavel(Run& run, const PaymentRow& row, const QString& linha) {
  if (!text::LinhaDigitavelValida(linha)) run.registrar(mensagem::codigoBarras(), row);
}

bool camaraDoc(const QString& codigoCamara) {
  bool ok = false;
  const int codigo = codigoCamara.trimmed().toInt(&ok);
  // Comparing as integers makes "0700" or " 700 " match the DOC code; a code that is not a number
  // is never a DOC.
  return ok && codigo == QString::fromLatin1(kCamaraDoc).toInt();
}

void docExtinto(Run& run, const PaymentRow& row, bool enviadoComoDoc) {
  if (enviadoComoDoc) run.registrar(mensagem::docExtinto(), row);
}

void camposExcedidos(Run& run, const PaymentRow& row, const QString& registro,
                     const std::vector<std::pair<int, int>>& excedidos) {
  // The message names the field's last position: a field at 10 with width 5 reports 10 to 14.
  for (const auto& [inicio, largura] : excedidos)
    run.registrar(mensagem::campoExcedido(registro, inicio, inicio + largura - 1), row);
}

}  // namespace banking::remessa::verificacao
