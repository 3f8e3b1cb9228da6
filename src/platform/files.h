#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace gorvik {

class FileSystem;

// The player's data folder. Files are named relative to it, and a change returns whether it worked.
//
// A disk that is busy can take a second over a sync, so what the game saves as it plays is written by a
// thread of its own. Whatever else touches a file first waits until that thread is done with it.
class Files {
 public:
  // Creates and locks the folder. Throws std::runtime_error, with a line for the player, if it cannot be
  // written or another game is using it.
  Files(std::filesystem::path folder, std::shared_ptr<FileSystem> system);
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // Where the desktop keeps this user's data for the game.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return folder_; }
  bool Exists(const std::string& name) const;
  // In bytes; none for what is not there or is not a file.
  std::optional<std::uintmax_t> Size(const std::string& name) const;
  std::optional<std::string> Read(const std::string& name) const;
  // The files in a subfolder, sorted, each named as Read expects.
  std::vector<std::string> List(const std::string& subfolder) const;

  // Atomic: whenever the machine stops, the file holds all of its old content or all of the new. Whatever
  // stands at the name and is not a file, such as a folder, is first renamed to "<name>.kept-N".
  bool Write(const std::string& name, std::string_view content);
  // As Write, on the thread. Of the contents that wait for one name, only the last is written; a failure is
  // logged.
  void WriteSoon(const std::string& name, std::string content);
  // Until all that WriteSoon was given has been written.
  void Drain() const;
  // The last write of the file failed, so that the disk holds older content, or none.
  bool IsBehind(const std::string& name) const;
  // The errno of that failed write, or 0 while the file is not behind.
  int WhyBehind(const std::string& name) const;
  // While the lock lives the thread writes nothing, so that the folder can be copied as a crash would leave
  // it.
  [[nodiscard]] std::unique_lock<std::mutex> HoldWrites() const { return std::unique_lock(writingNow_); }
  // Adds to a journal. One that has outgrown `maxBytes` first becomes "<name>.old", replacing the last.
  bool AppendLine(const std::string& name, const std::string& line, size_t maxBytes);
  bool Rename(const std::string& from, const std::string& to);
  bool Remove(const std::string& name);

 private:
  // Until nothing is left for the thread to write under that name, or in that folder.
  void WaitFor(const std::string& name) const;
  bool WriteNow(const std::string& name, std::string_view content);
  void SetAsideWhatIsNoFile(const std::string& name);
  void WriteWaiting();

  std::filesystem::path folder_;
  std::shared_ptr<FileSystem> system_;
  int lock_ = -1;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  // Names and contents, oldest first.
  std::deque<std::pair<std::string, std::string>> waiting_;
  // Empty while the thread waits.
  std::string writing_;
  // The files whose last write failed, with the errno of the failure.
  std::map<std::string, int> behind_;
  // Held by the thread for each write.
  mutable std::mutex writingNow_;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace gorvik
