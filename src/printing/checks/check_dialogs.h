#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "frame/detail_grid.h"
#include "printing/checks/check_screen.h"

namespace banking::printing::checks {

// "Modificar Cheque": the payee of one batch row, in change mode of the record-detail dialog. The number
// and the amount are shown read-only; OK writes the payee (refused with a message when it is longer than
// its place), Cancela or closing the window discards it.
class TF_Impressao_Cheque_Modifica_Feldora : public frame::TF_Detail_Grid, private frame::RegistroDetalhe {
 public:
  TF_Impressao_Cheque_Modifica_Feldora(TF_Impressao_Cheque_Feldora& tela, qint64 movimento);

  QString DOCUMENTO;
  QString NOMINAL;
  text::Decimal VALOR;

  QString formName() const override { return QStringLiteral("TF_Impressao_Cheque_Modifica_Feldora"); }
  QStringList describe() const override;
  std::unique_ptr<QWidget> createView(QWidget* parent) override;

 private:
  void edit() override;
  void insert() override {}
  bool post() override;
  void cancel() override { edit(); }

  TF_Impressao_Cheque_Feldora& tela_;
  qint64 movimento_;
};

// "Adicionar Cheques": lists the account's checks that are not in the batch, either unnumbered ("Não
// Impressos") or numbered within a period ("Impressos"), and puts the chosen ones (back) into the batch;
// the dialog stays open for the next.
class TF_Impressao_Cheque_Adiciona_Feldora : public ui::ModalForm {
 public:
  TF_Impressao_Cheque_Adiciona_Feldora(frame::TDataModule_Library& dm, ui::Ui& ui, QString tabela,
                                       qint64 conta);

  enum Escolha { NaoImpressos = 0, Impressos = 1 };
  QString Caption = QStringLiteral("Adicionar Cheques");
  int RadioGroup1 = NaoImpressos;
  // The period of "Impressos"; enabled only for that choice, cleared when "Não Impressos" is chosen.
  QDate DataInicial, DataFinal;
  bool datasHabilitadas() const { return RadioGroup1 == Impressos; }

  // The list of the last run.
  QList<LinhaLote> lista;

  void RadioGroup1Click(int escolha);
  // Lists the checks of the choice; false (with the message) when the period is missing or inverted.
  bool ExecutaClick();
  // Puts the listed check of the movement into the batch; "Este registro já existe !" when it is there.
  bool OKClick(qint64 movimento);

  QString formName() const override { return QStringLiteral("TF_Impressao_Cheque_Adiciona_Feldora"); }
  QStringList describe() const override;
  std::unique_ptr<QWidget> createView(QWidget* parent) override;

 private:
  frame::TDataModule_Library& dm_;
  ui::Ui& ui_;
  QString tabela_;
  qint64 conta_;
};

}  // namespace banking::printing::checks
