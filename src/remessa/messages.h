#pragma once

#include <QString>

// The remessa log messages that several layouts share (each layout states when it logs them).
namespace banking::remessa::mensagem {

// The payment modality is blank, or the layout writes no record for it.
QString modalidadeInvalida();
// The payable's modality ("lançamento") is blank.
QString modalidadeLancamentoInvalida();
// The payment has no service type (FINALIDADE_DOC), so it belongs to no lote.
QString tipoServicoInvalido();
// The payee's bank code is blank.
QString bancoFornecedor();
// The payee's agency or agency digit is blank.
QString agencia();
// The payee's agency, agency digit, account or account digit is blank.
QString agenciaConta();
// The payee's agency, account or account digit is blank (a DOC or TED, which needs no agency digit).
QString agenciaContaSemDigito();
// A Bradesco boleto without its "nosso número".
QString nossoNumero();
// A tracked bill (DDA) without its tracking code: its return could never be matched.
QString codigoRastreamento();
// A Bradesco boleto without its wallet.
QString carteira();
// The boleto's barcode data is incomplete.
QString codigoBarras();
// A boleto without its due-date factor.
QString fatorVencimento();
// Modality 01 with document type 01 or 03 and a title number that is not a number.
QString numeroTitulo();
// The payable was settled already.
QString tituloLiquidado();
// The bank's layout version or recording density is missing (followed by the bank's code).
QString versaoDensidade(const QString& codigoBanco);
// A percentage over a zero or missing base (the gross revenue of a DARF Simples).
QString receitaBrutaZerada();
// An amount that the file would carry as a negative number.
QString valorNegativo();
// A payment the layout would send as a DOC: Brazilian banks stopped DOC (and TEC) transfers on 29/02/2024,
// so the bank would refuse it days after the clerk believes the supplier paid.
QString docExtinto();
// The supplier's CPF or CNPJ is not valid.
QString cpfInvalido(const QString& numero);
QString cnpjInvalido(const QString& numero);
// A value longer than its field (positions `inicio` to `fim` of the record `registro`): padding never cuts,
// so the record would be longer than the bank reads it.
QString campoExcedido(const QString& registro, int inicio, int fim);

}  // namespace banking::remessa::mensagem
