/*
 * Keeps the game's files in one folder that a single process holds locked. Write works at once,
 * while WriteSoon queues the content for a background thread; both end in WriteNow, which replaces
 * a file by way of a draft. Operations on a name first call WaitFor, so they see queued writes as
 * done. mutex_ guards waiting_, writing_, stopping_ and behind_, and changed_ signals changes to
 * the queue.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"
#include "platform/file_system.h"

namespace gorvik {

namespace fs = std::filesystem;

Files::Files(fs::path folder, std::shared_ptr<FileSystem> system)
    : folder_(std::move(folder)), system_(std::move(system)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  // An error in creating the folder is not looked at above, because it shows here, and errno then
  // feeds the message below.
  if (access(folder_.c_str(), W_OK) == 0) {
    lock_ = open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  if (lock_ < 0) {
    throw std::runtime_error("cannot write to the data folder " + folder_.string() + ": " +
                             std::generic_category().message(errno));
  }
  // The system drops this lock when the process ends, even by a crash, so a leftover .lock file
  // blocks nobody. O_CLOEXEC keeps programs started by the game from holding it on.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // A constructor that throws gets no destructor call, so the file is closed by hand.
    close(lock_);
    throw std::runtime_error("another Gorvik is already using the data folder " + folder_.string());
  }
}

Files::~Files() {
  if (writer_.joinable()) {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    // The writer leaves only once the queue is empty, so everything queued is tried before the
    // lock is given up.
    writer_.join();
  }
  close(lock_);
}

fs::path Files::DefaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset.
  if (data && *data) return fs::path(data) / "gorvik";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/gorvik";
}

bool Files::Exists(const std::string& name) const {
  WaitFor(name);
  std::error_code error;
  return fs::exists(folder_ / name, error);
}

std::optional<std::uintmax_t> Files::Size(const std::string& name) const {
  WaitFor(name);
  std::error_code error;
  if (!fs::is_regular_file(folder_ / name, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(folder_ / name, error);
  if (error) return std::nullopt;
  return size;
}

std::optional<std::string> Files::Read(const std::string& name) const {
  WaitFor(name);
  return system_->Read(folder_ / name);
}

std::vector<std::string> Files::List(const std::string& subfolder) const {
  WaitFor(subfolder);
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be read sets `error` and yields no entries, so the list comes back empty.
  for (const auto& entry : fs::directory_iterator(folder_ / subfolder, error)) {
    if (entry.is_regular_file(error)) names.push_back(subfolder + "/" + entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

bool Files::Write(const std::string& name, std::string_view content) {
  // Without this, an older queued write could land later and undo this one.
  WaitFor(name);
  return WriteNow(name, content);
}

void Files::WriteSoon(const std::string& name, std::string content) {
  {
    const std::scoped_lock lock(mutex_);
    // Only the newest content matters: three calls for one name before the writer gets to it cause
    // one write, at the first one's place in the queue. A write already under way is not in
    // waiting_, so a new entry follows it.
    const auto same = std::ranges::find(waiting_, name, &std::pair<std::string, std::string>::first);
    if (same != waiting_.end()) {
      same->second = std::move(content);
    } else {
      waiting_.emplace_back(name, std::move(content));
    }
  }
  changed_.notify_all();
  if (!writer_.joinable()) writer_ = std::thread(&Files::WriteWaiting, this);
}

void Files::Drain() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && writing_.empty(); });
}

bool Files::IsBehind(const std::string& name) const {
  return WhyBehind(name) != 0;
}

int Files::WhyBehind(const std::string& name) const {
  const std::scoped_lock lock(mutex_);
  const auto found = behind_.find(name);
  return found == behind_.end() ? 0 : found->second;
}

void Files::WaitFor(const std::string& name) const {
  const auto isBelow = [&](const std::string& other) {
    // "saves" covers "saves/a" but not "saves2"; an empty name covers everything.
    return name.empty() || other == name || other.starts_with(name + "/");
  };
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] {
    return (writing_.empty() || !isBelow(writing_)) &&
           std::ranges::none_of(waiting_, [&](const auto& write) { return isBelow(write.first); });
  });
}

void Files::WriteWaiting() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
    if (waiting_.empty()) return;
    const std::string content = std::move(waiting_.front().second);
    // Set under the same lock that takes the entry off the queue, so a waiter cannot find the name
    // in neither place.
    writing_ = std::move(waiting_.front().first);
    waiting_.pop_front();
    const std::string name = writing_;
    // The disk may be slow, and WriteNow locks mutex_ itself, so holding it here would deadlock.
    lock.unlock();
    {
      const std::scoped_lock held(writingNow_);
      WriteNow(name, content);
    }
    lock.lock();
    writing_.clear();
    changed_.notify_all();
  }
}

bool Files::WriteNow(const std::string& name, std::string_view content) {
  const fs::path draft = folder_ / (name + ".tmp");
  SetAsideWhatIsNoFile(name);
  // Cleared so that an old value is not taken for the reason; if a step fails without setting it,
  // EIO stands in.
  errno = 0;
  const bool written =
      system_->Write(draft, content) && system_->Sync(draft) && system_->Rename(draft, folder_ / name);
  const int error = written ? 0 : errno != 0 ? errno : EIO;
  if (!written) system_->Remove(draft);
  const std::scoped_lock lock(mutex_);
  // Once is enough for the log, since the game tries again every few seconds.
  if (written && behind_.erase(name) > 0) LogWarning("can write " + (folder_ / name).string() + " again");
  // insert_or_assign reports true only for a new entry, so repeated failures update the reason
  // without another log line.
  if (!written && behind_.insert_or_assign(name, error).second)
    LogError("cannot write " + (folder_ / name).string() + ": " + std::generic_category().message(error));
  return written;
}

// A rename cannot replace a folder, and what stands there may be the player's own.
void Files::SetAsideWhatIsNoFile(const std::string& name) {
  std::error_code error;
  // Looks at the entry itself and does not follow links; a link is left for the rename to replace.
  const fs::file_type type = fs::symlink_status(folder_ / name, error).type();
  if (type == fs::file_type::not_found || type == fs::file_type::none || type == fs::file_type::regular ||
      type == fs::file_type::symlink)
    return;
  std::string kept;
  int number = 0;
  // Takes the first free number: with .kept-1 present, the folder becomes .kept-2.
  do {
    kept = name + ".kept-" + std::to_string(++number);
  } while (fs::exists(fs::symlink_status(folder_ / kept, error)));
  const bool moved = system_->Rename(folder_ / name, folder_ / kept);
  LogWarning(name +
             (moved ? " is not a file, and is kept as " : " is not a file, and could not be kept as ") +
             kept);
}

bool Files::AppendLine(const std::string& name, const std::string& line, size_t maxBytes) {
  WaitFor(name);
  std::error_code error;
  const auto size = fs::file_size(folder_ / name, error);
  // Checked before appending, so the file may pass the limit by one line: with 1000, a file of 990
  // bytes still takes its line and is moved on the next call. A file that does not exist yet gives
  // an error and is not moved. An earlier ".old" is replaced.
  if (!error && size >= maxBytes && !Rename(name, name + ".old")) return false;
  return system_->Append(folder_ / name, line + "\n");
}

bool Files::Rename(const std::string& from, const std::string& to) {
  // A queued write could otherwise bring `from` back or overwrite `to` after the rename.
  WaitFor(from);
  WaitFor(to);
  return system_->Rename(folder_ / from, folder_ / to);
}
bool Files::Remove(const std::string& name) {
  // Otherwise a queued write could recreate the file after it is removed.
  WaitFor(name);
  return system_->Remove(folder_ / name);
}

}  // namespace gorvik
