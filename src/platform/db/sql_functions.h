#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <functional>

namespace banking::db {

// Registers on an embedded (SQLite) connection the functions that the module's portable SQL calls under
// one name on every engine:
//   sysdate()                   the server's date and time, "YYYY-MM-DD HH:MM:SS"
//   to_char(date, format)       Oracle's date formatting for YYYY MM DD D HH24 MI SS (other text is kept;
//                               D is the day of the week, 1 Sunday to 7 Saturday); null for null
//   dias_entre(from, to)        whole days from one date to another (to - from); null when either is null
//   lpad(text, n[, pad]), rpad  Oracle's padding: the result has exactly n characters, cut when longer
//   so_numero(text)             the digits of the text
//   so_documento(text)          a CPF or CNPJ as bank files write it: its digits, and the letters of an
//                               alphanumeric CNPJ, upper-cased (text::DocumentoBancario)
// The functions that read dates take an empty text, or one of blanks only, as null, as the host's database
// does with an empty text; any other text that is not a date is an error of to_char.
//   get_empresa(), set_empresa(code)   the session's current company
//   set_nls_parameters()        the session's language settings (nothing to set on this engine)
//   mensagem_erro(text)         the user message for a technical message (table ZELQA.MENSAGEM_ERRO)
//   grava_inconsistencia(), zera_inconsistencia()   the accounting-inconsistency package
void registerSqlFunctions(QSqlDatabase& db);

// The clock behind sysdate() on the embedded engine; the local clock unless a test replaces it.
void setServerClock(std::function<QDateTime()> clock);
QDateTime serverNow();
// Whether a test replaced the clock (a server's sysdate() is pinned through its session setting then).
bool serverClockReplaced();

}  // namespace banking::db
