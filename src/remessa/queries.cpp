#include "remessa/queries.h"

namespace banking::remessa::sql {

namespace {

// The account number followed by all but the last character of its check digit when the digit has more
// than one character; the plain number otherwise.
QString contaComDigito(const QString& conta, const QString& digito) {
  // %2 occurs three times and the multi-argument arg fills every occurrence in one pass. With
  // account '12345' and digit '67', LENGTH is 2, so the result is '12345' || '6' = '123456'. With
  // digit '7' the result is '12345'. With a null digit, LENGTH is null, the WHEN is not true, and
  // the plain number is returned.
  return QStringLiteral("CASE WHEN LENGTH(%2) > 1 THEN %1 || SUBSTR(%2, 1, LENGTH(%2) - 1) ELSE %1 END")
      .arg(conta, digito);
}

// The other half of contaComDigito: it keeps only the check digit's last character. For account
// '12345' and digit '67' the pair of columns becomes '123456' and '7'. A one-character digit '7'
// gives '12345' and '7'.
QString ultimoCaractere(const QString& column) {
  return QStringLiteral("SUBSTR(%1, LENGTH(%1), 1)").arg(column);
}

// The payee's name, person type and document: the modality's, falling back to the supplier's for the banks
// whose modality screens leave them out.
QString favorecido(const QString& modalidade, const QString& fornecedor) {
  // Only modalities of bank codes 399, 341 and 1 fall back, and only when the modality's value is
  // null or blank after TRIM. For example, code 341 with a name of '  ' takes the supplier's name.
  // Any other code keeps the modality's value even when it is null. %1 is spliced twice, so the
  // modality expression appears twice in the statement.
  return QStringLiteral(
             "CASE WHEN M.CODIGO_BANCO_MODALIDADE IN (399, 341, 1) AND COALESCE(TRIM(%1), '') = '' THEN %2 "
             "ELSE %1 END")
      .arg(modalidade, fornecedor);
}

}  // namespace

// Lists the batches whose situation equals :situacao, of type 'E' only. DATA_PAGAMENTO_ARQUIVO is
// the payment date as eight digits, year then month then day.
QStringList pagamento() {
  // The company is left-joined, so a batch whose company code matches no EMPRESA row is still
  // listed, with a null RAZAO_SOCIAL_EMPRESA.
  return {
      QStringLiteral("SELECT /*PRG# 3613*/ V.*,"),
      QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
      QStringLiteral("       TO_CHAR(V.Data_Pagamento,'YYYYMMDD') DATA_PAGAMENTO_ARQUIVO"),
      QStringLiteral("  FROM ZELQA_FIN.V_Pagamento_Eletronico V"),
      QStringLiteral("  LEFT JOIN ZELQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA"),
      QStringLiteral(" WHERE (V.Situacao = :situacao)"),
      QStringLiteral("   AND (V.Tipo = 'E')"),
      // In key order until the user sorts by a column: without an order each engine lists in its own.
      QStringLiteral(" ORDER BY V.SEQUENCIAL_PAGAMENTO"),
  };
}

// One row per parameter record of the account bound to :sequencial_conta_corrente. The bank,
// account, agency and company are inner joins, so a parameter record missing any of them yields no
// row. The history, species and write-off type are left joins and may come back null. Worked
// Santander code: bank 33, agency '1234' and identification '987' give '033' || '01234' ||
// '000000000987', twenty characters. A null agency becomes '00000'.
QStringList parametro() {
  // The HSBC and BRASIL account columns come from the same expressions, so both names carry the
  // same values: account 12345 with digit '67' gives 123456 and 7 under each.
  // TIPO_INSCRICAO_EMPRESA is '02' only for person type 'J'; any other type, null included, gives
  // '01'. CEP '12345-678' loses its dash and splits into CEP '12345' and COMPLEMENTO_CEP '678'.
  return {
      QStringLiteral(
          "SELECT /*PRG# 3613*/ P.QUANTIDADE_APROVACAO, P.CODIGO_TIPO_BAIXA, P.SEQUENCIAL_CONTA_CORRENTE,"),
      QStringLiteral(
          "       P.CODIGO_ESPECIE_MOVIMENTO, P.CODIGO_HISTORICO_BANCARIO, P.DIRETORIO_ARQUIVO_REMESSA,"),
      QStringLiteral("       P.DIRETORIO_ARQUIVO_RETORNO, P.NUMERO_PAGAMENTO, P.SEQUENCIAL_PAGA_ELETRONICO,"),
      QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
      QStringLiteral("       B.CODIGO_BANCO, B.NOME BANCO,"),
      QStringLiteral(
          "       A.CODIGO_AGENCIA, A.DIGITO_AGENCIA, A.NOME AGENCIA, A.ENDERECO ENDERECO_AGENCIA,"),
      QStringLiteral("       C.NUMERO_CONTA, C.DIGITO_CONTA, C.NOME NOME_CONTA,"),
      QStringLiteral("       %1 NUMERO_CONTA_HSBC,")
          .arg(contaComDigito(QStringLiteral("C.NUMERO_CONTA"), QStringLiteral("C.DIGITO_CONTA"))),
      QStringLiteral("       %1 NUMERO_CONTA_BRASIL,")
          .arg(contaComDigito(QStringLiteral("C.NUMERO_CONTA"), QStringLiteral("C.DIGITO_CONTA"))),
      QStringLiteral("       %1 DIGITO_CONTA_HSBC,").arg(ultimoCaractere(QStringLiteral("C.DIGITO_CONTA"))),
      QStringLiteral("       %1 DIGITO_CONTA_BRASIL,").arg(ultimoCaractere(QStringLiteral("C.DIGITO_CONTA"))),
      QStringLiteral("       C.IDENTIFICACAO_EMPRESA, C.CONTA_COMPLEMENTAR, E.CGC CNPJ_EMPRESA,"),
      QStringLiteral("       C.CODIGO_CONVENIO_PAGFOR CODIGO_CONVENIO_PAGAMENTO,"),
      QStringLiteral("       CASE WHEN E.TIPO_PESSOA = 'J' THEN '02' ELSE '01' END TIPO_INSCRICAO_EMPRESA,"),
      QStringLiteral("       H.DESCRICAO HISTORICO, EM.TIPO_ESPECIE, TB.DESCRICAO DESCRICAO_BAIXA,"),
      QStringLiteral(
          "       COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '') ENDERECO, E.CIDADE, E.UF,"),
      QStringLiteral("       SUBSTR(REPLACE(E.CEP, '-', ''), 1, 5) CEP,"),
      QStringLiteral("       SUBSTR(REPLACE(E.CEP, '-', ''), 6, 4) COMPLEMENTO_CEP,"),
      // Santander's agreement code: bank (3), agency (5) and company identification (12), each zero-filled
      // to its own width before they are joined, so that every part keeps its place. An empty part is
      // zero-filled too (lpad of an empty text is null on one engine and blanks on another).
      QStringLiteral("       lpad(SUBSTR(CAST(B.CODIGO_BANCO AS VARCHAR(10)), 1, 3), 3, '0') ||"),
      QStringLiteral("       lpad(COALESCE(NULLIF(SUBSTR(A.CODIGO_AGENCIA, 1, 5), ''), '0'), 5, '0') ||"),
      QStringLiteral("       lpad(COALESCE(NULLIF(C.IDENTIFICACAO_EMPRESA, ''), '0'), 12, '0') "
                     "CODIGO_CONVENIO_SANTANDER,"),
      QStringLiteral("       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR, B.DENSIDADE_GRAVACAO_PAGFOR"),
      QStringLiteral("  FROM ZELQA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P"),
      QStringLiteral("  JOIN ZELQA_FIN.BANCO B ON B.CODIGO_BANCO = P.CODIGO_BANCO"),
      QStringLiteral(
          "  JOIN ZELQA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE"),
      QStringLiteral("  JOIN ZELQA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
      QStringLiteral("  JOIN ZELQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
      QStringLiteral("  LEFT JOIN ZELQA_FIN.HISTORICO_BANCARIO H"),
      QStringLiteral("    ON H.CODIGO_HISTORICO_BANCARIO = P.CODIGO_HISTORICO_BANCARIO"),
      QStringLiteral("  LEFT JOIN ZELQA_FIN.ESPECIE_MOVIMENTO EM"),
      QStringLiteral("    ON EM.CODIGO_ESPECIE_MOVIMENTO = P.CODIGO_ESPECIE_MOVIMENTO"),
      QStringLiteral("  LEFT JOIN ZELQA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
      QStringLiteral(" WHERE P.SEQUENCIAL_CONTA_CORRENTE = :sequencial_conta_corrente"),
  };
}

// Typed constants of the "T" branch.
const QString kZero = QStringLiteral("CAST(0 AS NUMERIC(15, 2))");
// kNullText and kZero fill the "T" branch's positions that have no value. They carry a type so
// that the union sees text or NUMERIC(15, 2) there, matching the "D" branch, rather than an
// untyped NULL or a bare integer.
const QString kNullText = QStringLiteral("CAST(NULL AS VARCHAR(100))");

// The outer select adds three columns to each union row. VALOR_MORA is days late times the daily
// mora when the days are positive, and 0 otherwise: 3 days at 1.50 gives 4.50. QTD_PAGAMENTOS and
// VALOR_TOTAL count and sum the whole batch's payable items and transfers, and the same figures
// repeat on every row. For three items of 100, 200 and 50 and one transfer of 25, every row shows
// 4 and 375. The statement has no ORDER BY of its own. ORDEM_MODALIDADE and ORDEM_FINALIDADE give
// the modality and purpose with null turned into an empty text.
QStringList arquivo() {
  // Serves CPF_FORNECEDOR in both branches. In the "T" branch, alias F is the company that owns
  // the destination account, not a supplier.
  const QString cpfFornecedor = QStringLiteral("documento_preenchido(F.CGC)");
  // Used only in the "D" branch. At that position the "T" branch puts F.CGC as it stands.
  const QString cpfFavorecido = QStringLiteral("documento_preenchido(M.CNPJ_FAVORECIDO)");
  // The digit is trimmed before contaComDigito and ultimoCaractere see it, so that padding does
  // not count as a character. Untrimmed, '7 ' has length 2 and would turn account 12345 into
  // '123457' with digit ' '. Trimmed, it stays '12345' and '7'.
  const QString digitoConta = QStringLiteral("TRIM(M.DIGITO_CONTA_CORRENTE)");
  // The union matches columns by position and takes its names from the "D" branch. A column added
  // to or moved in "D" therefore needs a value of the same type at the same place in "T", or the
  // columns shift. In "D", CODIGO_INDICE 1 becomes 9 while CODIGO_MOEDA keeps the raw index. The
  // due date is DDMMYYYY for modality bank 399 and YYYYMMDD otherwise. REMESSA_PIX is 1 for
  // modalities '45' and '47'. INFORMACAO_PIX pads the payee document to 14 digits and then adds
  // the ISPB and account type; an empty document adds nothing.
  return {
      QStringLiteral("SELECT /*PRG# 3613*/ V.*,"),
      QStringLiteral(
          "       CASE WHEN V.DIAS_ATRASO > 0 THEN V.DIAS_ATRASO * V.MORA_DIARIA ELSE 0 END VALOR_MORA,"),
      QStringLiteral("       (SELECT COUNT(*) FROM ZELQA_FIN.ITEM_PAGAMENTO_ELETRONICO I1"),
      QStringLiteral("         WHERE I1.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO) +"),
      QStringLiteral("       (SELECT COUNT(*) FROM ZELQA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA I2"),
      QStringLiteral("         WHERE I2.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO) QTD_PAGAMENTOS,"),
      QStringLiteral("       (SELECT COALESCE(SUM(M1.VALOR), 0) FROM ZELQA_FIN.ITEM_PAGAMENTO_ELETRONICO I1"),
      QStringLiteral("          JOIN ZELQA_FIN.TITULO_PAGAR_MODALIDADE M1"),
      QStringLiteral("            ON M1.ID_TITULO_PAGAR_MODALIDADE = I1.ID_TITULO_PAGAR_MODALIDADE"),
      QStringLiteral("         WHERE I1.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO) +"),
      QStringLiteral(
          "       (SELECT COALESCE(SUM(I2.VALOR), 0) FROM ZELQA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA I2"),
      QStringLiteral("         WHERE I2.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO) VALOR_TOTAL"),
      QStringLiteral("  FROM ("),
      // Branch "D": the batch's payable items.
      QStringLiteral("SELECT 'D' TIPO,"),
      QStringLiteral("       T.CODIGO_EMPRESA,"),
      QStringLiteral("       I.SEQUENCIAL_ITEM_PAGAMENTO,"),
      QStringLiteral("       T.SEQUENCIAL_TITULO_PAGAR,"),
      QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA, E.INSCRICAO_ESTADUAL "
                     "INSCRICAO_EMPRESA,"),
      QStringLiteral("       T.NUMERO_TITULO,"),
      QStringLiteral("       T.NUMERO_TITULO_BANCO,"),
      QStringLiteral("       T.DATA_EMISSAO DATA_EMISSAO_SEM_FORMATO,"),
      QStringLiteral("       TO_CHAR(T.DATA_EMISSAO, 'YYYYMMDD') DATA_EMISSAO,"),
      QStringLiteral("       T.DATA_VENCIMENTO DATA_VENCIMENTO_SEM_FORMATO,"),
      QStringLiteral(
          "       CASE WHEN M.CODIGO_BANCO_MODALIDADE = 399 THEN TO_CHAR(T.DATA_VENCIMENTO, 'DDMMYYYY')"),
      QStringLiteral("            ELSE TO_CHAR(T.DATA_VENCIMENTO, 'YYYYMMDD') END DATA_VENCIMENTO,"),
      QStringLiteral("       TO_CHAR(T.DATA_DESCONTO, 'YYYYMMDD') DATA_DESCONTO,"),
      QStringLiteral("       T.DATA_DESCONTO DATA_DESCONTO1,"),
      QStringLiteral("       T.DATA_VENCIMENTO_ORIGINAL,"),
      QStringLiteral(
          "       T.TIPO_DESCONTO, T.DESCONTO, T.DESCONTO_DIARIO, T.DESPESAS, T.ABATIMENTO, T.MULTA,"),
      QStringLiteral("       T.MORA_DIARIA, T.TAXA_BOLETO,"),
      QStringLiteral("       M.TIPO_DOCUMENTO, M.DIGITO_CODIGO_BARRA, M.DATA_VENCIMENTO_BOLETO, "
                     "M.DATA_PAGAMENTO_BOLETO,"),
      QStringLiteral("       CASE WHEN M.CODIGO_INDICE = 1 THEN 9 ELSE M.CODIGO_INDICE END CODIGO_INDICE,"),
      QStringLiteral("       M.CODIGO_INDICE CODIGO_MOEDA,"),
      QStringLiteral("       M.VALOR_DOCUMENTO,"),
      // Days late; a due date on a weekend counts from the Monday when the payment is made on that Monday.
      QStringLiteral("       CASE WHEN T.DATA_VENCIMENTO_ORIGINAL IS NULL THEN 0"),
      QStringLiteral("            ELSE dias_entre(T.DATA_VENCIMENTO_ORIGINAL, :DATA_PAGAMENTO) -"),
      QStringLiteral("                 CASE WHEN TO_CHAR(:DATA_PAGAMENTO, 'D') <> '2' THEN 0"),
      QStringLiteral("                      WHEN TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'D') = '7' THEN 2"),
      QStringLiteral("                      WHEN TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'D') = '1' THEN 1"),
      QStringLiteral("                      ELSE 0 END END DIAS_ATRASO,"),
      QStringLiteral("       M.CARTEIRA, M.NOSSO_NUMERO, M.FATOR_VENCIMENTO,"),
      QStringLiteral("       M.MODALIDADE_PAGAMENTO, M.DESCRICAO_MODALIDADE, M.CAMPO_LIVRE, M.INSTRUCAO,"),
      QStringLiteral("       CAST(M.FINALIDADE_DOC AS VARCHAR(10)) FINALIDADE_DOC,"),
      QStringLiteral("       M.TIPO_CONTA TIPO_CONTA_TITULO_PAGAR,"),
      QStringLiteral("       F.TIPO_PESSOA, F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,"),
      QStringLiteral("       F.BAIRRO BAIRRO_FORNECEDOR, F.CIDADE CIDADE_FORNECEDOR, F.CEP CEP_FORNECEDOR,"),
      QStringLiteral("       F.CGC CGC_FORNECEDOR, F.UF UF_FORNECEDOR,"),
      QStringLiteral("       COALESCE(F.ENDERECO, '') || ' ' || COALESCE(F.NUMERO, '') ENDERECO_FORNECEDOR,"),
      QStringLiteral("       %1 CPF_FORNECEDOR,").arg(cpfFornecedor),
      QStringLiteral("       CASE WHEN M.CODIGO_BANCO_MODALIDADE = 33 THEN M.TIPO_CONTA"),
      QStringLiteral("            WHEN M.TIPO_CONTA = 'CC' THEN '1'"),
      QStringLiteral("            WHEN M.TIPO_CONTA = 'PP' THEN '2'"),
      // Any other type as its number; a type that is no whole number (letters, a sign) has none, on every
      // engine (one engine would read a number off its first digits, another would fail the statement).
      QStringLiteral("            ELSE CAST(CAST(CASE WHEN LENGTH(TRIM(M.TIPO_CONTA)) BETWEEN 1 AND 9"),
      QStringLiteral("                                 AND so_numero(M.TIPO_CONTA) = TRIM(M.TIPO_CONTA)"),
      QStringLiteral(
          "                                THEN TRIM(M.TIPO_CONTA) END AS INTEGER) AS VARCHAR(10))"),
      QStringLiteral("       END TIPO_CONTA,"),
      QStringLiteral("       M.CODIGO_BANCO_FORNECEDOR,"),
      QStringLiteral("       CAST(M.CODIGO_AGENCIA_FORNECEDOR AS VARCHAR(10)) CODIGO_AGENCIA_FORNECEDOR,"),
      QStringLiteral("       M.DIGITO_AGENCIA_FORNECEDOR, M.CONTA_CORRENTE, M.DIGITO_CONTA_CORRENTE,"),
      QStringLiteral("       CAST(%1 AS VARCHAR(30)) CONTA_CORRENTE_HSBC,")
          .arg(contaComDigito(QStringLiteral("M.CONTA_CORRENTE"), digitoConta)),
      QStringLiteral("       CAST(%1 AS VARCHAR(3)) DIGITO_CONTA_CORRENTE_HSBC,")
          .arg(ultimoCaractere(digitoConta)),
      QStringLiteral("       CAST(%1 AS VARCHAR(100)) RAZAO_SOCIAL_FAVORECIDO,")
          .arg(favorecido(QStringLiteral("M.RAZAO_SOCIAL_FAVORECIDO"), QStringLiteral("F.RAZAO_SOCIAL"))),
      QStringLiteral("       CAST(%1 AS VARCHAR(1)) TIPO_PESSOA_FAVORECIDO,")
          .arg(favorecido(QStringLiteral("M.TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F.TIPO_PESSOA"))),
      QStringLiteral("       CAST(%1 AS VARCHAR(20)) CNPJ_FAVORECIDO,")
          .arg(favorecido(QStringLiteral("TRIM(M.CNPJ_FAVORECIDO)"), QStringLiteral("F.CGC"))),
      QStringLiteral("       CAST(%1 AS VARCHAR(20)) CPF_FAVORECIDO,").arg(cpfFavorecido),
      QStringLiteral("       TO_CHAR(M.HORA_CONSULTA_SALDO, 'HH24MI') HORA_CONSULTA_SALDO,"),
      QStringLiteral("       M.VALOR VALOR_BRUTO,"),
      QStringLiteral("       M.CODIGO_COMPENSACAO,"),
      QStringLiteral("       PP.CODIGO_PARAMETRO_PAG_INSS,"),
      QStringLiteral(
          "       M.TIPO_CONTRIBUINTE, M.ID_CONTRIBUINTE, M.NOME_CONTRIBUINTE, M.CODIGO_RECEITA_TRIBUTO,"),
      QStringLiteral("       M.NUMERO_REFERENCIA_TRIBUTO, M.CODIGO_DIVIDA_ATIVA, M.INSCRICAO_ESTADUAL "
                     "INSCRICAO_ESTADUAL_TRIBUTO,"),
      QStringLiteral("       M.NUMERO_PARCELA_NOTIFICACAO, M.EXERCICIO, M.RENAVAM, M.NOVO_RENAVAM, "
                     "M.UNIDADE_FEDERATIVA,"),
      QStringLiteral("       M.CODIGO_MUNICIPIO, M.PLACA, M.VALOR_RECEITA_BRUTA_ACUMULADA, M.PAGAMENTO_FGTS, "
                     "M.ID_FGTS,"),
      QStringLiteral("       M.NUMERO_LACRE_CONECT_SOCIAL, M.DIGITO_LACRE_CONECT_SOCIAL,"),
      QStringLiteral("       BF.NOME NOME_BANCO_FORNECEDOR, BF.CODIGO_ISPB,"),
      QStringLiteral("       M.CODIGO_FILIAL,"),
      QStringLiteral("       F.EMAIL EMAIL_FORNECEDOR, F.TELEFONE FONE_FORNECEDOR,"),
      QStringLiteral("       M.LINHA_DIGITAVEL_BOLETO, M.CODIGO_BARRA_BOLETO,"),
      QStringLiteral("       M.VALOR_HONORARIO, M.VALOR_OUTRAS_ENTIDADES,"),
      QStringLiteral("       T.VALOR VALOR_NOMINAL_TITULO,"),
      QStringLiteral("       T.ORIGEM,"),
      QStringLiteral(
          "       M.CODIGO_RASTREAMENTO, M.CODIGO_MOTIVO_ALEGACAO, M.RECONHECIMENTO_DIVIDA, M.MOEDA,"),
      QStringLiteral("       M.RAZAO_SOCIAL_PAGADOR, M.TIPO_PESSOA_PAGADOR, M.CNPJ_CPF_PAGADOR,"),
      QStringLiteral("       M.RAZAO_SOCIAL_SACADOR, M.TIPO_PESSOA_SACADOR, M.CNPJ_CPF_SACADOR,"),
      QStringLiteral("       M.TIPO_CHAVE, M.CHAVE_PIX, M.PIX_QRCODE,"),
      QStringLiteral("       CAST(CASE WHEN M.MODALIDADE_PAGAMENTO IN ('45', '47') THEN 1 ELSE 0 END AS "
                     "INTEGER) REMESSA_PIX,"),
      QStringLiteral("       COALESCE(lpad(NULLIF(so_documento(M.CNPJ_FAVORECIDO), ''), 14, '0'), '') || "
                     "COALESCE(BF.CODIGO_ISPB, '') ||"),
      QStringLiteral("       COALESCE(M.TIPO_CONTA, '') INFORMACAO_PIX,"),
      QStringLiteral("       M.COMP_TIPO_SERVICO,"),
      QStringLiteral("       :DATA_PAGAMENTO DATA_PAGAMENTO_SEM_FORMATO,"),
      QStringLiteral("       T.OBSERVACAO_PAGFOR,"),
      QStringLiteral("       M.INDICATIVO_FORMA_PAGAMENTO,"),
      QStringLiteral("       COALESCE(M.MODALIDADE_PAGAMENTO, '') ORDEM_MODALIDADE,"),
      QStringLiteral("       COALESCE(CAST(M.FINALIDADE_DOC AS VARCHAR(10)), '') ORDEM_FINALIDADE"),
      QStringLiteral("  FROM ZELQA_FIN.ITEM_PAGAMENTO_ELETRONICO I"),
      QStringLiteral(
          "  JOIN ZELQA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"),
      QStringLiteral("  JOIN ZELQA_FIN.TITULO_PAGAR_MODALIDADE M"),
      QStringLiteral("    ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"),
      QStringLiteral("  JOIN ZELQA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
      QStringLiteral("  JOIN ZELQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
      QStringLiteral("  LEFT JOIN ZELQA_RH.PARAMETRO_PAGAMENTO_INSS PP"),
      QStringLiteral("    ON PP.CODIGO_PARAMETRO_PAG_INSS = M.CODIGO_PARAMETRO_PAG_INSS"),
      QStringLiteral("  LEFT JOIN ZELQA_FIN.BANCO BF ON BF.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR"),
      QStringLiteral(" WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"),
      QStringLiteral("UNION ALL"),
      // Branch "T": the batch's transfers between the company's own accounts. Each constant has the type of
      // the "D" column it stands for, so that both branches agree column by column.
      QStringLiteral("SELECT 'T' TIPO,"),
      QStringLiteral("       E.CODIGO_EMPRESA,"),
      QStringLiteral("       I.ID_ITEM_PAGAMENTO_TRANSF,"),
      QStringLiteral("       CAST(0 AS INTEGER),"),
      QStringLiteral("       E.RAZAO_SOCIAL, E.CGC, E.INSCRICAO_ESTADUAL,"),
      QStringLiteral("       CAST(COALESCE(SUBSTR(I.DOCUMENTO, 1, 35), '') || '/' || COALESCE(I.COMPLEMENTO, "
                     "'') AS VARCHAR(80)),"),
      QStringLiteral("       I.DOCUMENTO,"),
      QStringLiteral("       CAST(NULL AS DATE),"),
      QStringLiteral("       '00000000',"),
      QStringLiteral("       P.DATA_PAGAMENTO,"),
      QStringLiteral("       TO_CHAR(P.DATA_PAGAMENTO, 'YYYYMMDD'),"),
      QStringLiteral("       '00000000',"),
      QStringLiteral("       CAST(NULL AS DATE),"),
      QStringLiteral("       P.DATA_PAGAMENTO,"),
      QStringLiteral("       CAST('P' AS VARCHAR(1)), %1, %1, %1, %1, %1,").arg(kZero),
      QStringLiteral("       %1, %1,").arg(kZero),
      QStringLiteral(
          "       CAST('01' AS VARCHAR(2)), CAST(0 AS INTEGER), CAST(NULL AS DATE), CAST(NULL AS DATE),"),
      QStringLiteral("       9,"),
      QStringLiteral("       CAST(9 AS INTEGER),"),
      QStringLiteral("       I.VALOR,"),
      QStringLiteral("       0,"),
      QStringLiteral("       CAST('0' AS VARCHAR(5)), %1, CAST(0 AS INTEGER),").arg(kNullText),
      QStringLiteral("       I.MODALIDADE_PAGAMENTO, CAST(' ' AS VARCHAR(60)), I.TIPO_DOC, %1,")
          .arg(kNullText),
      QStringLiteral("       CAST(I.FINALIDADE_DOC AS VARCHAR(10)),"),
      QStringLiteral("       I.TIPO_CONTA,"),
      QStringLiteral("       F.TIPO_PESSOA, F.CODIGO_EMPRESA, F.RAZAO_SOCIAL,"),
      QStringLiteral("       F.BAIRRO, F.CIDADE, F.CEP,"),
      QStringLiteral("       F.CGC, F.UF,"),
      QStringLiteral("       COALESCE(F.ENDERECO, '') || ' ' || COALESCE(F.NUMERO, ''),"),
      QStringLiteral("       %1,").arg(cpfFornecedor),
      QStringLiteral("       '1',"),
      QStringLiteral("       A.CODIGO_BANCO,"),
      QStringLiteral("       A.CODIGO_AGENCIA,"),
      QStringLiteral("       A.DIGITO_AGENCIA, C.NUMERO_CONTA, C.DIGITO_CONTA,"),
      QStringLiteral("       C.NUMERO_CONTA,"),
      QStringLiteral("       C.DIGITO_CONTA,"),
      QStringLiteral("       F.RAZAO_SOCIAL,"),
      QStringLiteral("       F.TIPO_PESSOA,"),
      QStringLiteral("       F.CGC,"),
      QStringLiteral("       F.CGC,"),
      QStringLiteral("       NULL,"),
      QStringLiteral("       I.VALOR,"),
      QStringLiteral("       CAST('' AS VARCHAR(3)),"),
      QStringLiteral("       CAST(0 AS INTEGER),"),
      QStringLiteral("       %1, %1, %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1, %1, %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1, CAST(NULL AS NUMERIC(15, 2)), CAST(NULL AS INTEGER), %1,")
          .arg(kNullText),
      QStringLiteral("       %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1,").arg(kNullText),
      QStringLiteral("       %1,").arg(kNullText),
      QStringLiteral("       %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1,").arg(kZero),
      QStringLiteral("       I.VALOR,"),
      QStringLiteral("       CAST('X' AS VARCHAR(5)),"),
      QStringLiteral("       %1, %1, %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1, %1,").arg(kNullText),
      QStringLiteral("       %1, %1, %1,").arg(kNullText),
      QStringLiteral("       P.REMESSA_PIX,"),
      QStringLiteral("       NULL,"),
      QStringLiteral("       %1,").arg(kNullText),
      QStringLiteral("       :DATA_PAGAMENTO,"),
      QStringLiteral("       CAST('' AS VARCHAR(200)),"),
      QStringLiteral("       CAST('1' AS VARCHAR(2)),"),
      QStringLiteral("       COALESCE(I.MODALIDADE_PAGAMENTO, ''),"),
      QStringLiteral("       COALESCE(CAST(I.FINALIDADE_DOC AS VARCHAR(10)), '')"),
      QStringLiteral("  FROM ZELQA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA I"),
      QStringLiteral(
          "  JOIN ZELQA_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"),
      QStringLiteral("  JOIN ZELQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
      QStringLiteral(
          "  JOIN ZELQA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = I.SEQUENCIAL_CONTA_DESTINO"),
      QStringLiteral("  JOIN ZELQA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
      QStringLiteral("  JOIN ZELQA_FIS.EMPRESA F ON F.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
      QStringLiteral(" WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"),
      QStringLiteral("       ) V"),
  };
}

// Each distinct pair of purpose and modality from the batch's payable items and transfers is one
// lote. UNION drops duplicate pairs, and pairs whose purpose is null or empty are left out.
// ROW_NUMBER and COUNT run after the WHERE, so the numbering and QTDE_LOTES count only the kept
// pairs. For example, pairs ('41', '1'), ('41', '1'), ('03', '5') and ('43', null) give lote 1 for
// '03' and lote 2 for '41', with QTDE_LOTES 2 on both rows.
QStringList lote() {
  // The purpose is cast to text in both branches so that UNION compares like with like. As a
  // result, the lotes are numbered in text order: purpose '10' sorts before '9' within the same
  // modality.
  return {
      QStringLiteral("SELECT /*PRG# 3613*/ L.FINALIDADE_DOC, L.MODALIDADE_PAGAMENTO,"),
      QStringLiteral(
          "       ROW_NUMBER() OVER (ORDER BY L.MODALIDADE_PAGAMENTO, L.FINALIDADE_DOC) NUMERO_LOTE,"),
      QStringLiteral("       COUNT(*) OVER () QTDE_LOTES"),
      QStringLiteral(
          "  FROM (SELECT CAST(M.FINALIDADE_DOC AS VARCHAR(10)) FINALIDADE_DOC, M.MODALIDADE_PAGAMENTO"),
      QStringLiteral("          FROM ZELQA_FIN.ITEM_PAGAMENTO_ELETRONICO I"),
      QStringLiteral("          JOIN ZELQA_FIN.TITULO_PAGAR_MODALIDADE M"),
      QStringLiteral("            ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"),
      QStringLiteral("         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"),
      QStringLiteral("        UNION"),
      QStringLiteral("        SELECT CAST(I.FINALIDADE_DOC AS VARCHAR(10)), I.MODALIDADE_PAGAMENTO"),
      QStringLiteral("          FROM ZELQA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA I"),
      QStringLiteral("         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO) L"),
      QStringLiteral(" WHERE L.FINALIDADE_DOC IS NOT NULL AND L.FINALIDADE_DOC <> ''"),
      QStringLiteral(" ORDER BY NUMERO_LOTE"),
  };
}

// The day's next file number: the highest pair of final digits among the file names of batches
// paid on the day, plus one, or 0 when there are none. Names ending in '05' and '12' give 13. A
// name ending in 'A5' is skipped, because both of its last two characters must be digits before
// the cast.
QStringList remessa() {
  // The half-open range from :data up to :data_seguinte takes in payment dates with any time of
  // day, provided the caller binds the following day as the upper bound.
  return {
      QStringLiteral("select /*PRG# 3613*/"),
      QStringLiteral("       coalesce(max(cast(substr(nome_arquivo, length(nome_arquivo) - 1, 2) as "
                     "integer)) + 1, 0) remessa"),
      QStringLiteral("  from zelqa_fin.pagamento_eletronico"),
      QStringLiteral(" where data_pagamento >= :data and data_pagamento < :data_seguinte"),
      QStringLiteral("   and length(nome_arquivo) >= 2"),
      QStringLiteral("   and substr(nome_arquivo, length(nome_arquivo) - 1, 1) between '0' and '9'"),
      QStringLiteral("   and substr(nome_arquivo, length(nome_arquivo), 1) between '0' and '9'"),
  };
}

// The bank's remessa setting, trimmed. An unknown :codigo_banco yields no row.
QStringList banco() {
  return {
      QStringLiteral("SELECT TRIM(REMESSA_PAGAMENTO_ELETRONICO) REMESSA_PAGAMENTO_ELETRONICO"),
      QStringLiteral("  FROM zelqa_fin.banco"),
      QStringLiteral(" WHERE codigo_banco = :codigo_banco"),
  };
}

// The log lines of one session. The payable is left-joined, so lines without a payable, or whose
// payable is gone, still appear with a null NUMERO_TITULO. The supplier is reached through the
// payable, so those lines have a null RAZAO_SOCIAL as well.
QStringList relatorioLog() {
  return {
      QStringLiteral("SELECT L.*,"),
      QStringLiteral("              P.NUMERO_TITULO,"),
      QStringLiteral("              F.RAZAO_SOCIAL"),
      QStringLiteral("FROM  ZELQA_FIN.LOG_REMESSA_PAGFOR L"),
      QStringLiteral("      LEFT JOIN ZELQA_FIN.TITULO_PAGAR P ON L.SEQUENCIAL_TITULO_PAGAR = "
                     "P.SEQUENCIAL_TITULO_PAGAR"),
      QStringLiteral("      LEFT JOIN ZELQA_MAT.FORNECEDOR F ON P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR"),
      QStringLiteral("WHERE L.SESSAO = :sessao"),
  };
}

}  // namespace banking::remessa::sql
