#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

#include "platform/db/dataset.h"
#include "platform/matrix/matrix_printer.h"
#include "platform/text/decimal.h"
#include "platform/ui/ui.h"
#include "printing/checks/check_layout.h"

namespace banking::frame {
class TDataModule_Library;
}

namespace banking::printing::checks {

// A row of the batch as the grid shows it.
struct LinhaLote {
  QString documento;
  QString nominal;
  text::Decimal valor;
  qint64 movimento = 0;
};

// A check of the last print run: its movement and the number it took.
struct ChequeImpresso {
  qint64 movimento = 0;
  qint64 numero = 0;
};

// The check screen ("Impressão dos Cheques"): the batch of unnumbered checks of an account, kept in a
// temporary table of this screen's own (two screens of one user never share it), reviewed and printed.
// Printing numbers the checks, in the order of the batch, only once the faces went to the printer: the
// movements' numbers and payees are written in one transaction, so a cancelled set-up, a refused print or
// a database error leaves nothing numbered.
class TF_Impressao_Cheque_Feldora : public ui::ModalForm {
 public:
  TF_Impressao_Cheque_Feldora(frame::TDataModule_Library& dm, ui::Ui& ui);
  ~TF_Impressao_Cheque_Feldora() override;

  QString Caption = QStringLiteral("Impressão dos Cheques");

  // Fields of the screen.
  int OmbrexSpinEdit1 = 0;  // bank code
  QString Edit1;            // agency code
  QString OmbrexSpinEdit2;  // account number
  QString Edit2, Edit3, Edit4;
  qint64 OmbrexSpinEdit3 = 0;       // first check number
  qint64 OmbrexSpinEdit4 = 999999;  // last check number

  // Screen state.
  qint64 seq_conta = 0;
  QString clausula_in_movimento;
  qint64 inicial_cheque = 0;
  // The checks of the last print run, in number order; versos and copies cover them.
  QList<ChequeImpresso> impressos;

  // The printer of faces and versos; its output is the caller's (a printer queue, a file).
  matrix::MatrixPrinter RDprint1;

  // Name of this screen's batch table.
  const QString& tabela() const { return tabela_; }

  // Field steps ("left" handlers); each shows the Part's message on an unknown code and returns false.
  bool OmbrexSpinEdit1Exit();
  bool Edit1Exit();
  bool OmbrexSpinEdit2Exit();
  // Search buttons through the shared lookup dialog; a cancelled lookup changes nothing.
  void b_contaClick();
  void SpeedButton3Click();
  void SpeedButton4Click();
  // Loads the account's batch into the grid.
  void b_executaClick();

  // The filtered batch in grid order, and its total.
  QList<LinhaLote> lote() const;
  text::Decimal valorTotal() const;
  // The action buttons are enabled exactly when the batch has a row.
  bool acoesHabilitadas() const { return !lote().isEmpty(); }

  // Modifica: a new payee for the batch row of a movement. A payee longer than its 40 places is refused
  // with a message; false then.
  bool alterarNominal(qint64 movimento, const QString& nominal);
  // Exclui: asks, then takes the movement's row out of the batch (the movement is untouched).
  void excluir(qint64 movimento);

  // The rows selected in the grid (movement keys); rows that leave the batch leave the selection.
  QSet<qint64> selecionados;
  // Selecionar Todos: every row of the filtered batch selected.
  void B_selecionarClick();
  // The selected rows of the filtered batch, in grid order.
  QList<qint64> movimentosSelecionados() const;

  // Modifica: the modify dialog on the movement's batch row; true when a new payee was written.
  bool b_modificaClick(qint64 movimento);
  // Adiciona: the add dialog, shown modally; the batch is refreshed afterwards.
  void b_adicionaClick();
  // Recibo: the receipt dialog for the selected rows, or a message when none is selected.
  void SpeedButton2Click();

  // The checks the number range selects: the first (last - first + 1) rows of the batch in its order.
  QList<LinhaLote> selecao() const;

  // Cheque: checks the range, asks, composes the faces of the selection, shows the print set-up and sends
  // them; only then numbers the movements and the batch rows (one transaction) and takes them out of the
  // batch. True when the checks were printed and numbered.
  bool B_PrintClick();

  // Verso: one verso place per check of the last print run, in number order (a check without titles
  // leaves its place blank). True when the pages went to the printer; without a print run in this screen
  // there is nothing to print and a message says so.
  bool Impressao_Verso();

  // Where the text copies go: the file (by default "Cheque.txt" in the user's own spool folder) and the
  // printer queue (by default the setting "fila_copia_cheque"; none keeps the file only).
  QString arquivoCopia;
  QString filaCopia;
  QString programaFila = QStringLiteral("lp");
  qint64 inicial_copia = 0;
  // Cópia: asks for the number of the first copy, writes one text copy per check of the last print run
  // that paid titles or a commitment, in number order, and sends the file to the queue. True when the
  // file was written (and sent, with a queue).
  bool SpeedButton1Click();

  // Relação: the list of issued checks of the last print run (or, before any, of the checks the number
  // range selects), previewed; an empty selection gives a list that says no check was selected.
  void b_relacaoClick();

  QString formName() const override { return QStringLiteral("TF_Impressao_Cheque_Feldora"); }
  QStringList describe() const override;
  std::unique_ptr<QWidget> createView(QWidget* parent) override;

  frame::TDataModule_Library& dataModule() { return dm_; }
  ui::Ui& ui() { return ui_; }

 private:
  void criarLote();
  qint64 proximoNumero(qint64 conta);
  QString cidadeEmpresa();
  bool repeteValor(qint64 movimento);
  CheckLayout layoutBanco();

  frame::TDataModule_Library& dm_;
  ui::Ui& ui_;
  QString tabela_;
  qint64 seqAgencia_ = 0;
};

}  // namespace banking::printing::checks
