#pragma once

class QWidget;

namespace banking::frame {

// How Enter behaves on the module's screens: it moves the focus to the next control; on a grid it moves
// to the next column instead, from the last column back to the first. Screens of the second generation
// and the filter dialogs leave Enter inside a memo to the memo.
enum class FormGeneration { First, Second };

void installEnterNavigation(QWidget* form, FormGeneration generation);

// What Enter does on the focused widget of a form; true when it was handled.
bool handleEnter(QWidget* focused, FormGeneration generation);

}  // namespace banking::frame
