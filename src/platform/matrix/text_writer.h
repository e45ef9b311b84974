#pragma once

#include <QByteArray>

#include "platform/matrix/page.h"

namespace banking::matrix {

// A composed report as plain text a person can read (UTF-8): every page's lines up to its last one with
// text, each ended by a line feed, and a form feed between one page and the next. Styles are not shown.
QByteArray plainText(const Document& document);

}  // namespace banking::matrix
