#include "remessa/generators/cnab240_lotes.h"

#include "remessa/password_dialog.h"
#include "remessa/payment_row.h"
#include "remessa/pipeline.h"
#include "remessa/remessa_state.h"

namespace banking::remessa::cnab240 {

namespace {

const Column kPagamentoFgts("PAGAMENTO_FGTS");

Cargas cargasDe(const Leiaute240* leiaute, const PaymentRow& r, const QDate& dataPagamento,
                const QDate& hoje) {
  return leiaute && leiaute->cargas ? leiaute->cargas(r, dataPagamento, hoje)
                                    : cargasAditivas(r, dataPagamento, hoje);
}

}  // namespace

void escreverLotes(Run& run, const Leiaute240& leiaute, bool& fgtsUltimaLinha) {
  RemessaState& estado = run.estado();
  TF_Enviar_Pagamento_Banco_Senha& senha = run.senha;
  const QList<Lote> lotes = abrirLotes(run);
  Ctx c;
  c.run = &run;
  c.banco = leiaute.banco(run);
  c.quantidadeLotes = lotes.isEmpty() ? 0 : lotes.first().quantidade;
  bool primeiro = true;
  for (const Lote& lote : lotes) {
    c.lote = &lote;
    if (primeiro) {
      run.gravar(leiaute.headerArquivo->build(c));
      ++senha.header_trailler;
      ++senha.qtde_linhas;
      primeiro = false;
    }
    c.versao = leiaute.versao(run, lote.modalidade, fgtsUltimaLinha);
    run.gravar(leiaute.headerLote->build(c));
    ++c.registrosLote;
    ++senha.header_trailler;
    ++senha.qtde_linhas;

    abrirPagamentosDoLote(run, lote);
    if (!run.fimPagamentos()) {
      c.sequencia = 0;
      for (; !run.fimPagamentos(); run.proximoPagamento()) {
        const PaymentRow& r = run.linha();
        c.row = &r;
        ++c.sequencia;
        c.cargas = cargasDe(&leiaute, r, run.dataPagamento(), run.hoje());
        fgtsUltimaLinha = r.integer(kPagamentoFgts) == 1;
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
    run.gravar((leiaute.trailerLotePara ? leiaute.trailerLotePara(c) : leiaute.trailerLote)->build(c));
    ++senha.qtde_linhas;
    ++senha.header_trailler;
    c.registrosLote = 1;
    c.somaLote = text::Decimal();
    c.somaAcrescimosLote = text::Decimal();
    c.somaDescontosLote = text::Decimal();
  }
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

Ctx contextoVerificacao(Run& run, const PaymentRow& row, const Leiaute240* leiaute) {
  Ctx c;
  c.run = &run;
  c.row = &row;
  c.cargas = cargasDe(leiaute, row, run.dataPagamento(), run.hoje());
  return c;
}

}  // namespace banking::remessa::cnab240
