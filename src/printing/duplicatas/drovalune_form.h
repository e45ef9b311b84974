#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/text/decimal.h"

namespace banking::matrix {
class MatrixPrinter;
}

namespace banking::printing::duplicatas {

// One observation row of a receivable.
struct ObservacaoDuplicata {
  QString observacao1;
  QString observacao2;
  QString observacao3;
  std::optional<text::Decimal> observacao4;
};

// What one Drovalune duplicata shows: the receivable's row of the duplicata query, its producer (empty
// texts without one), the agreement remark and its observations.
struct DuplicataDrovalune {
  qint64 chave = 0;
  QString numeroTitulo;
  QDate dataEmissao;
  QDate dataVencimento;
  text::Decimal valor;
  std::optional<text::Decimal> desconto;
  QDate dataDesconto;
  std::optional<text::Decimal> abatimento;
  QString especieCobranca;
  QString razaoSocial;
  QString endereco;
  QString cep;
  QString cgc;
  QString tipoPessoa;
  QString inscricaoEstadual;
  QString pracaPagamento;
  QString bairroCobranca;
  QString cidade;
  QString uf;
  QString representante;
  QString notaDiaSaida;
  QString produtorInscricao;
  QString produtorEndereco;
  QString produtorCidade;
  QString produtorCep;
  QString produtorUf;
  QString acordo;  // "REF. ACORDO COMERCIAL" or empty
  QList<ObservacaoDuplicata> observacoes;
};

// Prints the duplicata's items on the open report of the printer, at the lines and columns of the
// Drovalune form (page set-up as the host left it). A text that would run into the next item of its line is
// cut where that item starts; a text that passes the right edge is cut there. Observation row n goes on
// line 13 + n in the four narrow columns on the left; rows past the page's last line are not printed.
void imprimirDrovalune(matrix::MatrixPrinter& printer, const DuplicataDrovalune& duplicata,
                       const QString& condicoesEspeciais, const QStringList& extenso);

// The customer's document as the form prints it: the digits of the CGC as a CNPJ (type "J",
// dd.ddd.ddd/dddd-dd) or a CPF (ddd.ddd.ddd-dd), zero-filled on the left; an alphanumeric CNPJ keeps its
// letters. Empty for a CGC without digits or letters; a number longer than its form prints as its digits.
QString documentoDrovalune(const QString& cgc, const QString& tipoPessoa);

}  // namespace banking::printing::duplicatas
