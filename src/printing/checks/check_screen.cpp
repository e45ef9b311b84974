/*
 * Runs the check-printing screen over a batch table of its own. The constructor creates that table
 * and loads every unnumbered check ('CHE' movements with document '-'). The exit handlers of bank,
 * agency and account fill the names, the keys seqAgencia_ and seq_conta and a proposed first
 * number, and lote reads the batch rows of seq_conta. B_PrintClick prints the faces of selecao on
 * RDprint1, then numbers the movements, takes their rows out of the batch and records them in
 * impressos, which the versos, copies and issued-checks report use afterwards. The destructor
 * drops the table.
 */
#include "printing/checks/check_screen.h"

#include <algorithm>
#include <atomic>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "frame/lookup_dialog.h"
#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/matrix/queue_output.h"
#include "platform/matrix/spool_folder.h"
#include "platform/settings.h"
#include "platform/text/cp1252_file.h"
#include "platform/text/number_format.h"
#include "printing/checks/check_copy.h"
#include "printing/checks/check_dialogs.h"
#include "printing/checks/check_face.h"
#include "printing/checks/check_numbers.h"
#include "printing/checks/check_verso.h"
#include "printing/checks/issued_checks_report.h"
#include "printing/checks/receipt_dialog.h"

namespace banking::printing::checks {

using text::Decimal;

namespace {

constexpr int kTamanhoNominal = 40;

// Every screen gets a batch table of its own name; the number comes from this counter, never from input.
QString novaTabela() {
  // The static counter makes each screen's table name unique within the process: the first screen
  // gets work_cheque_1 and the next work_cheque_2. It is atomic, so two screens built at once
  // cannot share a number.
  static std::atomic<int> contador{0};
  return QStringLiteral("work_cheque_%1").arg(++contador);
}

// Works on a copy, so callers can pass impressos and keep it as it is.
QList<ChequeImpresso> emOrdemDeNumero(QList<ChequeImpresso> cheques) {
  std::sort(cheques.begin(), cheques.end(),
            [](const ChequeImpresso& a, const ChequeImpresso& b) { return a.numero < b.numero; });
  return cheques;
}

}  // namespace

// criarLote must run here, before any handler, because every batch query names tabela_. The copy
// queue comes from the fila_copia_cheque setting, and an empty one means the copies are only
// written to a file.
TF_Impressao_Cheque_Feldora::TF_Impressao_Cheque_Feldora(frame::TDataModule_Library& dm, ui::Ui& ui)
    : RDprint1(ui), dm_(dm), ui_(ui), tabela_(novaTabela()) {
  RDprint1.title = Caption;
  filaCopia = setting(QStringLiteral("fila_copia_cheque"));
  criarLote();
}

TF_Impressao_Cheque_Feldora::~TF_Impressao_Cheque_Feldora() {
  try {
    // An exception let out of a destructor would end the program through std::terminate, since
    // destructors are noexcept unless declared otherwise.
    db::Query drop(dm_.Database1, {QStringLiteral("DROP TABLE ") + tabela_});
    drop.execute();
  } catch (const std::exception&) {
    // The connection may already be gone; a temporary table goes with it.
  }
}

void TF_Impressao_Cheque_Feldora::criarLote() {
  db::Database& db = dm_.Database1;
  db::Query create(db,
                   {QStringLiteral("CREATE TEMP TABLE ") + tabela_,
                    QStringLiteral("( documento VARCHAR(10) NOT NULL, nominal VARCHAR(40), valor "
                                   "NUMERIC(12,2) NOT NULL,"),
                    QStringLiteral("  imprime INTEGER, recibo INTEGER, sequencial_movimento_bancario INTEGER "
                                   "NOT NULL, sequencial_conta_corrente INTEGER NOT NULL, DATA DATE )")});
  create.execute();
  // The index is named after the table, so each screen's index name is unique too.
  db::Query index(db, {QStringLiteral("CREATE INDEX ak_%1_documento ON %1 (documento)").arg(tabela_)});
  index.execute();
  // The unnumbered checks of every account are loaded once, with imprime = 1 and recibo taken from
  // the movement's imprime_recibo. lote narrows them to seq_conta, so changing the account needs
  // no reload.
  db::Query load(db,
                 {QStringLiteral("INSERT INTO %1 (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,"
                                 "DOCUMENTO,NOMINAL,VALOR,IMPRIME,RECIBO,DATA)")
                      .arg(tabela_),
                  QStringLiteral("SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,"
                                 "nominal,valor,1,imprime_recibo,data"),
                  QStringLiteral("FROM zelqa_fin.movimento_bancario"),
                  QStringLiteral("WHERE (codigo_especie_movimento = 'CHE' and documento = '-' )")});
  load.execute();
}

bool TF_Impressao_Cheque_Feldora::OmbrexSpinEdit1Exit() {
  // The range is reset before anything else, even for bank 0. A start of 0 is what lets
  // OmbrexSpinEdit2Exit propose the next number of the new account, and 999999 leaves the end
  // open.
  OmbrexSpinEdit3 = 0;
  OmbrexSpinEdit4 = 999999;
  // Bank 0 means no bank and is accepted without a lookup.
  if (OmbrexSpinEdit1 == 0) return true;
  db::Query q(dm_.Database1, {QStringLiteral("SELECT nome, codigo_banco, sequencial_conta_corrente FROM "
                                             "Zelqa_Fin.Banco"),
                              QStringLiteral("WHERE  codigo_banco = :banco")});
  q.bind(QStringLiteral("banco"), OmbrexSpinEdit1);
  q.open();
  if (q.eof()) {
    ui_.error(QStringLiteral("Banco Inexistente !"));
    return false;
  }
  Edit2 = q.text(QStringLiteral("nome"));
  // Agency, account and their keys are cleared so nothing of the previous bank stays; a bank
  // without a default account stops here with them empty.
  Edit1.clear();
  Edit3.clear();
  OmbrexSpinEdit2.clear();
  Edit4.clear();
  seqAgencia_ = 0;
  seq_conta = 0;
  if (q.isNull(QStringLiteral("sequencial_conta_corrente"))) return true;
  db::Query padrao(
      dm_.Database1,
      {QStringLiteral("SELECT conta_corrente.numero_conta NUMERO_CONTA, Agencia.Codigo_Agencia "
                      "CODIGO_AGENCIA FROM Zelqa_Fin.Conta_Corrente, Zelqa_Fin.Agencia"),
       QStringLiteral("WHERE (Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia)"),
       QStringLiteral("  AND (Conta_Corrente.Sequencial_Conta_Corrente = :sequencial_conta_corrente)")});
  padrao.bind(QStringLiteral("sequencial_conta_corrente"),
              q.value(QStringLiteral("sequencial_conta_corrente")));
  padrao.open();
  if (padrao.eof()) return true;
  // The default agency and account go through the same exit handlers as typed ones. The agency
  // goes first because the account lookup is keyed on seqAgencia_.
  Edit1 = padrao.text(QStringLiteral("CODIGO_AGENCIA"));
  if (!Edit1Exit()) return false;
  OmbrexSpinEdit2 = padrao.text(QStringLiteral("NUMERO_CONTA"));
  return OmbrexSpinEdit2Exit();
}

bool TF_Impressao_Cheque_Feldora::Edit1Exit() {
  // Cleared first, so an empty or unknown agency leaves seqAgencia_ at 0 for the account lookup.
  seqAgencia_ = 0;
  if (Edit1.trimmed().isEmpty()) return true;
  db::Query q(dm_.Database1, {QStringLiteral("SELECT Nome, sequencial_agencia FROM ZELQA_Fin.Agencia "),
                              QStringLiteral("WHERE Agencia.Codigo_Banco = :bank  AND "),
                              QStringLiteral("Agencia.Codigo_Agencia = :ag ")});
  q.bind(QStringLiteral("bank"), OmbrexSpinEdit1);
  // The agency is looked up within the chosen bank, by its trimmed code.
  q.bind(QStringLiteral("ag"), Edit1.trimmed());
  q.open();
  if (q.eof()) {
    ui_.error(QStringLiteral("Agência Inexistente !"));
    return false;
  }
  seqAgencia_ = q.integer(QStringLiteral("sequencial_agencia"));
  Edit3 = q.text(QStringLiteral("Nome"));
  return true;
}

bool TF_Impressao_Cheque_Feldora::OmbrexSpinEdit2Exit() {
  // Cleared first, so an empty account, "0" or an unknown account leaves seq_conta at 0.
  seq_conta = 0;
  if (OmbrexSpinEdit2.trimmed().isEmpty() || OmbrexSpinEdit2.trimmed() == QStringLiteral("0")) return true;
  db::Query q(dm_.Database1,
              {QStringLiteral("SELECT nome, sequencial_conta_corrente FROM Zelqa_Fin.Conta_Corrente"),
               QStringLiteral("WHERE  sequencial_agencia = :agencia"),
               QStringLiteral("AND    numero_conta = :conta")});
  q.bind(QStringLiteral("agencia"), seqAgencia_);
  q.bind(QStringLiteral("conta"), OmbrexSpinEdit2.trimmed());
  q.open();
  if (q.eof()) {
    ui_.error(QStringLiteral("Conta Inexistente !"));
    return false;
  }
  Edit4 = q.text(QStringLiteral("nome"));
  seq_conta = q.integer(QStringLiteral("sequencial_conta_corrente"));
  // A start number already set, whether typed or proposed before, is kept; only 0 gets the next
  // number of the account.
  if (OmbrexSpinEdit3 == 0) OmbrexSpinEdit3 = proximoNumero(seq_conta);
  return true;
}

qint64 TF_Impressao_Cheque_Feldora::proximoNumero(qint64 conta) {
  // The numbers are compared as numbers, in C++: a text maximum would put "999" above "1000", and the
  // engines share no portable test for "all digits".
  db::Query q(dm_.Database1, {QStringLiteral("select documento from zelqa_fin.movimento_bancario "),
                              QStringLiteral("where sequencial_conta_corrente = :sequencial "),
                              QStringLiteral("  and codigo_especie_movimento = 'CHE' "),
                              QStringLiteral("  and documento <> '-' ")});
  // '-' marks the unnumbered checks and is left out here. Other non-numeric documents are left out
  // by proximoNumeroCheque, so {"999", "1000", "12A"} gives 1001.
  q.bind(QStringLiteral("sequencial"), conta);
  q.open();
  QStringList documentos;
  for (; !q.eof(); q.next()) documentos << q.text(QStringLiteral("documento"));
  return proximoNumeroCheque(documentos);
}

void TF_Impressao_Cheque_Feldora::b_contaClick() {
  frame::TF_PesquisaGlobal& pesquisa = frame::pesquisaGlobal();
  pesquisa.Query.close();
  pesquisa.Query.setSql(
      {QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome do Banco\" FROM ZELQA_FIN.BANCO"),
       QStringLiteral(" WHERE UPPER(NOME) like :wordsearch ")});
  pesquisa.ResultField = 1;
  pesquisa.WordSearch = true;
  const QVariant result = pesquisa.Open(ui_);
  // A null result means nothing was chosen and leaves the fields as they were. A choice runs the
  // exit handler, which shows its own errors.
  if (result.isNull()) return;
  OmbrexSpinEdit1 = result.toInt();
  OmbrexSpinEdit1Exit();
}

