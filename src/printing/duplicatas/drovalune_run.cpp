/*
 * Prints Drovalune duplicatas one receivable at a time. The main query lists the unsettled
 * receivables chosen under key 2 of zelqa.clausula_in, and lerDuplicata turns each row into a
 * DuplicataDrovalune. Three per-receivable queries (agreement, producer, observations) fill in the
 * rest before imprimirDrovalune writes the form to the screen's matrix printer. The screen object
 * carries state across calls: the special-conditions line and its asked flag, the SQL texts, the
 * amount-in-words fields and the keys printed in this run. Each receivable is committed in its own
 * transaction right after delivery, so an error later leaves the earlier ones marked.
 */
#include "printing/duplicatas/drovalune_run.h"

#include "frame/host_invoice_screen.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/ui/ui.h"
#include "printing/duplicatas/drovalune_form.h"
#include "printing/duplicatas/duplicata_extenso.h"
#include "printing/duplicatas/duplicata_rows.h"

namespace banking::printing::duplicatas {

namespace {

// The due date is data_vencimento_original when the config row's impressao_vencimento_fat is 'O',
// else data_vencimento. praca_pagamento joins the billing address and number, then adds the CEP,
// city and UF suffixes only for non-blank columns. bairro_cobranca falls back to the customer's
// bairro, then to ' - '. config_zelqa is joined on 1 = 1, so several config rows would repeat each
// receivable; the loop keeps only the first row of each key.
const QStringList kSqlDuplicata{
    QStringLiteral("select titulo.sequencial_titulo_receber, titulo.numero_titulo,"),
    QStringLiteral("       titulo.data_emissao,"),
    QStringLiteral("       CASE WHEN c.impressao_vencimento_fat = 'O' THEN titulo.data_vencimento_original "
                   "ELSE titulo.data_vencimento END data_vencimento,"),
    QStringLiteral("       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao "
                   "descricao_especie_cobranca,"),
    QStringLiteral(
        "       cli.razao_social, COALESCE(cli.endereco, '') ||' '|| COALESCE(CLI.NUMERO, '') ENDERECO, "
        "cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,"),
    QStringLiteral(
        "       COALESCE(cli.endereco_cobranca, '') ||' '|| COALESCE(CLI.NUMERO_COBRANCA, '') ||"
        "CASE WHEN COALESCE(cli.cep_cobranca, '') = '' THEN '' ELSE ' - CEP.'||cli.cep_cobranca END"),
    QStringLiteral("       ||CASE WHEN COALESCE(cli.cidade_cobranca, '') = '' THEN '' ELSE ' - '|| "
                   "cli.cidade_cobranca END||CASE WHEN COALESCE(cli.uf_cobranca, '') = '' THEN '' ELSE "
                   "'-'||cli.uf_cobranca END praca_pagamento,"),
    QStringLiteral(
        "       CASE WHEN COALESCE(cli.bairro_cobranca, '') = '' THEN CASE WHEN COALESCE(cli.bairro, "
        "'') = '' THEN ' - ' ELSE cli.bairro END ELSE cli.bairro_cobranca END bairro_cobranca,"),
    QStringLiteral("       cli.cidade descricao, cli.uf,"),
    QStringLiteral(
        "       CASE WHEN rep.codigo_representante IS NULL THEN '' ELSE rep.codigo_representante||' - "
        "'||COALESCE(rep.razao_social, '') END representante,"),
    QStringLiteral("       CASE WHEN banco.codigo_banco IS NULL THEN '' ELSE banco.codigo_banco||' - "
                   "'||COALESCE(banco.nome, '') END banco ,"),
    QStringLiteral("       titulo.abatimento,"),
    QStringLiteral("       to_char(ns.data_saida, 'DD') nota_dia_saida"),
    QStringLiteral("  from zelqa_fin.titulo_receber titulo"),
    QStringLiteral("  join zelqa_fin.cliente cli on cli.codigo_cliente = titulo.codigo_cliente"),
    QStringLiteral(
        "  left join zelqa_fin.representante rep on rep.codigo_representante = titulo.codigo_representante"),
    QStringLiteral("  left join zelqa_fin.banco on banco.codigo_banco = titulo.codigo_banco"),
    QStringLiteral(
        "  join zelqa_fin.especie_cobranca ec on ec.id_especie_cobranca = titulo.id_especie_cobranca"),
    QStringLiteral("  left join zelqa.config_zelqa c on 1 = 1"),
    QStringLiteral("  left join zelqa_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = "
                   "titulo.sequencial_titulo_receber"),
    QStringLiteral(
        "  left join zelqa_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida"),
    QStringLiteral(" where titulo.data_baixa is null"),
    QStringLiteral("   and titulo.sequencial_titulo_receber in ( select numero from zelqa.clausula_in where "
                   "chave = 2 )"),
    // A receivable of two invoices comes once per invoice: the first of its invoices gives the exit day.
    QStringLiteral(" order by titulo.sequencial_titulo_receber, rt.sequencial_nota_saida"),
};

// One row per observation record of a receivable, in id order; the loop rebinds the key and
// reopens it for each receivable.
const QStringList kSqlObservacao{
    QStringLiteral("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"),
    QStringLiteral("t.observacao2, t.observacao3, t.observacao4"),
    QStringLiteral(" From Zelqa_fin.titulo_receber_observacao t"),
    QStringLiteral(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber"),
    QStringLiteral(" order by t.id_titulo_receber_observacao"),
};

// Finds the rural property of the PDV sale linked to the receivable; only the first row, the
// lowest Id_Venda_Pdv, is read.
const QStringList kSqlProdutor{
    QStringLiteral("SELECT p.inscricao_produtor,"),
    QStringLiteral("       p.endereco,p.cidade, p.cep, p.uf,"),
    QStringLiteral("       tr.sequencial_titulo_receber"),
    QStringLiteral("  FROM  zelqa_fin.titulo_receber tr"),
    QStringLiteral("       ,zelqa_fin.relacionamento_titulo_receber r"),
    QStringLiteral("       ,zelqa_fin.venda_pdv v"),
    QStringLiteral("       ,zelqa_coop.propriedade_rural p"),
    QStringLiteral(" WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber"),
    QStringLiteral("   AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv"),
    QStringLiteral("   AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural"),
    QStringLiteral("   AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
    QStringLiteral(" ORDER BY v.Id_Venda_Pdv"),
};

// Returns a row when the receivable has an instruction whose campo_modificacao is 'A' and its
// order has an item with a contractual discount above zero; only whether any row comes back is
// used.
const QStringList kSqlAcordo{
    QStringLiteral(" SELECT 1 "),
    QStringLiteral("   FROM zelqa_fin.instrucao_titulo i "),
    QStringLiteral("       ,zelqa_fin.instrucao_cobranca ic "),
    QStringLiteral("  WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca "),
    QStringLiteral("    AND ic.campo_modificacao = 'A' "),
    QStringLiteral("    AND EXISTS (SELECT 1 "),
    QStringLiteral("                  FROM zelqa_fin.relacionamento_titulo_receber r "),
    QStringLiteral("                      ,zelqa_ven.pedido p "),
    QStringLiteral("                      ,zelqa_ven.item_pedido ip "),
    QStringLiteral("                 WHERE p.sequencial_pedido = r.sequencial_pedido "),
    QStringLiteral("                   AND p.sequencial_pedido = ip.sequencial_pedido "),
    QStringLiteral("                   AND ip.desconto_contratual > 0 "),
    QStringLiteral("                   AND r.sequencial_titulo_receber = i.sequencial_titulo_receber) "),
    QStringLiteral("    AND i.sequencial_titulo_receber = :sequencial_titulo_receber "),
};

// Asks for the special conditions once per screen; false when the user cancelled the box.
bool condicoesEspeciais(frame::HostInvoiceScreen& tela, ui::Ui& ui) {
  // Once answered on this screen, the stored line is reused, even when it is empty.
  if (tela.Condicoes_Informadas) return true;
  // The answer goes into the sentence as typed, e.g. "5,00%" gives "APOS VCTO COBRAR COMIS.DE
  // PERMANEN.DE 5,00% AO MES".
  const std::optional<QString> resposta =
      ui.input(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
  // Cancelling leaves Condicoes_Informadas false, so the next call asks again.
  if (!resposta) return false;
  tela.Condicoes_Especiais =
      resposta->trimmed().isEmpty()
          ? QString()
          : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES").arg(*resposta);
  tela.Condicoes_Informadas = true;
  return true;
}

// Copies one row of kSqlDuplicata. valor is read by the loop instead, so that a missing or
// unwritable amount can be reported. A non-numeric text in a number column throws through valorDe.
DuplicataDrovalune lerDuplicata(const db::Query& q) {
  DuplicataDrovalune d;
  d.chave = chaveDe(q, QStringLiteral("sequencial_titulo_receber"));
  d.numeroTitulo = q.text(QStringLiteral("numero_titulo"));
  d.dataEmissao = dataDe(q, QStringLiteral("data_emissao"));
  d.dataVencimento = dataDe(q, QStringLiteral("data_vencimento"));
  d.desconto = valorDe(q, QStringLiteral("desconto"));
  d.dataDesconto = dataDe(q, QStringLiteral("data_desconto"));
  d.abatimento = valorDe(q, QStringLiteral("abatimento"));
  d.especieCobranca = q.text(QStringLiteral("descricao_especie_cobranca"));
  d.razaoSocial = q.text(QStringLiteral("razao_social"));
  d.endereco = q.text(QStringLiteral("endereco"));
  d.cep = q.text(QStringLiteral("cep"));
  d.cgc = q.text(QStringLiteral("cgc"));
  d.tipoPessoa = q.text(QStringLiteral("tipo_pessoa"));
  d.inscricaoEstadual = q.text(QStringLiteral("inscricao_estadual"));
  d.pracaPagamento = q.text(QStringLiteral("praca_pagamento"));
  d.bairroCobranca = q.text(QStringLiteral("bairro_cobranca"));
  d.cidade = q.text(QStringLiteral("descricao"));
  d.uf = q.text(QStringLiteral("uf"));
  d.representante = q.text(QStringLiteral("representante"));
  // Two-digit day of the exit date of the first linked invoice, from to_char(..., 'DD').
  d.notaDiaSaida = q.text(QStringLiteral("nota_dia_saida"));
  return d;
}

}  // namespace

// tela.duplicatasImpressas is cleared first, so after an early return or a throw it holds only the
// keys committed in this call.
void Imprimir_Duplicatas_Drovalune(frame::HostInvoiceScreen& tela, db::Database& db, ui::Ui& ui) {
  tela.duplicatasImpressas.clear();
  // Checked before the conditions box, so a missing printer never prompts the user.
  if (!tela.RDprint_Duplicata)
    throw Error(QStringLiteral("Duplicatas: a tela de notas fiscais não informou a impressora."));
  matrix::MatrixPrinter& printer = *tela.RDprint_Duplicata;
  if (!condicoesEspeciais(tela, ui)) return;

  tela.Q_Impressao_Duplicata = kSqlDuplicata;
  db::Query q(db);
  q.setSql(tela.Q_Impressao_Duplicata);
  q.open();
  // With no row, nothing else is prepared and the information box ends the call.
  if (q.eof()) {
    ui.information(QStringLiteral("Nenhuma duplicata encontrada para os títulos escolhidos."));
    return;
  }
  // The three detail queries are prepared once and rebound per receivable; each is closed after
  // use so the next open reruns it with the new key.
  tela.Q_Observacao_Titulo = kSqlObservacao;
  db::Query observacoes(db);
  observacoes.setSql(tela.Q_Observacao_Titulo);
  db::Query produtor(db);
  produtor.setSql(kSqlProdutor);
  db::Query acordo(db);
  acordo.setSql(kSqlAcordo);

  QStringList recusadas;
  qint64 anterior = -1;
  for (; !q.eof(); q.next()) {
    DuplicataDrovalune d = lerDuplicata(q);
    // Rows arrive ordered by key, so comparing with the previous key alone drops the repeated rows
    // of a receivable linked to several invoices.
    if (d.chave == anterior) continue;
    anterior = d.chave;
    // A null or blank amount, a negative one, one of a trillion or more, or words over 129
    // characters all put the title number in recusadas; such a receivable is neither printed nor
    // marked.
    const std::optional<text::Decimal> valor = valorDe(q, QStringLiteral("valor"));
    const std::optional<ExtensoDuplicata> extenso = valor ? extensoDrovalune(*valor) : std::nullopt;
    if (!extenso) {
      recusadas << d.numeroTitulo;
      continue;
    }
    d.valor = *valor;
    // These screen fields are overwritten per receivable; after the loop they hold the words of
    // the last receivable that got them.
    tela.Texto_Extenso = extenso->texto;
    tela.Extenso_Linha1 = extenso->linhas.value(0);
    tela.Extenso_Linha2 = extenso->linhas.value(1);
    tela.Extenso_Linha3 = extenso->linhas.value(2);

    acordo.bind(QStringLiteral("sequencial_titulo_receber"), d.chave);
    acordo.open();
    if (!acordo.eof()) d.acordo = QStringLiteral("REF. ACORDO COMERCIAL");
    acordo.close();
    produtor.bind(QStringLiteral("p_sequencial_titulo_receber"), d.chave);
    produtor.open();
    // Only the first producer row is read; without one the producer fields keep their defaults.
    if (!produtor.eof()) {
      d.produtorInscricao = produtor.text(QStringLiteral("INSCRICAO_PRODUTOR"));
      d.produtorEndereco = produtor.text(QStringLiteral("ENDERECO"));
      d.produtorCidade = produtor.text(QStringLiteral("CIDADE"));
      d.produtorCep = produtor.text(QStringLiteral("CEP"));
      d.produtorUf = produtor.text(QStringLiteral("UF"));
    }
    produtor.close();
    observacoes.bind(QStringLiteral("sequencial_titulo_receber"), d.chave);
    // Each observation record adds one entry: three texts and observacao4 read as a number, which
    // throws on non-numeric text.
    for (observacoes.open(); !observacoes.eof(); observacoes.next())
      d.observacoes.append({observacoes.text(QStringLiteral("observacao1")),
                            observacoes.text(QStringLiteral("observacao2")),
                            observacoes.text(QStringLiteral("observacao3")),
                            valorDe(observacoes, QStringLiteral("observacao4"))});
    observacoes.close();

    // Opening here and closing on every path below keeps each receivable in a report of its own.
    printer.Abrir();
    imprimirDrovalune(printer, d, tela.Condicoes_Especiais, extenso->linhas);
    // Preview closes the report without a set-up and never marks the receivable.
    if (tela.visualizacao) {
      printer.Fechar();
      continue;
    }
    // Both results are taken before deciding, so the report is always closed; a cancelled set-up
    // or a refused delivery skips marking and moves on.
    const bool confirmada = printer.Setup();
    const bool entregue = printer.Fechar();
    if (!confirmada || !entregue) continue;
    // Printed: this duplicata's state is written and committed by itself.
    db::Transaction transacao(db);
    // If Marcar_Duplicata throws, the commit and the key's entry in duplicatasImpressas are
    // skipped and the run ends.
    Marcar_Duplicata(db, d.chave);
    transacao.commit();
    tela.duplicatasImpressas << d.chave;
  }
  // Refused titles are reported once at the end, joined with commas, e.g. "123, 456".
  if (!recusadas.isEmpty())
    ui.warning(QStringLiteral("Duplicata(s) sem valor ou com valor que não cabe nas linhas do extenso, "
                              "não impressa(s): %1.")
                   .arg(recusadas.join(QStringLiteral(", "))));
}

}  // namespace banking::printing::duplicatas
