#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

#include "frame/host_return_screen.h"
#include "host/screens/return_grid.h"
#include "host/screens/return_reader_resolution.h"

namespace banking::ui {
class Ui;
}

namespace banking::host {

// The host's return screen TF_Processar_Retorno ("Processar Arquivo Retorno"): the user picks a bank and its
// return file, the screen calls the bank's reader in the module (by the export name in the bank's row) and
// shows the grid the reader filled, with the verdicts, the bank's occurrence codes explained, the kind of
// file read and the state of the processing button. Its behaviour runs without an event loop; the desktop
// shows it in a thin view and the command line drives it directly.
class TF_Processar_Retorno final : public frame::HostReturnScreen {
 public:
  static constexpr const char* kCaption = "Processar Arquivo Retorno";

  struct Banco {
    qint64 codigo = 0;
    QString nome;
  };

  // `db` is the host's connection, `ui` the host's user interface, `resolve` finds the module's exports.
  TF_Processar_Retorno(QSqlDatabase& db, ui::Ui& ui, ExportResolver resolve);

  // The banks of the bank box, by code.
  QList<Banco> Bancos();

  // The bank box (the bank's code) and the file-name box.
  qint64 codigoBanco = 0;
  QString Edit_Arquivo;

  // Picks the return file with the open-file dialog.
  void SpeedButton_ArquivoClick();
  // Reads the file with the bank's reader. False, after a message, when no bank or file was given or the
  // bank has no reader the module offers; true when the reader ran (it reports its own errors).
  bool b_lerClick();
  // "&Processa Retorno": the settlement of the payables belongs to the ERP, not to this stand-in host.
  void b_processaClick();

  // The occurrence codes of a grid row, each with its description for the bank ("BD - Inclusão Efetuada com
  // Sucesso"); a code the bank's table does not have is shown as such.
  QStringList Ocorrencias(int row);
  // The description of an occurrence code in the bank's table; empty when the table does not have it.
  QString DescricaoOcorrencia(const QString& code);

  // The lines the bank holds under its security analysis (first occurrence "BS", listed without a
  // verdict): the bank never updates the return when the analysis ends, so the clerk checks the statement
  // before paying any of them again.
  int LinhasEmAnaliseSeguranca() const;
  // The sentence that tells the user how many lines await that analysis; empty when none does.
  QString AvisoAnaliseSeguranca() const;

  MemoryReturnGrid& grid() { return grid_; }

  // Called when the reader asks the screen to repaint (the desktop view refreshes itself).
  std::function<void()> onRepaint;

  // frame::HostReturnScreen
  QString fileName() const override { return Edit_Arquivo; }
  frame::ReturnGrid& Q_Retorno() override { return grid_; }
  QVariant Q_LocalizaPagamento(qint64 idTituloPagarModalidade) override;
  QString fileKindCaption() const override { return fileKindCaption_; }
  void setFileKindCaption(const QString& caption) override { fileKindCaption_ = caption; }
  int confirmationKind() const override { return confirmationKind_; }
  void setConfirmationKind(int kind) override { confirmationKind_ = kind; }
  bool processButtonEnabled() const override { return processButtonEnabled_; }
  void setProcessButtonEnabled(bool enabled) override { processButtonEnabled_ = enabled; }
  void repaint() override;

 private:
  QSqlDatabase& db_;
  ui::Ui& ui_;
  ExportResolver resolve_;
  MemoryReturnGrid grid_;
  QString fileKindCaption_;
  int confirmationKind_ = 0;
  bool processButtonEnabled_ = false;
};

}  // namespace banking::host
