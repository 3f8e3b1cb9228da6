#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace gorvik {

// An SQLite file. Values reach it only as parameters of a prepared statement. Every failure throws
// std::runtime_error.
class Database {
 public:
  using Parameter = std::variant<int, std::string>;
  using Row = std::vector<std::string>;

  explicit Database(const std::filesystem::path& file);

  // Runs one statement and returns its rows, each column as text.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

 private:
  [[noreturn]] void Fail() const;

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
