#pragma once

#include <QString>
#include <memory>

#include "platform/matrix/fonts.h"
#include "platform/matrix/matrix_output.h"
#include "platform/matrix/page.h"

namespace banking::ui {
class Ui;
}

namespace banking::matrix {

// The dot-matrix printer component the host owns and hands to the module: a report is opened (Abrir),
// filled with texts at lines and columns (Imp, ImpF) page by page (Novapagina), set up for printing
// (Setup, through the Ui, which the user may cancel) and closed (Fechar), which sends its pages to the
// output. The page set-up properties apply from the next Abrir on and stay as the last caller left them.
class MatrixPrinter {
 public:
  explicit MatrixPrinter(ui::Ui& ui);
  ~MatrixPrinter();
  MatrixPrinter(const MatrixPrinter&) = delete;
  MatrixPrinter& operator=(const MatrixPrinter&) = delete;

  // Page set-up.
  FonteTamanho FonteTamanhoPadrao = FonteTamanho::S10cpp;
  int TamanhoQteColunas = 80;
  int TamanhoQteLinhas = 66;
  QteLPP TamanhoQteLPP = QteLPP::Seis;
  // What the print set-up calls the report.
  QString title = QStringLiteral("Impressão matricial");

  void setOutput(std::unique_ptr<MatrixOutput> output);
  MatrixOutput* output() const { return output_.get(); }

  // Starts a report of one empty page with the current page set-up; a report still open is discarded.
  // Raises banking::Error for a page set-up without lines or columns.
  void Abrir();
  // Prints a text at a 1-based line and column of the current page in the default font.
  void Imp(int Linha, int Coluna, const QString& texto);
  // The same with a set of font styles.
  void ImpF(int Linha, int Coluna, const QString& texto, Fontes Fonte);
  // Starts the next page.
  void Novapagina();
  // The print set-up dialog; false when the user cancelled it, which abandons the report: what follows is
  // ignored and Fechar sends nothing.
  bool Setup();
  // Closes the report and sends its pages to the output. True when the pages were delivered (a report
  // without any text has nothing to deliver and counts as done); false when the report was abandoned or
  // the output declined it. Raises banking::Error when the output fails; the report is closed either way.
  bool Fechar();

  enum class State { Closed, Open, Abandoned };
  State state() const { return state_; }

  enum class Outcome { None, Delivered, Cancelled, Declined, Failed };
  // What became of the last report closed.
  Outcome outcome() const { return outcome_; }

  // The pages of the open report, or of the last one closed.
  const Document& document() const { return document_; }

 private:
  void print(int line, int column, const QString& text, CharStyle style);
  void requireOpen(const char* operation) const;

  ui::Ui& ui_;
  std::unique_ptr<MatrixOutput> output_;
  Document document_;
  State state_ = State::Closed;
  Outcome outcome_ = Outcome::None;
};

}  // namespace banking::matrix