void TF_Impressao_Cheque_Feldora::SpeedButton3Click() {
  frame::TF_PesquisaGlobal& pesquisa = frame::pesquisaGlobal();
  pesquisa.Query.close();
  pesquisa.Query.setSql(
      {QStringLiteral("SELECT Codigo_Agencia \"Código\", Nome \"Nome\" FROM Zelqa_Fin.Agencia"),
       QStringLiteral("WHERE (Codigo_Banco = :banco) AND UPPER(Nome) LIKE :WordSearch ORDER BY "
                      "Codigo_Agencia")});
  // The agency list is limited to the chosen bank.
  pesquisa.Query.bind(QStringLiteral("banco"), OmbrexSpinEdit1);
  pesquisa.ResultField = 1;
  pesquisa.WordSearch = true;
  const QVariant result = pesquisa.Open(ui_);
  if (result.isNull()) return;
  Edit1 = result.toString();
  Edit1Exit();
}

void TF_Impressao_Cheque_Feldora::SpeedButton4Click() {
  frame::TF_PesquisaGlobal& pesquisa = frame::pesquisaGlobal();
  pesquisa.Query.close();
  pesquisa.Query.setSql(
      {QStringLiteral("SELECT Numero_Conta \"Nro. da Conta\", Nome \"Nome\" FROM "
                      "Zelqa_Fin.Conta_Corrente"),
       QStringLiteral("  WHERE (Sequencial_Agencia = :agencia AND  Codigo_Empresa = :empresa) AND "
                      "UPPER(Nome) LIKE :WordSearch ORDER BY Numero_Conta")});
  // The account list is limited to the agency and to the current company.
  pesquisa.Query.bind(QStringLiteral("agencia"), seqAgencia_);
  pesquisa.Query.bind(QStringLiteral("empresa"), dm_.Empresa_Atual());
  pesquisa.ResultField = 1;
  pesquisa.WordSearch = true;
  const QVariant result = pesquisa.Open(ui_);
  if (result.isNull()) return;
  OmbrexSpinEdit2 = result.toString();
  OmbrexSpinEdit2Exit();
}

