#include "platform/db/sql_functions.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <QString>
#include <QUuid>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/db/embedded_store.h"
#include "platform/error.h"

namespace banking::db {

namespace {

std::function<QDateTime()>& clockRef() {
  static std::function<QDateTime()> clock;
  return clock;
}

// Session state of the embedded engine (what a database package keeps per session).
struct SessionState {
  sqlite3_int64 empresa = 0;
  bool empresaSet = false;
  // The connection's id among the sessions that share the session tables: random, as a server's is.
  QByteArray sessao = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
};

// a to z upper-cased, any other byte as it is (no locale: these run for every row).
char upperAscii(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

QString argText(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// A stored date and time as the engine keeps it.
struct StoredDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  QDate date() const { return QDate(year, month, day); }
};

// Reads a stored date, "YYYY-MM-DD" optionally followed by " HH:MM:SS" (or "THH:MM:SS"), from the value's
// UTF-8 bytes. The value is a wall-clock date and time as stored, read digit by digit: no time-zone rule and
// no text conversion is involved, as it runs for several columns of every row.
std::optional<StoredDateTime> parseStoredDate(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  int size = sqlite3_value_bytes(value);
  if (!text) return std::nullopt;
  while (size > 0 && (*text == ' ' || *text == '\t')) ++text, --size;
  while (size > 0 && (text[size - 1] == ' ' || text[size - 1] == '\t')) --size;
  auto digits = [&](int from, int count, int& out) {
    out = 0;
    if (size < from + count) return false;
    for (int i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  StoredDateTime dt;
  if (!digits(0, 4, dt.year) || !digits(5, 2, dt.month) || !digits(8, 2, dt.day) || text[4] != '-' ||
      text[7] != '-' || !QDate::isValid(dt.year, dt.month, dt.day))
    return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  if (size >= 19 && (text[10] == ' ' || text[10] == 'T') && text[13] == ':' && text[16] == ':' &&
      digits(11, 2, hour) && digits(14, 2, minute) && digits(17, 2, second) &&
      QTime::isValid(hour, minute, second)) {
    dt.hour = hour;
    dt.minute = minute;
    dt.second = second;
  }
  return dt;
}

// Null, or a text that is empty or only blanks: no value, as an empty text is null for the host's database.
// A date column holding one reads as null in every function that reads dates.
bool isNullOrBlank(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return true;
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      const int size = sqlite3_value_bytes(value);
      for (int i = 0; i < size; ++i)
        if (text[i] != ' ' && text[i] != '\t') return false;
      return true;
    }
    default:
      return false;
  }
}

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
  resultText(ctx, serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Oracle's TO_CHAR for the tokens YYYY, MM, DD, D (day of the week, 1 Sunday to 7 Saturday), HH24, MI and
// SS, matched without regard to case; any other character of the format is copied as it stands.
std::string oracleToChar(const StoredDateTime& dt, const char* format, int size) {
  std::string out;
  out.reserve(size_t(size) + 4);
  auto two = [&out](int n) {
    out += char('0' + n / 10 % 10);
    out += char('0' + n % 10);
  };
  auto starts = [&](int i, const char* token) {
    for (int k = 0; token[k]; ++k)
      if (i + k >= size || upperAscii(format[i + k]) != token[k]) return false;
    return true;
  };
  for (int i = 0; i < size;) {
    if (starts(i, "YYYY")) {
      two(dt.year / 100);
      two(dt.year % 100);
      i += 4;
    } else if (starts(i, "HH24")) {
      two(dt.hour);
      i += 4;
    } else if (starts(i, "MM")) {
      two(dt.month);
      i += 2;
    } else if (starts(i, "DD")) {
      two(dt.day);
      i += 2;
    } else if (starts(i, "D")) {
      out += char('0' + dt.date().dayOfWeek() % 7 + 1);
      i += 1;
    } else if (starts(i, "MI")) {
      two(dt.minute);
      i += 2;
    } else if (starts(i, "SS")) {
      two(dt.second);
      i += 2;
    } else {
      out += format[i];
      ++i;
    }
  }
  return out;
}

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (isNullOrBlank(argv[0])) return sqlite3_result_null(ctx);
  if (argc < 2) return resultText(ctx, argText(argv[0]));
  const std::optional<StoredDateTime> dt = parseStoredDate(argv[0]);
  if (!dt) return sqlite3_result_error(ctx, "to_char: value is not a date", -1);
  const auto* format = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  const std::string text = oracleToChar(*dt, format ? format : "", sqlite3_value_bytes(argv[1]));
  sqlite3_result_text(ctx, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

// Whole days from the first date to the second (negative when the second is earlier); null when either is
// null or not a date.
void fnDiasEntre(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (isNullOrBlank(argv[0]) || isNullOrBlank(argv[1])) return sqlite3_result_null(ctx);
  const std::optional<StoredDateTime> from = parseStoredDate(argv[0]);
  const std::optional<StoredDateTime> to = parseStoredDate(argv[1]);
  if (!from || !to) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, from->date().daysTo(to->date()));
}

void pad(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
    return sqlite3_result_null(ctx);
  const QString text = argText(argv[0]);
  const sqlite3_int64 width = sqlite3_value_int64(argv[1]);
  const QString filler = argc > 2 ? argText(argv[2]) : QStringLiteral(" ");
  if (width <= 0 || text.isEmpty() || filler.isEmpty()) return sqlite3_result_null(ctx);
  if (text.size() >= width) return resultText(ctx, text.left(int(width)));
  QString padding;
  while (padding.size() < width - text.size()) padding += filler;
  padding.truncate(int(width - text.size()));
  resultText(ctx, left ? padding + text : text + padding);
}

void fnLpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  pad(ctx, argc, argv, true);
}
void fnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  pad(ctx, argc, argv, false);
}

// UPPER and LOWER of every letter, as the server changes them: the engine's own change only a to z, so a
// search on "Agrícola" upper-cased on both sides would find different rows on the two engines.
void fnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  resultText(ctx, argText(argv[0]).toUpper());
}
void fnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  resultText(ctx, argText(argv[0]).toLower());
}

