/*
 * Turns Enter into focus navigation on a form. installEnterNavigation puts one EnterNavigation
 * filter on the form and on every child that exists at that moment. The filter hands each
 * unmodified Return or Enter press to handleEnter and swallows the key only when handleEnter
 * reports it handled. handleEnter moves a grid's current cell one column to the right, wrapping
 * around; anywhere else it moves the focus along the tab chain.
 */
#include "frame/base_forms.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace banking::frame {

namespace {

class EnterNavigation : public QObject {
 public:
  EnterNavigation(QObject* parent, FormGeneration generation) : QObject(parent), generation_(generation) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Only a bare Enter is taken; Shift+Enter, Ctrl+Enter and the like reach the widget
      // unchanged.
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          key->modifiers() == Qt::NoModifier) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && handleEnter(widget, generation_))
          return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  FormGeneration generation_;
};

bool isMemo(QWidget* w) {
  return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

}  // namespace

bool handleEnter(QWidget* focused, FormGeneration generation) {
  if (!focused) return false;
  // Returning false lets the key through, so a memo on a second-generation form keeps Enter for
  // its own line breaks.
  if (generation == FormGeneration::Second && isMemo(focused)) return false;
  if (auto* grid = qobject_cast<QAbstractItemView*>(focused); grid && grid->model()) {
    const QModelIndex current = grid->currentIndex();
    const int columns = grid->model()->columnCount(current.parent());
    if (columns > 0) {
      const int row = current.isValid() ? current.row() : 0;
      // With 4 columns and column 3 current, (3+1)%4 gives column 0 of the same row; with no
      // current cell the move goes to row 0, column 0.
      const int next = current.isValid() ? (current.column() + 1) % columns : 0;
      grid->setCurrentIndex(grid->model()->index(row, next, current.parent()));
      return true;
    }
  }
  QWidget* next = focused->nextInFocusChain();
  // Widgets without tab focus, disabled or hidden are skipped; the walk stops on coming back to
  // the focused widget, so a form with no other candidate does not loop.
  while (next && next != focused &&
         !(next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisible()))
    next = next->nextInFocusChain();
  if (next && next != focused) next->setFocus(Qt::TabFocusReason);
  // True even when no other widget could take the focus, so Enter is still swallowed.
  return true;
}

void installEnterNavigation(QWidget* form, FormGeneration generation) {
  auto* filter = new EnterNavigation(form, generation);
  form->installEventFilter(filter);
  // Widgets created after this call get no filter.
  for (QWidget* child : form->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace banking::frame
