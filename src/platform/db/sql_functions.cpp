#include "platform/db/sql_functions.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <QString>
#include <string>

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
};

QString argText(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QDateTime parseStoredDate(const QString& text) {
  const QString t = text.trimmed();
  QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dt.isValid()) dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  if (!dt.isValid()) {
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
  }
  return dt;
}

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
  resultText(ctx, serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

QString oracleToChar(const QDateTime& dt, const QString& format) {
  QString out;
  const QString f = format.toUpper();
  for (int i = 0; i < f.size();) {
    auto starts = [&](const char* token) { return f.mid(i).startsWith(QLatin1String(token)); };
    if (starts("YYYY")) {
      out += QStringLiteral("%1").arg(dt.date().year(), 4, 10, QLatin1Char('0'));
      i += 4;
    } else if (starts("HH24")) {
      out += QStringLiteral("%1").arg(dt.time().hour(), 2, 10, QLatin1Char('0'));
      i += 4;
    } else if (starts("MM")) {
      out += QStringLiteral("%1").arg(dt.date().month(), 2, 10, QLatin1Char('0'));
      i += 2;
    } else if (starts("DD")) {
      out += QStringLiteral("%1").arg(dt.date().day(), 2, 10, QLatin1Char('0'));
      i += 2;
    } else if (starts("MI")) {
      out += QStringLiteral("%1").arg(dt.time().minute(), 2, 10, QLatin1Char('0'));
      i += 2;
    } else if (starts("SS")) {
      out += QStringLiteral("%1").arg(dt.time().second(), 2, 10, QLatin1Char('0'));
      i += 2;
    } else {
      out += format.at(i);
      ++i;
    }
  }
  return out;
}

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  if (argc < 2) return resultText(ctx, argText(argv[0]));
  const QDateTime dt = parseStoredDate(argText(argv[0]));
  if (!dt.isValid()) return sqlite3_result_error(ctx, "to_char: value is not a date", -1);
  resultText(ctx, oracleToChar(dt, argText(argv[1])));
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

void fnSoNumero(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  QString digits;
  for (const QChar c : argText(argv[0]))
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  resultText(ctx, digits);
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

sqlite3* handleOf(QSqlDatabase& db) {
  const QVariant v = db.driver()->handle();
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
    throw DbError(QStringLiteral("A conexão não é do banco embutido."));
  return *static_cast<sqlite3* const*>(v.data());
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

QDateTime serverNow() {
  const auto& clock = clockRef();
  return clock ? clock() : QDateTime::currentDateTime();
}

void registerSqlFunctions(QSqlDatabase& db) {
  sqlite3* h = handleOf(db);
  const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  add(h, "sysdate", 0, fnSysdate);
  add(h, "to_char", 1, fnToChar, nullptr, pure);
  add(h, "to_char", 2, fnToChar, nullptr, pure);
  add(h, "lpad", 2, fnLpad, nullptr, pure);
  add(h, "lpad", 3, fnLpad, nullptr, pure);
  add(h, "rpad", 2, fnRpad, nullptr, pure);
  add(h, "rpad", 3, fnRpad, nullptr, pure);
  add(h, "so_numero", 1, fnSoNumero, nullptr, pure);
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
}

}  // namespace banking::db
