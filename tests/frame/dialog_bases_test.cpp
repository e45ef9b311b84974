/*
 * Exercises two dialog bases through minimal subclasses that supply only a form name. The print
 * form test counts the child print and preview events and records whether clicks made during a
 * print are accepted, including a print that throws. The detail grid test runs a table of
 * operations through a scripted UI whose modal hook plays the user. It then compares the record's
 * logged calls and the dialog's answer.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/detail_grid.h"
#include "frame/print_form.h"
#include "platform/ui/scripted_ui.h"

namespace banking::frame {
namespace {

class PrintForm : public TF_Print_Form {
 public:
  QString formName() const override { return QStringLiteral("PrintForm"); }
};

TEST(PrintFormTest, AClickWhileAnActionRunsIsDroppedAndTheGuardClearsEvenOnAnException) {
  PrintForm form;
  int visualiza = 0;
  int imprime = 0;
  // Starts true, so the test passes only if the nested clicks really report false.
  bool reentrou = true;
  form.EventoVisualizaFilho = [&] { ++visualiza; };
  form.EventoImprimeFilho = [&] {
    ++imprime;
    reentrou = form.ImprimeClick() || form.VisualizaClick();  // a second click while printing
    if (imprime == 2) throw std::runtime_error("falha");
  };
  EXPECT_FALSE(form.VisualizaClick());  // disabled until the derived dialog enables it
  form.VisualizaEnabled = form.ImprimeEnabled = true;
  EXPECT_TRUE(form.ImprimeClick());
  EXPECT_FALSE(reentrou);
  EXPECT_EQ(imprime, 1);
  EXPECT_EQ(visualiza, 0);
  // The second print raises once imprime reaches 2 and the exception leaves ImprimeClick; the next
  // two checks show the guard was cleared anyway, so preview still runs.
  EXPECT_THROW(form.ImprimeClick(), std::runtime_error);
  EXPECT_FALSE(form.BotaoClicado);
  EXPECT_TRUE(form.VisualizaClick());
  EXPECT_EQ(visualiza, 1);
}

// A record that logs what the dialog asks of it.
class Registro : public RegistroDetalhe {
 public:
  void edit() override { log << QStringLiteral("edit"); }
  void insert() override { log << QStringLiteral("insert"); }
  // Returns aceita so that a case can make the record refuse the change.
  bool post() override {
    log << QStringLiteral("post");
    return aceita;
  }
  void cancel() override { log << QStringLiteral("cancel"); }
  void refresh() override { log << QStringLiteral("refresh"); }
  QStringList log;
  bool aceita = true;
};

class DetailGrid : public TF_Detail_Grid {
 public:
  QString formName() const override { return QStringLiteral("DetailGrid"); }
};

TEST(DetailGridTest, OperationsDriveTheRecordAndOnlyOkKeepsAChange) {
  struct Caso {
    char operacao;
    bool clicaOk;
    bool aceita;
    QStringList log;
    ui::Answer resultado;
  };
  // Insert keeps a change and then starts a new insert that the close cancels; consult never
  // touches the record, yet still answers Ok.
  const QList<Caso> casos{
      {'A', true, true, {"edit", "post", "refresh"}, ui::Answer::Ok},
      {'A', false, true, {"edit", "cancel"}, ui::Answer::Cancel},          // close box
      {'A', true, false, {"edit", "post", "cancel"}, ui::Answer::Cancel},  // refused, then closed
      {'N', true, true, {"insert", "post", "refresh", "insert", "cancel"}, ui::Answer::Ok},
      {'C', true, true, {}, ui::Answer::Ok},
  };
  for (const Caso& c : casos) {
    ui::ScriptedUi ui;
    Registro registro;
    registro.aceita = c.aceita;
    DetailGrid dialog;
    dialog.MainTable = &registro;
    dialog.operation = QLatin1Char(c.operacao);
    ui.onModal = [&](ui::ModalForm&) {
      EXPECT_EQ(dialog.controlesHabilitados(), c.operacao != 'C');
      if (c.clicaOk) dialog.OKClick();
      // The hook always answers Cancel, so an Ok result can only come from OKClick.
      return ui::Answer::Cancel;
    };
    EXPECT_EQ(dialog.executar(ui), c.resultado) << c.operacao;
    EXPECT_EQ(registro.log, c.log) << c.operacao;
  }
}

// MainTable is never set, so executar reports the error and never shows the modal.
TEST(DetailGridTest, WithoutARecordTheDialogSaysSoAndClosesAsCancelled) {
  ui::ScriptedUi ui;
  DetailGrid dialog;
  bool shown = false;
  ui.onModal = [&](ui::ModalForm&) {
    shown = true;
    return ui::Answer::Ok;
  };
  EXPECT_EQ(dialog.executar(ui), ui::Answer::Cancel);
  EXPECT_FALSE(shown);
  EXPECT_EQ(ui.texts(QStringLiteral("error")),
            QStringList{QStringLiteral("Procedimento inválido de ativação do formulário.")});
}

}  // namespace
}  // namespace banking::frame