void TF_Impressao_Cheque_Feldora::b_executaClick() {
  // Re-runs the account lookup, which also proposes the next number when the start is 0.
  OmbrexSpinEdit2Exit();
}

QList<LinhaLote> TF_Impressao_Cheque_Feldora::lote() const {
  // Only rows still to print (imprime = 1) of the chosen account are read. documento orders as
  // text, so "1000" comes before "999", and equal documents fall back to nominal and then the
  // movement key.
  db::Query q(
      dm_.Database1,
      {QStringLiteral("SELECT documento, nominal, valor, sequencial_movimento_bancario FROM ") + tabela_,
       QStringLiteral("WHERE (imprime = 1) AND (sequencial_conta_corrente = :conta)"),
       QStringLiteral("ORDER BY documento, nominal, sequencial_movimento_bancario")});
  q.bind(QStringLiteral("conta"), seq_conta);
  q.open();
  QList<LinhaLote> linhas;
  // Each call re-reads the table, so valorTotal, selecao, describe and the selection always see
  // the batch as it is now.
  for (; !q.eof(); q.next()) {
    linhas.append({q.text(QStringLiteral("documento")), q.text(QStringLiteral("nominal")),
                   Decimal::fromVariant(q.value(QStringLiteral("valor"))),
                   q.integer(QStringLiteral("sequencial_movimento_bancario"))});
  }
  return linhas;
}

