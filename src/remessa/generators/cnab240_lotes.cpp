#include "remessa/generators/cnab240_lotes.h"

#include "platform/error.h"
#include "remessa/lotes.h"

#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"
#include "remessa/remessa_state.h"

namespace banking::remessa::cnab240 {

namespace {

const Column kPagamentoFgts("PAGAMENTO_FGTS");

// Moves past the rows of no lote and says whether the current row is one of the lote's. The rows come lote
// by lote, in the lotes' order; a row of a lote written already would be left out of the file: the writing
// stops instead.
bool proximaLinhaDoLote(Run& run, const LotesPorChave& lotes, const Lote& lote) {
  for (; !run.fimPagamentos(); run.proximoPagamento()) {
    const qint64 numero = lotes.numero(run.linha());
    if (numero == 0) continue;
    if (numero < lote.numero)
      throw Error(QStringLiteral("Os pagamentos do lote %1 não vieram juntos.").arg(numero));
    return numero == lote.numero;
  }
  return false;
}

}  // namespace

void escreverLotes(Run& run, const Leiaute240& leiaute, bool& fgtsUltimaLinha) {
  RemessaState& estado = run.estado();
  TF_Enviar_Pagamento_Banco_Senha& senha = run.senha;
  const QList<Lote> lotes = abrirLotes(run);
  const LotesPorChave lotePorChave(lotes);
  // The rows the checks read, once more: they come lote by lote, in the lotes' order.
  run.voltarAoPrimeiroPagamento();
  Ctx c;
  c.run = &run;
  c.banco = leiaute.banco(run);
  c.quantidadeLotes = lotes.isEmpty() ? 0 : lotes.first().quantidade;
  qint64 lotesEscritos = 0;
  bool primeiro = true;
  for (const Lote& lote : lotes) {
    // The lote as its records number it: as the batch's lotes are numbered, or, when a lote without
    // payments writes nothing, as the lotes are written.
    Lote escrito = lote;
    c.lote = &escrito;
    if (primeiro) {
      run.gravar(leiaute.headerArquivo->build(c));
      ++senha.header_trailler;
      ++senha.qtde_linhas;
      primeiro = false;
    }
    bool cabecalho = false;
    const auto escreverCabecalho = [&] {
      ++lotesEscritos;
      if (leiaute.cabecalhoComPrimeiroPagamento) escrito.numero = lotesEscritos;
      c.versao = leiaute.versao(run, lote.modalidade, fgtsUltimaLinha);
      run.gravar(leiaute.headerLote->build(c));
      ++c.registrosLote;
      ++senha.header_trailler;
      ++senha.qtde_linhas;
      cabecalho = true;
    };
    if (!leiaute.cabecalhoComPrimeiroPagamento) escreverCabecalho();

    if (proximaLinhaDoLote(run, lotePorChave, lote)) {
      c.sequencia = 0;
      for (; proximaLinhaDoLote(run, lotePorChave, lote); run.proximoPagamento()) {
        const PaymentRow& r = run.linha();
        c.row = &r;
        ++c.sequencia;
        c.cargas = leiaute.cargas(r, run.dataPagamento(), run.hoje());
        fgtsUltimaLinha = r.integer(kPagamentoFgts) == 1;
        if (!cabecalho) escreverCabecalho();
        const Segmentos segmentos = leiaute.segmentos(lote.modalidade, fgtsUltimaLinha);
        for (std::size_t i = 0; i < segmentos.size(); ++i) {
          // Every record after the payment's first one is a detail record of its own.
          if (i > 0) {
            ++c.sequencia;
            ++estado.detalhes;
            ++c.registrosLote;
            ++senha.qtde_linhas;
          }
          run.gravar(segmentos[i]->build(c));
        }
        ++estado.detalhes;
        ++c.registrosLote;
        ++senha.qtde_linhas;
        c.somaLote += leiaute.valorLote ? leiaute.valorLote(c) : c.cargas.valorPagamento;
        c.somaAcrescimosLote += c.cargas.acrescimos;
        c.somaDescontosLote += c.cargas.descontos;
        c.modalidadeEscrita = lote.modalidade;
        if (leiaute.somaValorPagar) senha.valor_pagar += c.cargas.valorPagamento;
      }
    }
    c.row = nullptr;
    // No lote trailer without its lote header.
    if (cabecalho) {
      run.gravar((leiaute.trailerLotePara ? leiaute.trailerLotePara(c) : leiaute.trailerLote)->build(c));
      ++senha.qtde_linhas;
      ++senha.header_trailler;
    }
    c.registrosLote = 1;
    c.somaLote = text::Decimal();
    c.somaAcrescimosLote = text::Decimal();
    c.somaDescontosLote = text::Decimal();
  }
  if (leiaute.cabecalhoComPrimeiroPagamento) c.quantidadeLotes = lotesEscritos;
  c.lote = nullptr;
  ++senha.qtde_linhas;
  ++senha.header_trailler;
  run.gravar(leiaute.trailerArquivo->build(c));
}

std::vector<text::Decimal> valoresEscritos(const Ctx& c, const Segmentos& segmentos) {
  std::vector<text::Decimal> valores;
  for (const Registro* registro : segmentos) {
    const std::vector<text::Decimal> escritos = registro->amounts(c);
    valores.insert(valores.end(), escritos.begin(), escritos.end());
  }
  return valores;
}

Ctx contextoVerificacao(Run& run, const PaymentRow& row) {
  Ctx c;
  c.run = &run;
  c.row = &row;
  c.cargas = cargasAditivas(row, run.dataPagamento(), run.hoje());
  return c;
}

Ctx contextoVerificacao(Run& run, const PaymentRow& row, const Leiaute240& leiaute) {
  Ctx c;
  c.run = &run;
  c.row = &row;
  c.cargas = leiaute.cargas(row, run.dataPagamento(), run.hoje());
  return c;
}

}  // namespace banking::remessa::cnab240
