#include "server/database.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"

namespace gorvik {
namespace {

int Bind(sqlite3_stmt* statement, int index, int value) {
  return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = sqlite3_column_text(statement, column);
    row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
  }
  return row;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* connection, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Reading a database in WAL mode needs a file beside it, which a folder that cannot be written will not take;
// as unchanging, it is read without one, and without its log.
Connection OpenForReading(const std::filesystem::path& file) {
  for (const bool unchanging : {false, true}) {
    std::string name = file.string();
    if (unchanging) {
      std::string uri = "file:";
      for (const char letter : name) {
        if (letter == '?' || letter == '#' || letter == '%') {
          uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        } else {
          uri += letter;
        }
      }
      name = uri + "?immutable=1";
    }
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Connection connection(opened, sqlite3_close);
    if (status == SQLITE_OK &&
        sqlite3_exec(connection.get(), "SELECT 1 FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
      return connection;
  }
  return {nullptr, sqlite3_close};
}

}  // namespace

int Database::CopyReadableRows(const std::filesystem::path& from, const std::string& table) {
  const Connection source = OpenForReading(from);
  if (!source) return 0;

  int copied = 0;
  // A damaged page ends a scan, so the rows beyond it are read from the other end.
  for (const char* order : {"ASC", "DESC"}) {
    const Statement reading = Prepare(source.get(), "SELECT * FROM " + table + " ORDER BY rowid " + order);
    if (!reading) return copied;
    // By the names of the columns, which an older file may hold in another order; they are the file's, so
    // they are quoted.
    const int columns = sqlite3_column_count(reading.get());
    std::string names;
    std::string values;
    for (int column = 0; column < columns; ++column) {
      std::string name = sqlite3_column_name(reading.get(), column);
      for (size_t quote = name.find('"'); quote != std::string::npos; quote = name.find('"', quote + 2))
        name.insert(quote, 1, '"');
      names += (column == 0 ? "\"" : ", \"") + name + "\"";
      values += column == 0 ? "?" : ", ?";
    }
    const Statement writing = Prepare(
        connection_.get(), fmt::format("INSERT OR IGNORE INTO {} ({}) VALUES ({})", table, names, values));
    // A table that has changed beyond that keeps none of its rows.
    if (!writing) return copied;

    int step = SQLITE_OK;
    while ((step = sqlite3_step(reading.get())) == SQLITE_ROW) {
      for (int column = 0; column < columns; ++column)
        sqlite3_bind_value(writing.get(), column + 1, sqlite3_column_value(reading.get(), column));
      // A row that breaks a rule of the table is left out.
      if (sqlite3_step(writing.get()) == SQLITE_DONE) copied += sqlite3_changes(connection_.get());
      sqlite3_reset(writing.get());
    }
    if (step == SQLITE_DONE) break;
  }
  return copied;
}

Database::Database(const std::filesystem::path& file)
    : file_(file.string()), connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  connection_.reset(connection);
  if (status != SQLITE_OK) Fail();
  // SQLite opens a file that it may not write for reading alone, and only the first change would fail.
  if (sqlite3_db_readonly(connection, "main") == 1)
    throw DatabaseError("the server's database " + file_ + " cannot be written");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  const std::vector<Row> verdict = Run("PRAGMA quick_check(1)");
  if (verdict.size() != 1 || verdict.front().front() != "ok") {
    std::string problem = verdict.empty() ? "" : verdict.front().front();
    std::ranges::replace(problem, '\n', ' ');
    throw DatabaseError("the server's database " + file_ + " is damaged: " + problem);
  }
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) {
    ++index;
    if (std::visit([&](const auto& value) { return Bind(statement, index, value); }, parameter) != SQLITE_OK)
      Fail();
  }

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  if (status != SQLITE_DONE) Fail();
  return rows;
}

void Database::Fail() const {
  throw DatabaseError("the server's database " + file_ + ": " + sqlite3_errmsg(connection_.get()));
}

Transaction::Transaction(Database& database) : database_(database) {
  database_.Run("BEGIN");
}

Transaction::~Transaction() {
  try {
    if (!committed_) database_.Run("ROLLBACK");
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

void Transaction::Commit() {
  database_.Run("COMMIT");
  committed_ = true;
}

}  // namespace gorvik