Decimal TF_Impressao_Cheque_Feldora::valorTotal() const {
  Decimal total;
  for (const LinhaLote& linha : lote()) total += linha.valor;
  return total;
}

bool TF_Impressao_Cheque_Feldora::alterarNominal(qint64 movimento, const QString& nominal) {
  // 40 is the width of the batch table's nominal column. The change stays in the batch and reaches
  // the movement only when B_PrintClick numbers it.
  if (nominal.size() > kTamanhoNominal) {
    ui_.error(QStringLiteral("O nominal do cheque tem no máximo %1 caracteres.").arg(kTamanhoNominal));
    return false;
  }
  db::Query q(dm_.Database1, {QStringLiteral("UPDATE ") + tabela_ + QStringLiteral(" SET nominal = :nominal"),
                              QStringLiteral("WHERE sequencial_movimento_bancario = :sequencial")});
  q.bind(QStringLiteral("nominal"), nominal);
  q.bind(QStringLiteral("sequencial"), movimento);
  q.execute();
  return true;
}

void TF_Impressao_Cheque_Feldora::excluir(qint64 movimento) {
  if (!ui_.question(QStringLiteral("Deseja excluir o registro ?"))) return;
  // Only the batch row goes. The movement stays unnumbered and can be put back with the add
  // dialog.
  db::Query q(dm_.Database1, {QStringLiteral("DELETE FROM ") + tabela_,
                              QStringLiteral("WHERE sequencial_movimento_bancario = :sequencial")});
  q.bind(QStringLiteral("sequencial"), movimento);
  q.execute();
}

void TF_Impressao_Cheque_Feldora::B_selecionarClick() {
  // Adds to the set and never clears it; rows that have left the batch are filtered out by
  // movimentosSelecionados.
  for (const LinhaLote& l : lote()) selecionados.insert(l.movimento);
}

QList<qint64> TF_Impressao_Cheque_Feldora::movimentosSelecionados() const {
  QList<qint64> movimentos;
  // Goes in lote order and keeps only selected movements still in the batch, so a printed row
  // (imprime = 0) or a deleted one no longer counts.
  for (const LinhaLote& l : lote())
    if (selecionados.contains(l.movimento)) movimentos << l.movimento;
  return movimentos;
}

bool TF_Impressao_Cheque_Feldora::b_modificaClick(qint64 movimento) {
  TF_Impressao_Cheque_Modifica_Feldora dialogo(*this, movimento);
  return dialogo.executar(ui_) == ui::Answer::Ok;
}

void TF_Impressao_Cheque_Feldora::b_adicionaClick() {
  TF_Impressao_Cheque_Adiciona_Feldora dialogo(dm_, ui_, tabela_, seq_conta);
  // The list of the default choice is run before the dialog opens. The dialog writes into this
  // screen's table through its name.
  dialogo.ExecutaClick();
  ui_.showModal(dialogo);
}

