/*
 * Wraps SQLite so that statements and connections are freed by their owners and failures become
 * exceptions. Database makes a Query, binds its values in order and hands it out to be stepped
 * with Next, after which Int and Text read the current row.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace mirelune::server {

Query::Query(sqlite3* database, const char* sql)
    : database(database), statement(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
  statement.reset(prepared);
}

bool Query::Next() {
  const int status = sqlite3_step(statement.get());
  // After false a caller must stop, since another step would start the statement over.
  if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
  return status == SQLITE_ROW;
}

std::int64_t Query::Int(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Query::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
  // Taking the length from SQLite keeps zero bytes inside a picture. NULL and an empty blob both
  // give a null pointer, hence an empty string.
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void Query::Bind(std::int64_t value) { Check(sqlite3_bind_int64(statement.get(), ++bound, value)); }

void Query::Bind(std::string_view text) {
  // A null pointer would bind NULL instead of an empty text, and NOT NULL columns would reject it.
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the value may go before the query runs.
  Check(sqlite3_bind_text64(statement.get(), ++bound, text.empty() ? "" : text.data(), text.size(),
                            SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Query::Bind(Blob blob) {
  Check(sqlite3_bind_blob64(statement.get(), ++bound, blob.bytes.data(), blob.bytes.size(),
                            SQLITE_TRANSIENT));
}

void Query::Check(int status) const {
  if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database));
}

Database::Database(const std::string& file, const char* schema)
    : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  // SQLite can hand out a connection even when opening fails; owning it first gets it closed when
  // the constructor throws.
  connection.reset(opened);
  if (status != SQLITE_OK || sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(
        fmt::format("Cannot open the database {}: {}", file, sqlite3_errmsg(opened)));
  }
}

// An outermost savepoint begins a transaction and its release commits it. ROLLBACK undoes
// everything, enclosing calls included, so a nested failure must be let through. Its own result is
// ignored to keep the first exception.
void Database::Transaction(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
    Run("RELEASE work");
  } catch (...) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace mirelune::server
