/*
 * Runs one report at a time through three states. Abrir starts an Open report with a fresh
 * one-page Document, and Imp, ImpF and Novapagina write to its last page. A cancelled Setup makes
 * it Abandoned, and Fechar returns it to Closed, records an Outcome and hands the Document to the
 * owned output. Imp, Novapagina and Setup raise Error while Closed and do nothing while Abandoned.
 */
#include "platform/matrix/matrix_printer.h"

#include "platform/error.h"
#include "platform/ui/ui.h"

namespace banking::matrix {

MatrixPrinter::MatrixPrinter(ui::Ui& ui) : ui_(ui) {}

MatrixPrinter::~MatrixPrinter() = default;

void MatrixPrinter::setOutput(std::unique_ptr<MatrixOutput> output) {
  output_ = std::move(output);
}

void MatrixPrinter::requireOpen(const char* operation) const {
  if (state_ == State::Closed)
    throw Error(QStringLiteral("Impressão matricial: %1 sem um relatório aberto (Abrir).")
                    .arg(QString::fromLatin1(operation)));
}

void MatrixPrinter::Abrir() {
  if (TamanhoQteLinhas < 1 || TamanhoQteColunas < 1)
    throw Error(QStringLiteral("Impressão matricial: página de %1 linhas e %2 colunas não é possível.")
                    .arg(TamanhoQteLinhas)
                    .arg(TamanhoQteColunas));
  // The set-up fields are copied here, so changing them later affects only the next Abrir.
  document_ = Document{TamanhoQteLinhas, TamanhoQteColunas, FonteTamanhoPadrao, TamanhoQteLPP, {}};
  document_.pages.append(Page(document_.lines, document_.columns, document_.defaultPitch()));
  state_ = State::Open;
  outcome_ = Outcome::None;
}

void MatrixPrinter::print(int line, int column, const QString& text, CharStyle style) {
  requireOpen("Imp");
  if (state_ == State::Abandoned) return;
  document_.pages.last().write(line, column, text, style);
}

void MatrixPrinter::Imp(int Linha, int Coluna, const QString& texto) {
  print(Linha, Coluna, texto, CharStyle{document_.defaultPitch(), false});
}

void MatrixPrinter::ImpF(int Linha, int Coluna, const QString& texto, Fontes Fonte) {
  print(Linha, Coluna, texto, styleOf(Fonte, document_.defaultPitch()));
}

void MatrixPrinter::Novapagina() {
  requireOpen("Novapagina");
  if (state_ == State::Abandoned) return;
  document_.pages.append(Page(document_.lines, document_.columns, document_.defaultPitch()));
}

bool MatrixPrinter::Setup() {
  requireOpen("Setup");
  if (state_ == State::Abandoned) return false;
  ui::MatrixPrintSetup setup;
  setup.title = title;
  setup.pages = int(document_.pages.size());
  setup.pageFormat = document_.formatText();
  setup.destination = output_ ? output_->destination() : QString();
  setup.queue = output_ && output_->isQueue();
  // The dialog may change the destination; a cancel marks the report abandoned, so later writes
  // are dropped and Fechar sends nothing.
  if (!ui_.matrixPrintSetup(setup)) {
    state_ = State::Abandoned;
    return false;
  }
  // The destination from the dialog is applied only when the set-up says it is a queue and the
  // name differs.
  if (setup.queue && output_ && setup.destination != output_->destination())
    output_->setQueue(setup.destination);
  return true;
}

bool MatrixPrinter::Fechar() {
  if (state_ == State::Closed) return false;
  const bool abandoned = state_ == State::Abandoned;
  // Closed before anything can throw, so the report ends closed even when delivery fails.
  state_ = State::Closed;
  if (abandoned) {
    outcome_ = Outcome::Cancelled;
    return false;
  }
  // A report with no written character sends nothing and counts as delivered, even with no output
  // set.
  if (!document_.hasContent()) {
    outcome_ = Outcome::Delivered;
    return true;
  }
  if (!output_) {
    outcome_ = Outcome::Failed;
    throw Error(QStringLiteral("Impressão matricial: nenhum destino de impressão foi escolhido."));
  }
  // Set before deliver, so an exception from it leaves Failed as the outcome.
  outcome_ = Outcome::Failed;
  const bool delivered = output_->deliver(document_);
  outcome_ = delivered ? Outcome::Delivered : Outcome::Declined;
  return delivered;
}

}  // namespace banking::matrix