void TF_Impressao_Cheque_Feldora::SpeedButton2Click() {
  const QList<qint64> movimentos = movimentosSelecionados();
  if (movimentos.isEmpty()) {
    ui_.information(QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"));
    return;
  }
  TF_Relatorio_Recibo dialogo(dm_, ui_, seq_conta, movimentos);
  dialogo.FormShow();
  ui_.showModal(dialogo);
}

QList<LinhaLote> TF_Impressao_Cheque_Feldora::selecao() const {
  QList<LinhaLote> linhas = lote();
  // The range caps how many rows print: start 101 and end 105 give 5, so a batch of 8 prints its
  // first 5 in lote order, and an inverted range gives 0.
  const qint64 quantidade = qMax<qint64>(0, OmbrexSpinEdit4 - OmbrexSpinEdit3 + 1);
  if (linhas.size() > quantidade) linhas.resize(quantidade);
  return linhas;
}

QString TF_Impressao_Cheque_Feldora::cidadeEmpresa() {
  db::Query q(dm_.Database1,
              {QStringLiteral("SELECT cidade FROM ZELQA_FIS.Empresa WHERE codigo_empresa = :empresa")});
  q.bind(QStringLiteral("empresa"), dm_.Empresa_Atual());
  q.open();
  return q.eof() ? QString() : q.text(QStringLiteral("cidade"));
}

bool TF_Impressao_Cheque_Feldora::repeteValor(qint64 movimento) {
  db::Query q(
      dm_.Database1,
      {QStringLiteral("SELECT IMPRIMIR_VALOR_EXTENSO"), QStringLiteral("FROM ZELQA_FIN.PARAMETROS P,"),
       QStringLiteral("ZELQA_FIN.MOVIMENTO_BANCARIO M"),
       QStringLiteral("WHERE P.CODIGO_EMPRESA = M.CODIGO_EMPRESA"),
       QStringLiteral("AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO")});
  q.bind(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), movimento);
  q.open();
  // False when the movement's company has no parameters row.
  return !q.eof() && q.integer(QStringLiteral("IMPRIMIR_VALOR_EXTENSO")) != 0;
}

