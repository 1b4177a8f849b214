// SQLite through prepared statements only. Every failure is thrown as std::runtime_error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace mirelune::server {

struct Blob {
  std::string_view bytes;
};

class Query {
 public:
  // Moves to the next row; false when there is none.
  bool Next();
  std::int64_t Int(int column) const;
  std::string Text(int column) const;  // Also the bytes of a blob.

 private:
  friend class Database;
  Query(sqlite3* database, const char* sql);

  void Bind(std::int64_t value);
  void Bind(std::string_view text);
  void Bind(Blob blob);
  void Check(int status) const;

  sqlite3* database;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
  int bound = 0;
};

class Database {
 public:
  // Opens or makes the file, and runs the schema's statements.
  Database(const std::string& file, const char* schema);

  // The values take the places of the statement's question marks.
  template <typename... Values>
  [[nodiscard]] Query Ask(const char* sql, const Values&... values) {
    Query query(connection.get(), sql);
    (query.Bind(values), ...);
    return query;
  }

  // Runs the statement to its end; answers the first value of its first row, or 0 without one.
  template <typename... Values>
  std::int64_t Run(const char* sql, const Values&... values) {
    Query query = Ask(sql, values...);
    if (!query.Next()) return 0;
    const std::int64_t first = query.Int(0);
    while (query.Next()) continue;
    return first;
  }

  // What the work writes is stored whole, or not at all when it throws.
  void Transaction(const std::function<void()>& work);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace mirelune::server
