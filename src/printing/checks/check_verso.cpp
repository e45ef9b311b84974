#include "printing/checks/check_verso.h"

#include <QStringList>

namespace banking::printing::checks {

QString listaTitulos(const QList<TituloVerso>& titulos) {
  QStringList partes;
  for (const TituloVerso& t : titulos) {
    const bool semNumeroBanco = t.numeroBanco == QStringLiteral(".") || t.numeroBanco == QStringLiteral("-");
    partes << t.especie + QLatin1Char('-') + (semNumeroBanco ? t.numero : t.numeroBanco);
  }
  return partes.join(QStringLiteral(", "));
}

QList<ItemFace> itensVerso(const CheckLayout& layout, const QString& titulos, int i) {
  if (titulos.isEmpty()) return {};
  const int coluna = i * layout.largura + 5;
  const int linha = layout.linhaExtenso1;
  QList<ItemFace> itens{{linha, coluna, QStringLiteral("Este cheque destina-se ao pagamento de: ")},
                        {linha, coluna + 41, titulos.left(20)}};
  if (titulos.size() > 20) {
    for (int n = 0; n < 5; ++n) itens.append({linha + 1 + n, coluna, titulos.mid(20 + 60 * n, 60)});
  }
  return itens;
}

}  // namespace banking::printing::checks
