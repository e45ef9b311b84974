/*
 * Returns the fixed Portuguese texts that the remessa checks record as inconsistencies, each built
 * fresh on every call. Most take no arguments, and a few embed the value they complain about.
 * Three of them name modality 31 and one names modality 30.
 */
#include "remessa/messages.h"

namespace banking::remessa::mensagem {

QString modalidadeInvalida() {
  return QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
}

QString modalidadeLancamentoInvalida() {
  return QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
}

QString tipoServicoInvalido() {
  return QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!");
}

QString bancoFornecedor() {
  return QStringLiteral("Código banco fornecedor incorreto!");
}

QString agencia() {
  return QStringLiteral("Verifique a Agencia e dígito da Agência!");
}

QString agenciaConta() {
  return QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
}

QString agenciaContaSemDigito() {
  return QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
}

QString nossoNumero() {
  return QStringLiteral(
      "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

QString codigoRastreamento() {
  return QStringLiteral(
      "O campo \"Código de Rastreamento\" precisa ser preenchido para títulos com modalidade pagamento 30!");
}

QString carteira() {
  return QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

QString codigoBarras() {
  return QStringLiteral(
      "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
}

QString fatorVencimento() {
  return QStringLiteral(
      "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

QString numeroTitulo() {
  return QStringLiteral(
      "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
}

QString tituloLiquidado() {
  return QStringLiteral("Título já está liquidado!");
}

// The bank code is appended after the trailing space with no further formatting. For example,
// "033" ends the text with "Cadastro do Banco 033".
QString versaoDensidade(const QString& codigoBanco) {
  return QStringLiteral(
             "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
             "corretamente no Cadastro do Banco ") +
         codigoBanco;
}

// Matches the guard in percentualSimples, which writes nothing for a revenue of zero or below.
QString receitaBrutaZerada() {
  return QStringLiteral(
      "O campo \"Receita Bruta Acumulada\" precisa ser maior que zero para calcular o percentual do DARF "
      "Simples!");
}

QString valorNegativo() {
  return QStringLiteral("O pagamento tem valor negativo e não pode ser enviado ao banco!");
}

QString docExtinto() {
  return QStringLiteral(
      "Pagamento por DOC não é mais aceito pelos bancos (extinto em 29/02/2024): use TED ou PIX!");
}

// The number is inserted exactly as given, so "123" gives "CPF 123 está inválido!". cnpjInvalido
// works the same way.
QString cpfInvalido(const QString& numero) {
  return QStringLiteral("CPF ") + numero + QStringLiteral(" está inválido!");
}

QString cnpjInvalido(const QString& numero) {
  return QStringLiteral("CNPJ ") + numero + QStringLiteral(" está inválido!");
}

// The arg calls fill the placeholders in sequence: inicio fills %1, fim fills %2 and registro
// fills %3. For example, ("Segmento A", 74, 93) gives "O valor das posições 74 a 93 do registro
// "Segmento A" é maior que o campo!".
QString campoExcedido(const QString& registro, int inicio, int fim) {
  return QStringLiteral("O valor das posições %1 a %2 do registro \"%3\" é maior que o campo!")
      .arg(inicio)
      .arg(fim)
      .arg(registro);
}

}  // namespace banking::remessa::mensagem
