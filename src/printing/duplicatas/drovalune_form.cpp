/*
 * Prints one Drovalune duplicata on a matrix printer. imprimirDrovalune places each field at a
 * fixed line and column, using the producer's address and registration where they are filled and
 * the receivable's otherwise. documentoDrovalune formats the customer's CPF or CNPJ for the form.
 * The caller must open the printer's report before printing.
 */
#include "printing/duplicatas/drovalune_form.h"

#include "platform/matrix/matrix_printer.h"
#include "platform/text/cpf_cnpj.h"
#include "platform/text/dates.h"
#include "platform/text/number_format.h"
#include "platform/text/padding.h"

namespace banking::printing::duplicatas {

namespace {

using matrix::Fonte;

const matrix::Fontes kComp12{Fonte::comp12};
const matrix::Fontes kComp17{Fonte::comp17};

// The first place of an observation line: columns 2, 5, 13 and 17, each text cut before the next.
constexpr int kObservacaoPrimeiraLinha = 13;

QString valorTexto(const text::Decimal& valor) {
  return text::FormatFloat(QStringLiteral("#,##0.00"), valor);
}

// The receivable's value unless the producer has a non-empty one.
QString doProdutor(const QString& produtor, const QString& titulo) {
  return produtor.trimmed().isEmpty() ? titulo : produtor;
}

// Each 'd' in the format takes the next character of digitos, and every other character is copied
// as it is. digitos must have at least as many characters as the format has 'd's.
QString mascara(const QString& digitos, const QString& formato) {
  QString out;
  qsizetype i = 0;
  for (QChar c : formato) out += c == u'd' ? digitos[i++] : c;
  return out;
}

}  // namespace

QString documentoDrovalune(const QString& cgc, const QString& tipoPessoa) {
  const bool cnpj = tipoPessoa == QLatin1String("J");
  if (cnpj && text::CnpjAlfanumerico(cgc))
    return mascara(text::DocumentoBancario(cgc), QStringLiteral("dd.ddd.ddd/dddd-dd"));
  QString digitos = text::ApenasNumeros(cgc);
  if (digitos.isEmpty()) return QString();
  while (digitos.size() > 1 && digitos.startsWith(u'0')) digitos.remove(0, 1);
  const int largura = cnpj ? 14 : 11;
  if (digitos.size() > largura) return digitos;
  // For example, "1234567890" with type "F" is filled to "01234567890" and printed as
  // "012.345.678-90".
  return mascara(text::RetZero(digitos, largura),
                 cnpj ? QStringLiteral("dd.ddd.ddd/dddd-dd") : QStringLiteral("ddd.ddd.ddd-dd"));
}

void imprimirDrovalune(matrix::MatrixPrinter& p, const DuplicataDrovalune& d,
                       const QString& condicoesEspeciais, const QStringList& extenso) {
  if (d.dataEmissao.isValid()) {
    const text::DateTimeParts partes = text::DecompoeDataHora(d.dataEmissao.startOfDay());
    const QString mes = text::NomeMes(partes.month).toUpper();
    const QString ano = QString::number(partes.year).rightJustified(4, u'0');
    p.Imp(7, 56,
          QString::number(partes.day).rightJustified(2, u'0') + QStringLiteral(" DE ") + mes +
              QStringLiteral(" DE ") + ano);
    p.Imp(9, 7, mes);
    p.Imp(9, 22, ano);
  }

  p.ImpF(11, 29, d.numeroTitulo.left(9), kComp17);
  p.Imp(11, 38, QStringLiteral("R$"));
  p.Imp(11, 41, text::AlinhaDireita(text::FormatFloat(QStringLiteral(",0.00"), d.valor), 10));
  p.ImpF(11, 53, d.numeroTitulo.left(9), kComp17);
  // When the due date equals the emission date, "C/Apresen." is printed in its place.
  p.ImpF(11, 62,
         d.dataVencimento != d.dataEmissao ? text::DateToStr(d.dataVencimento) : QStringLiteral("C/Apresen."),
         kComp12);

  const text::Decimal zero;
  // A positive abatement takes priority over any discount. The discount and its date print only
  // when there is no positive abatement.
  if (d.abatimento && *d.abatimento > zero) {
    p.ImpF(13, 36, QStringLiteral("R$ ") + valorTexto(*d.abatimento) + u' ' + d.acordo, kComp17);
  } else if (d.desconto && *d.desconto > zero) {
    p.Imp(13, 38, valorTexto(*d.desconto));
    p.Imp(13, 60, text::DateToStr(d.dataDesconto));
  }
  p.ImpF(14, 38, condicoesEspeciais, kComp17);

  p.Imp(15, 39, d.razaoSocial);
  p.Imp(16, 39, doProdutor(d.produtorEndereco, d.endereco));
  // Each cut stops a text at the column where the next item on its line starts: the city at 66 and
  // the CEP at 77.
  p.Imp(17, 39, doProdutor(d.produtorCidade, d.cidade).left(66 - 39));
  p.ImpF(17, 66, doProdutor(d.produtorCep, d.cep).left(77 - 66), kComp17);
  p.ImpF(17, 77, doProdutor(d.produtorUf, d.uf) + u' ', kComp17);
  p.ImpF(18, 39, d.pracaPagamento.left(70), kComp17);
  p.ImpF(19, 39, d.bairroCobranca.left(50), kComp17);
  p.ImpF(20, 39, documentoDrovalune(d.cgc, d.tipoPessoa).left(66 - 39), kComp17);
  p.ImpF(20, 66, doProdutor(d.produtorInscricao, d.inscricaoEstadual), kComp17);

  // QStringList::value gives an empty string for a missing index, so a list shorter than three
  // leaves its missing lines blank.
  for (int i = 0; i < 3; ++i) p.Imp(22 + i, 38, extenso.value(i));

  if (!d.notaDiaSaida.trimmed().isEmpty()) p.Imp(31, 29, d.notaDiaSaida);
  p.Imp(32, 29, d.especieCobranca);
  p.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + d.representante).left(52));

  const int ultimaLinha = p.document().lines;
  for (int n = 0; n < d.observacoes.size() && kObservacaoPrimeiraLinha + n <= ultimaLinha; ++n) {
    const ObservacaoDuplicata& o = d.observacoes[n];
    const int linha = kObservacaoPrimeiraLinha + n;
    p.Imp(linha, 2, o.observacao1.left(5 - 2));
    p.Imp(linha, 5, o.observacao2.left(13 - 5));
    p.Imp(linha, 13, o.observacao3.left(17 - 13));
    // The fourth column is a two-decimal number right-aligned to 10 characters. An absent value
    // gives an empty text.
    p.Imp(linha, 17,
          text::AlinhaDireita(
              o.observacao4 ? text::FormatFloat(QStringLiteral("0.00"), *o.observacao4) : QString(), 10));
  }
}

}  // namespace banking::printing::duplicatas