bool TF_Impressao_Cheque_Feldora::B_PrintClick() {
  // Taken before the checks below, so even a refused print updates inicial_cheque.
  inicial_cheque = OmbrexSpinEdit3;
  if (OmbrexSpinEdit3 == 0 || OmbrexSpinEdit4 == 0) {
    ui_.error(QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
    return false;
  }
  if (OmbrexSpinEdit4 < OmbrexSpinEdit3) {
    ui_.error(QStringLiteral("Número inicial não pode ser maior que o final !"));
    return false;
  }
  if (!ui_.question(QStringLiteral("Deseja imprimir o(s) cheque(s) ?"))) return false;

  const QList<LinhaLote> linhas = selecao();
  // An empty selection returns false without a message.
  if (linhas.isEmpty()) return false;

  db::Database& db = dm_.Database1;
  const CheckLayout layout = layoutBanco();

  // Compose every face first: a check whose amount in words does not fit stops the print before anything
  // reaches the printer or the database.
  db::Query datas(db, {QStringLiteral("SELECT DATA FROM ") + tabela_ +
                       QStringLiteral(" WHERE sequencial_movimento_bancario = :sequencial")});
  const QString cidade = cidadeEmpresa();
  QList<QList<ItemFace>> faces;
  int k = 0;
  for (const LinhaLote& linha : linhas) {
    datas.bind(QStringLiteral("sequencial"), linha.movimento);
    datas.open();
    const DadosCheque cheque{linha.valor, linha.nominal, datas.date(QStringLiteral("DATA")), cidade,
                             repeteValor(linha.movimento)};
    // layoutBanco's Error is not caught here, so a bank without a layout leaves the method before
    // anything is printed.
    try {
      faces.append(itensFace(layout, cheque, k));
    } catch (const Error& e) {
      ui_.error(e.message() + QStringLiteral(" Nenhum cheque foi numerado."));
      return false;
    }
    // k cycles through the slots of a form row: with 3 checks per row the faces get k = 0, 1, 2,
    // 0, 1 and so on, matching the page breaks below.
    k = (k + 1) % layout.quantidadeCheques;
  }

  auto montarPagina = [this, &layout] {
    RDprint1.TamanhoQteLPP = layout.oitavos ? matrix::QteLPP::Oito : matrix::QteLPP::Seis;
    // The page is as wide as one form row, so 2 checks of 80 columns give 160.
    RDprint1.TamanhoQteColunas = layout.colunasPagina();
    RDprint1.TamanhoQteLinhas = layout.quantidadeLinhas;
  };
  montarPagina();
  RDprint1.Abrir();
  for (qsizetype i = 0; i < faces.size(); ++i) {
    // A new page starts every quantidadeCheques faces, so face i prints in the slot its k was
    // built for.
    if (i > 0 && i % layout.quantidadeCheques == 0) RDprint1.Novapagina();
    for (const ItemFace& item : faces[i]) RDprint1.Imp(item.linha, item.coluna, item.texto);
  }
  // Fechar runs even when Setup was not confirmed. If either fails, the movements stay unnumbered
  // and impressos keeps what it had.
  const bool confirmado = RDprint1.Setup();
  const bool entregue = RDprint1.Fechar();
  if (!confirmado || !entregue) return false;

  // The faces are on their way: number the movements and the batch rows, all or none.
  db::Transaction transacao(db);
  db::Query movimento(
      db, {QStringLiteral("UPDATE Zelqa_Fin.Movimento_Bancario"), QStringLiteral("   SET Documento = :doc, "),
           QStringLiteral("           Nominal = :nome"),
           QStringLiteral(" WHERE (Sequencial_Movimento_Bancario = :sequencial)")});
  db::Query trabalho(
      db, {QStringLiteral("UPDATE ") + tabela_ + QStringLiteral(" SET documento = :doc, imprime = 0"),
           QStringLiteral(" WHERE sequencial_movimento_bancario = :sequencial")});
  // Numbers go in selecao order, the order the faces printed: start 101 and three rows give "101",
  // "102" and "103".
  qint64 numero = OmbrexSpinEdit3;
  QStringList chaves;
  for (const LinhaLote& linha : linhas) {
    const QString doc = QString::number(numero++);
    movimento.bind(QStringLiteral("doc"), doc);
    movimento.bind(QStringLiteral("nome"), linha.nominal);
    movimento.bind(QStringLiteral("sequencial"), linha.movimento);
    // Exactly one movement must change; any other count throws DbError before the commit.
    if (movimento.execute() != 1) {
      throw DbError(
          QStringLiteral("O movimento %1 não foi encontrado para numerar o cheque.").arg(linha.movimento));
    }
    trabalho.bind(QStringLiteral("doc"), doc);
    trabalho.bind(QStringLiteral("sequencial"), linha.movimento);
    // imprime = 0 takes the row out of lote, so a second print does not repeat it.
    trabalho.execute();
    chaves << QString::number(linha.movimento);
  }
  transacao.commit();
  // The printed movement keys joined with commas, such as "512,513".
  clausula_in_movimento = chaves.join(QLatin1Char(','));
  impressos.clear();
  // impressos is replaced, not extended, so versos, copies and the report concern the last print;
  // movement i got the number start + i.
  for (qsizetype i = 0; i < linhas.size(); ++i) impressos.append({linhas[i].movimento, OmbrexSpinEdit3 + i});
  return true;
}

CheckLayout TF_Impressao_Cheque_Feldora::layoutBanco() {
  db::Query banco(dm_.Database1,
                  {QStringLiteral("SELECT * FROM Zelqa_Fin.Banco WHERE codigo_banco = :banco")});
  banco.bind(QStringLiteral("banco"), OmbrexSpinEdit1);
  banco.open();
  // Uses the same bank code as the screen; its name Edit2 goes into fromBankRow's message when the
  // layout is missing.
  if (banco.eof()) throw Error(QStringLiteral("Banco Inexistente !"));
  return CheckLayout::fromBankRow(banco, Edit2);
}

bool TF_Impressao_Cheque_Feldora::Impressao_Verso() {
  if (impressos.isEmpty()) {
    ui_.information(QStringLiteral("Nenhum cheque foi impresso nesta tela: não há versos a imprimir."));
    return false;
  }
  const CheckLayout layout = layoutBanco();
  const QList<ChequeImpresso> cheques = emOrdemDeNumero(impressos);

  RDprint1.TamanhoQteColunas = layout.colunasPagina();
  RDprint1.TamanhoQteLinhas = layout.quantidadeLinhas;
  RDprint1.Abrir();
  // The versos print in number order, each in slot n mod checks per row, with a new page whenever
  // the slots start again.
  for (qsizetype n = 0; n < cheques.size(); ++n) {
    const int i = int(n % layout.quantidadeCheques);
    if (n > 0 && i == 0) RDprint1.Novapagina();
    const QString lista = listaTitulos(titulosDoCheque(dm_.Database1, cheques[n].movimento));
    for (const ItemFace& item : itensVerso(layout, lista, i)) {
      RDprint1.Imp(item.linha, item.coluna, item.texto);
    }
  }
  const bool confirmado = RDprint1.Setup();
  const bool entregue = RDprint1.Fechar();
  return confirmado && entregue;
}

bool TF_Impressao_Cheque_Feldora::SpeedButton1Click() {
  if (impressos.isEmpty()) {
    ui_.information(QStringLiteral("Nenhum cheque foi impresso nesta tela: não há cópias a imprimir."));
    return false;
  }
  const std::optional<QString> typed = ui_.input(QStringLiteral("Informe o número da cópia cheque..."),
                                                 QStringLiteral("Cópia"), QStringLiteral("1"));
  if (!typed) return false;
  bool ok = false;
  const int primeira = typed->trimmed().toInt(&ok);
  // Text that toInt cannot read, 0 and negative numbers are refused.
  if (!ok || primeira <= 0) {
    ui_.error(QStringLiteral("Número da cópia inválido: %1").arg(*typed));
    return false;
  }
  inicial_copia = primeira;

  db::Database& db = dm_.Database1;
  // The titles paid by the check. The creditor is the title's supplier.
  db::Query titulos(
      db, {QStringLiteral("SELECT Movimento_Bancario.Data, Movimento_Bancario.Documento,"),
           QStringLiteral("RPAD(Titulo_Pagar.numero_titulo,10) NUMERO_TITULO,"),
           QStringLiteral("RPAD(COALESCE(Fornecedor.Razao_Social, ' '),40) Razao_Social,"),
           QStringLiteral("Pagamento_Titulo.Valor_Liquido, Banco.Nome Nome_Banco,"),
           QStringLiteral("Especie_Titulo.Codigo_Especie"), QStringLiteral("FROM Zelqa_Fin.Pagamento_Titulo"),
           QStringLiteral("JOIN Zelqa_Fin.Titulo_Pagar ON Pagamento_Titulo.Sequencial_Titulo_Pagar = "
                          "Titulo_Pagar.Sequencial_Titulo_Pagar"),
           QStringLiteral("JOIN Zelqa_Fin.Especie_Titulo ON Especie_Titulo.Sequencial_Especie_Titulo = "
                          "Titulo_Pagar.Sequencial_Especie_Titulo"),
           QStringLiteral("JOIN Zelqa_Fin.Movimento_Bancario ON Pagamento_Titulo.Sequencial_Movimento_"
                          "Bancario = Movimento_Bancario.Sequencial_Movimento_Bancario"),
           QStringLiteral("JOIN Zelqa_Fin.Conta_Corrente ON Conta_Corrente.Sequencial_Conta_Corrente = "
                          "Movimento_Bancario.Sequencial_Conta_Corrente"),
           QStringLiteral("JOIN Zelqa_Fin.Agencia ON Agencia.Sequencial_Agencia = "
                          "Conta_Corrente.Sequencial_Agencia"),
           QStringLiteral("JOIN Zelqa_Fin.Banco ON Banco.Codigo_Banco = Agencia.Codigo_Banco"),
           QStringLiteral("LEFT JOIN Zelqa_Mat.Fornecedor ON Fornecedor.Codigo_Fornecedor = "
                          "Titulo_Pagar.Codigo_Fornecedor"),
           QStringLiteral("WHERE Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
           QStringLiteral("ORDER BY Titulo_Pagar.Sequencial_Titulo_Pagar")});
  // A check issued against a commitment, without titles: one line.
  db::Query empenho(db,
                    {QStringLiteral("SELECT Movimento_Bancario.Data, Movimento_Bancario.Documento,"),
                     QStringLiteral("RPAD(Empenho.Descricao,38) Razao_Social,"),
                     QStringLiteral("Movimento_Bancario.Valor Valor_Liquido, Banco.Nome Nome_Banco"),
                     QStringLiteral("FROM Zelqa_Fin.Movimento_Bancario, Zelqa_Fin.Banco, Zelqa_Ger.Empenho"),
                     QStringLiteral("WHERE (Empenho.Codigo_Empenho = Movimento_Bancario.Codigo_Empenho)"),
                     QStringLiteral("AND (Banco.Codigo_Banco = :codigo_banco)"),
                     QStringLiteral("AND (Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
                     QStringLiteral("AND  Movimento_Bancario.Codigo_Especie_Movimento = 'CHE')"),
                     QStringLiteral("AND NOT EXISTS (select * from zelqa_fin.pagamento_titulo"),
                     QStringLiteral("where pagamento_titulo.sequencial_movimento_bancario ="),
                     QStringLiteral("movimento_bancario.sequencial_movimento_bancario)")});
  db::Query cheque(db, {QStringLiteral("SELECT nominal, valor FROM Zelqa_Fin.Movimento_Bancario"),
                        QStringLiteral("WHERE Sequencial_Movimento_Bancario = :seq")});

  QStringList linhas;
  // Copies are numbered on from the typed one: 7 and three copies give 7, 8 and 9. A check skipped
  // below takes no number, because ++numero happens only when its lines are added.
  int numero = primeira - 1;
  for (const ChequeImpresso& impresso : emOrdemDeNumero(impressos)) {
    cheque.bind(QStringLiteral("seq"), impresso.movimento);
    cheque.open();
    // A movement no longer in Movimento_Bancario is skipped.
    if (cheque.eof()) continue;
    CopiaCheque copia;
    // The agency is the screen's code, not read from the movement.
    copia.agencia = Edit1;
    copia.nominal = cheque.text(QStringLiteral("nominal"));
    copia.valor = Decimal::fromVariant(cheque.value(QStringLiteral("valor")));
    titulos.bind(QStringLiteral("seq"), impresso.movimento);
    titulos.open();
    db::Query* fonte = &titulos;
    // A check that paid titles gives one line per title. Only a check without titles is tried
    // against the commitment query, for the screen's bank.
    if (titulos.eof()) {
      empenho.bind(QStringLiteral("seq"), impresso.movimento);
      empenho.bind(QStringLiteral("codigo_banco"), OmbrexSpinEdit1);
      empenho.open();
      if (empenho.eof()) continue;  // neither titles nor a commitment: no copy
      fonte = &empenho;
    }
    // The bank, date and document are read from the first row, before the loop moves on.
    copia.nomeBanco = fonte->text(QStringLiteral("Nome_Banco"));
    copia.data = fonte->date(QStringLiteral("Data"));
    copia.documento = fonte->text(QStringLiteral("Documento"));
    for (; !fonte->eof(); fonte->next()) {
      // Commitment lines have no species or title number, so "-" and a padded dash take those
      // columns.
      const bool deTitulo = fonte == &titulos;
      copia.titulos.append(
          {deTitulo ? fonte->text(QStringLiteral("Codigo_Especie")) : QStringLiteral("-"),
           deTitulo ? fonte->text(QStringLiteral("NUMERO_TITULO")) : QStringLiteral(" -        "),
           fonte->text(QStringLiteral("Razao_Social")),
           Decimal::fromVariant(fonte->value(QStringLiteral("Valor_Liquido")))});
    }
    linhas << linhasCopia(copia, ++numero);
  }

  // Without arquivoCopia, the file is Cheque.txt in the spool folder.
  const QString arquivo =
      arquivoCopia.isEmpty() ? matrix::pastaSpool() + QStringLiteral("/Cheque.txt") : arquivoCopia;
  text::TextFileWriter writer;
  writer.open(arquivo);
  for (const QString& linha : linhas) writer.writeLine(linha);
  writer.close();
  // With no copy queue, the file stays where it was written and the user is told its path;
  // otherwise it goes to filaCopia with programaFila.
  if (filaCopia.isEmpty()) {
    ui_.information(QStringLiteral("As cópias dos cheques foram gravadas em %1.").arg(arquivo));
    return true;
  }
  matrix::QueueOutput fila(filaCopia, programaFila);
  fila.sendFile(arquivo);
  return true;
}

void TF_Impressao_Cheque_Feldora::b_relacaoClick() {
  QList<qint64> movimentos;
  // After a print, the report lists the printed checks in number order; before any print, it lists
  // the rows selecao would print.
  if (!impressos.isEmpty()) {
    for (const ChequeImpresso& c : emOrdemDeNumero(impressos)) movimentos << c.movimento;
  } else {
    for (const LinhaLote& l : selecao()) movimentos << l.movimento;
  }
  TF_Rel_Cheque_Emitido relatorio(dm_.Database1, movimentos, Edit2);
  ui_.previewReport(relatorio);
}

QStringList TF_Impressao_Cheque_Feldora::describe() const {
  QStringList linhas{Caption};
  // Caption first, then one tab-separated line per batch row: document, payee and amount.
  for (const LinhaLote& l : lote()) {
    linhas << QStringLiteral("%1\t%2\t%3")
                  .arg(l.documento, l.nominal, text::FormatFloat(QStringLiteral("###,###,##0.00"), l.valor));
  }
  return linhas;
}

}  // namespace banking::printing::checks
