/*
 * Checks the widget that createView builds over the check screen. Its grid and total show the
 * loaded batch, the &Cheque button is enabled only once a batch exists, and the buttons and the
 * grid selection act on the screen's state.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "frame/datamodule.h"
#include "frame/library.h"
#include "printing/checks/check_screen.h"
#include "printing/checks/receipt_dialog.h"
#include "support/host_fixture.h"

namespace banking::printing::checks {
namespace {

class CheckScreenViewTest : public testing::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
    screen = std::make_unique<TF_Impressao_Cheque_Feldora>(frame::dataModule(), ui);
  }
  void TearDown() override {
    screen.reset();
    HostFixture::TearDown();
  }
  // Returns the first push button whose text matches exactly, mnemonic ampersand included, or
  // nullptr when none does.
  static QPushButton* button(QWidget* view, const QString& text) {
    for (QPushButton* b : view->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  std::unique_ptr<TF_Impressao_Cheque_Feldora> screen;
};

TEST_F(CheckScreenViewTest, ViewShowsTheBatchAndItsButtonsDriveTheScreen) {
  // Built before any bank is entered, so the batch is empty.
  std::unique_ptr<QWidget> empty = screen->createView(nullptr);
  ASSERT_NE(button(empty.get(), QStringLiteral("&Cheque")), nullptr);
  EXPECT_FALSE(button(empty.get(), QStringLiteral("&Cheque"))->isEnabled());  // no batch yet

  screen->OmbrexSpinEdit1 = 756;
  ASSERT_TRUE(screen->OmbrexSpinEdit1Exit());
  screen->b_executaClick();
  std::unique_ptr<QWidget> view = screen->createView(nullptr);
  auto* grid = view->findChild<QTableWidget*>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Ana"));
  EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("0,01"));
  bool total = false;
  for (QLineEdit* e : view->findChildren<QLineEdit*>())
    total = total || e->text() == QStringLiteral("1.238.227,89");
  EXPECT_TRUE(total);
  EXPECT_TRUE(button(view.get(), QStringLiteral("&Cheque"))->isEnabled());

  // Selecting all updates both selecionados and the grid's selection model.
  button(view.get(), QStringLiteral("Selecionar &Todos"))->click();
  EXPECT_EQ(screen->selecionados.size(), 5);
  EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 5);

  ui.onModal = [&](ui::ModalForm& form) {
    auto& dialog = dynamic_cast<TF_Relatorio_Recibo&>(form);
    EXPECT_TRUE(dialog.VisualizaEnabled);
    return ui::Answer::Cancel;
  };
  // Only row 1 stays selected, which is movement 9004. Reci&bo then opens TF_Relatorio_Recibo, and
  // the handler cancels it after checking VisualizaEnabled.
  grid->clearSelection();
  grid->selectRow(1);
  EXPECT_EQ(screen->movimentosSelecionados(), (QList<qint64>{9004}));
  button(view.get(), QStringLiteral("Reci&bo"))->click();
  EXPECT_EQ(ui.texts(QStringLiteral("modal")), QStringList{QStringLiteral("TF_Relatorio_Recibo")});
}

}  // namespace
}  // namespace banking::printing::checks
