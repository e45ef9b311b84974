/*
 * Checks frame::handleEnter on a shown form holding a line edit, a plain text edit and a table.
 * Enter moves focus to the next control, and a memo keeps Enter to itself only under the second
 * form generation. In a grid, Enter steps the current cell to the next column, and from the last
 * column wraps to the first column of the same row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include "frame/base_forms.h"

namespace banking {
namespace {

TEST(BaseForms, EnterMovesToTheNextControlOrTheNextGridColumn) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* first = new QLineEdit(&form);
  auto* memo = new QPlainTextEdit(&form);
  auto* grid = new QTableView(&form);
  QStandardItemModel model(2, 3);
  grid->setModel(&model);
  layout->addWidget(first);
  layout->addWidget(memo);
  layout->addWidget(grid);
  // The form is shown so that focus can actually move between its widgets.
  form.show();

  first->setFocus();
  EXPECT_TRUE(frame::handleEnter(first, frame::FormGeneration::First));
  EXPECT_EQ(form.focusWidget(), memo);

  // Second generation leaves Enter in a memo to the memo; the first moves on.
  EXPECT_FALSE(frame::handleEnter(memo, frame::FormGeneration::Second));
  EXPECT_TRUE(frame::handleEnter(memo, frame::FormGeneration::First));

  grid->setCurrentIndex(model.index(1, 1));
  frame::handleEnter(grid, frame::FormGeneration::First);
  EXPECT_EQ(grid->currentIndex(), model.index(1, 2));
  frame::handleEnter(grid, frame::FormGeneration::First);
  EXPECT_EQ(grid->currentIndex(), model.index(1, 0)) << "from the last column back to the first";
}

}  // namespace
}  // namespace banking
