#pragma once

#include <QStringList>

// The statements of the send screen's queries, in the portable SQL every engine runs unchanged.
namespace banking::remessa::sql {

// Q_Pagamento: the electronic batches in one state (:situacao "A" approved, "E" sent), with the paying
// company's name and the payment date as YYYYMMDD (DATA_PAGAMENTO_ARQUIVO).
QStringList pagamento();

// Q_Parametro: the payment parameters of an account (:sequencial_conta_corrente) with its bank, agency,
// company and the codes of the settlement.
QStringList parametro();

// Q_Arquivo: the payment rows of a batch (:SEQUENCIAL_PAGAMENTO, :DATA_PAGAMENTO): payable items ("D") and
// transfers between own accounts ("T"), with every column any layout reads, plus VALOR_MORA,
// QTD_PAGAMENTOS and VALOR_TOTAL of the whole batch. The text ends with ") V" so that a generator can append
// conditions on V.
QStringList arquivo();

// Q_Lote: the distinct pairs (FINALIDADE_DOC, MODALIDADE_PAGAMENTO) of a batch (:SEQUENCIAL_PAGAMENTO)
// with a purpose code, numbered from 1 (NUMERO_LOTE), and how many there are (QTDE_LOTES).
QStringList lote();

// Q_Remessa: the next file counter of a payment date (:data, :data_seguinte = the day after): one more
// than the largest number in the last two characters of the stored file names of that date, counting only
// names that end in two digits; 0 when there is none.
QStringList remessa();

// Q_Banco: the generator's export name of a bank (:codigo_banco).
QStringList banco();

// Q_Relatorio of the log report: the log lines with the payable's number and the supplier's name.
QStringList relatorioLog();

}  // namespace banking::remessa::sql
