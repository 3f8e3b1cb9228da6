#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace gorvik {

// A database that cannot be used: damaged, unreadable, read-only or locked. The message is one line.
struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An SQLite file. Values reach it only as parameters of a prepared statement. Every failure throws
// DatabaseError.
class Database {
 public:
  using Parameter = std::variant<int, std::string>;
  using Row = std::vector<std::string>;

  // Makes the file if there is none. Damage may lie in pages that only a later query would read, so the
  // whole file is checked here.
  explicit Database(const std::filesystem::path& file);

  // Runs one statement and returns its rows, each column as text.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

  // Copies into the table of this name every row that can still be read from that table of another file,
  // damaged or read-only, and returns how many it copied. Rows whose key is taken here are left out.
  int CopyReadableRows(const std::filesystem::path& from, const std::string& table);

 private:
  [[noreturn]] void Fail() const;

  std::string file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// Undoes everything since it was made, unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& database_;
  bool committed_ = false;
};

}  // namespace gorvik
