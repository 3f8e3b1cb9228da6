/*
 * Copies a live data folder file by file while the game's own writes are held back. Databases go
 * through SQLite's backup instead, since holding those writes does not stop the thread that may be
 * writing them. Files that vanish during the walk are passed over, while a failed write, backup or
 * directory walk throws.
 */
#include "dev/monkey/crash_copy.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/file_system.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// The server's, which its own thread may be writing.
bool IsDatabase(const fs::path& file) {
  return file.extension() == ".db";
}

// What SQLite keeps beside a database while it is open. The backup of the database takes them in.
bool IsBesideADatabase(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.ends_with(".db-wal") || name.ends_with(".db-shm") || name.ends_with(".db-journal");
}

// SQLite can hand back a connection even when opening fails, and it must still be closed. So the
// owner takes it before the status is looked at.
Connection Open(const fs::path& file, int flags) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  Connection owner(connection, sqlite3_close);
  if (status != SQLITE_OK) return {nullptr, sqlite3_close};
  return owner;
}

// Through SQLite's backup, which reads the database as of one commit while its writer goes on.
void BackUpDatabase(const fs::path& from, const fs::path& to) {
  const Connection source = Open(from, SQLITE_OPEN_READONLY);
  // The database may have gone since the folder was listed, so one that cannot be opened is passed
  // over. Failing to open the target is an error.
  if (!source) return;
  const Connection target = Open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* backup = target ? sqlite3_backup_init(target.get(), "main", source.get(), "main") : nullptr;
  if (backup == nullptr) throw std::runtime_error("cannot copy the database " + from.string());
  int status = SQLITE_OK;
  // A step of -1 copies all the pages that remain. Busy and locked are passing states and are
  // tried again after a millisecond; any other status ends the loop.
  while ((status = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || status == SQLITE_LOCKED)
    sqlite3_sleep(1);
  // The backup must be finished before the connections close, so this comes ahead of the throw.
  sqlite3_backup_finish(backup);
  if (status != SQLITE_DONE) {
    throw std::runtime_error("cannot copy the database " + from.string() + ": " + sqlite3_errstr(status));
  }
}

}  // namespace

void CopyAsACrashWouldLeave(const fs::path& folder, const fs::path& copy) {
  // Held until the function returns, so the files copied first and last belong to the same moment.
  const auto held = Platform::current().files.HoldWrites();
  FileSystem files;
  fs::remove_all(copy);
  fs::create_directories(copy);
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    const fs::path& file = entry->path();
    const fs::path twin = copy / file.lexically_relative(folder);
    // Kept apart from the walk's own error, which would end the loop. A file that has just gone
    // counts as no directory, and reading it then yields nothing.
    std::error_code gone;
    if (entry->is_directory(gone)) {
      fs::create_directories(twin);
    } else if (IsDatabase(file)) {
      BackUpDatabase(file, twin);
    } else if (IsBesideADatabase(file)) {
      continue;
    } else if (const std::optional<std::string> content = files.Read(file)) {
      if (!files.Write(twin, *content)) throw std::runtime_error("cannot write " + twin.string());
    }
  }
  if (error) throw std::runtime_error("cannot copy " + folder.string() + ": " + error.message());
}

}  // namespace gorvik