void fnSoNumero(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  // Digits are single bytes in UTF-8 and never part of a longer sequence, so the bytes are filtered as they
  // are (no text conversion per row).
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int size = sqlite3_value_bytes(argv[0]);
  std::string digits;
  digits.reserve(size_t(size));
  for (int i = 0; i < size; ++i)
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  sqlite3_result_text(ctx, digits.data(), int(digits.size()), SQLITE_TRANSIENT);
}

// A CPF or CNPJ as a bank field holds it (text::DocumentoBancario): the 14 characters of an alphanumeric
// CNPJ (12 digits or letters, one at least a letter, then 2 digits, once '.', '-', '/' and blanks are left
// out), upper-cased; the digits alone for anything else. It runs several times for every payment of a
// batch, so it reads the UTF-8 bytes as they are: a byte outside ASCII is never a digit, a letter or
// punctuation, and it makes the text no alphanumeric CNPJ. The characters for a text of `size` bytes are
// written to `out` (room for `size` of them and 14 at least); how many.
int documentCharacters(const char* text, int size, char* out) {
  int count = 0;
  char cnpj[14];
  int length = 0;  // characters of the text once its punctuation is left out
  bool letter = false;
  bool shape = true;  // still a possible alphanumeric CNPJ
  for (int i = 0; i < size; ++i) {
    const char c = text[i];
    if (c == '.' || c == '-' || c == '/' || c == ' ') continue;
    const bool digit = c >= '0' && c <= '9';
    const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (digit) out[count++] = c;
    if (!shape) continue;
    if (length >= 14 || !(digit || (isLetter && length < 12))) {
      shape = false;
      continue;
    }
    letter = letter || isLetter;
    cnpj[length++] = upperAscii(c);
  }
  if (!(shape && letter && length == 14)) return count;
  std::copy(cnpj, cnpj + 14, out);
  return 14;
}

// A document's characters (documentCharacters) for the argument, kept on the stack when they fit.
struct DocumentArgument {
  QVarLengthArray<char, 64> characters;
  int count = 0;

  explicit DocumentArgument(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    characters.resize(std::max(size, 14));
    count = documentCharacters(text, size, characters.data());
  }
};

void fnSoDocumento(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const DocumentArgument document(argv[0]);
  sqlite3_result_text(ctx, document.characters.data(), document.count, SQLITE_TRANSIENT);
}

// A CPF or CNPJ as the payment rows carry it: so_documento's characters, all but the last two padded on the
// right with "0" (or cut) to 13, then the last two (a CPF's nine digits, four zeros and its two check
// digits); a document of two characters or fewer as it is, and an empty text for null.
void fnDocumentoPreenchido(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
  const DocumentArgument document(argv[0]);
  const char* characters = document.characters.data();
  if (document.count <= 2) return sqlite3_result_text(ctx, characters, document.count, SQLITE_TRANSIENT);
  char padded[15];
  const int head = std::min(document.count - 2, 13);
  std::copy(characters, characters + head, padded);
  std::fill(padded + head, padded + 13, '0');
  std::copy(characters + document.count - 2, characters + document.count, padded + 13);
  sqlite3_result_text(ctx, padded, 15, SQLITE_TRANSIENT);
}

void fnGetEmpresa(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* state = static_cast<SessionState*>(sqlite3_user_data(ctx));
  if (!state->empresaSet) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, state->empresa);
}

void fnSetEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* state = static_cast<SessionState*>(sqlite3_user_data(ctx));
  state->empresaSet = sqlite3_value_type(argv[0]) != SQLITE_NULL;
  state->empresa = sqlite3_value_int64(argv[0]);
  sqlite3_result_int64(ctx, state->empresa);
}

void fnSessaoId(sqlite3_context* ctx, int, sqlite3_value**) {
  const auto* state = static_cast<SessionState*>(sqlite3_user_data(ctx));
  sqlite3_result_text(ctx, state->sessao.constData(), int(state->sessao.size()), SQLITE_TRANSIENT);
}

void fnNoop(sqlite3_context* ctx, int, sqlite3_value**) {
  sqlite3_result_int(ctx, 0);
}

// The user message for a technical message: the first row of ZELQA.MENSAGEM_ERRO whose technical text
// occurs in the message, the message itself when none does.
void fnMensagemErro(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  sqlite3* handle = sqlite3_context_db_handle(ctx);
  sqlite3_stmt* stmt = nullptr;
  const char* sql =
      "SELECT mensagem_usuario FROM zelqa.mensagem_erro "
      "WHERE instr(?1, texto_tecnico) > 0 ORDER BY length(texto_tecnico) DESC, texto_tecnico LIMIT 1";
  if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
  }
  sqlite3_bind_value(stmt, 1, argv[0]);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
  } else if (rc == SQLITE_DONE) {
    sqlite3_result_value(ctx, argv[0]);
  } else {
    sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
  }
  sqlite3_finalize(stmt);
}

void runStatements(sqlite3_context* ctx, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(sqlite3_context_db_handle(ctx), sql, nullptr, nullptr, &error) != SQLITE_OK) {
    sqlite3_result_error(ctx, error ? error : "statement failed", -1);
    sqlite3_free(error);
    return;
  }
  sqlite3_result_int(ctx, 0);
}

// The accounting package keeps the inconsistencies of the failed posting in its session rows
// (ZELQA_FIS.INCONSISTENCIA_SESSAO); grava_inconsistencia publishes them, zera_inconsistencia forgets them.
void fnGravaInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
  runStatements(ctx,
                "INSERT INTO zelqa_fis.inconsistencia_contabilizacao "
                "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                "SELECT codigo_empresa, data, chave, especie, documento, descricao_erro "
                "FROM zelqa_fis.inconsistencia_sessao");
}

void fnZeraInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
  runStatements(ctx, "DELETE FROM zelqa_fis.inconsistencia_sessao");
}

void add(sqlite3* h, const char* name, int args, void (*fn)(sqlite3_context*, int, sqlite3_value**),
         void* data = nullptr, int flags = SQLITE_UTF8) {
  if (sqlite3_create_function_v2(h, name, args, flags, data, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw DbError(QStringLiteral("Não foi possível registrar a função %1: %2")
                      .arg(QString::fromLatin1(name), QString::fromUtf8(sqlite3_errmsg(h))));
}

}  // namespace

void setServerClock(std::function<QDateTime()> clock) {
  clockRef() = std::move(clock);
}

bool serverClockReplaced() {
  return bool(clockRef());
}

QDateTime serverNow() {
  const auto& clock = clockRef();
  return clock ? clock() : QDateTime::currentDateTime();
}

void registerSqlFunctions(QSqlDatabase& db) {
  sqlite3* h = embeddedHandle(db);
  const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  add(h, "sysdate", 0, fnSysdate);
  add(h, "to_char", 1, fnToChar, nullptr, pure);
  add(h, "to_char", 2, fnToChar, nullptr, pure);
  add(h, "lpad", 2, fnLpad, nullptr, pure);
  add(h, "lpad", 3, fnLpad, nullptr, pure);
  add(h, "rpad", 2, fnRpad, nullptr, pure);
  add(h, "rpad", 3, fnRpad, nullptr, pure);
  add(h, "upper", 1, fnUpper, nullptr, pure);
  add(h, "lower", 1, fnLower, nullptr, pure);
  add(h, "so_numero", 1, fnSoNumero, nullptr, pure);
  add(h, "so_documento", 1, fnSoDocumento, nullptr, pure);
  add(h, "documento_preenchido", 1, fnDocumentoPreenchido, nullptr, pure);
  add(h, "dias_entre", 2, fnDiasEntre, nullptr, pure);
  add(h, "set_nls_parameters", 0, fnNoop);
  add(h, "mensagem_erro", 1, fnMensagemErro);
  add(h, "grava_inconsistencia", 0, fnGravaInconsistencia);
  add(h, "zera_inconsistencia", 0, fnZeraInconsistencia);

  // One session state per connection, freed with the connection's functions.
  auto* state = new SessionState;
  if (sqlite3_create_function_v2(h, "get_empresa", 0, SQLITE_UTF8, state, fnGetEmpresa, nullptr, nullptr,
                                 [](void* p) { delete static_cast<SessionState*>(p); }) != SQLITE_OK) {
    delete state;
    throw DbError(QStringLiteral("Não foi possível registrar a função get_empresa."));
  }
  add(h, "set_empresa", 1, fnSetEmpresa, state);
  add(h, "sessao_id", 0, fnSessaoId, state);
}

}  // namespace banking::db
