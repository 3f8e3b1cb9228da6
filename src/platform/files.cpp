#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/log.h"
#include "platform/file_system.h"

namespace gorvik {

namespace fs = std::filesystem;

Files::Files(fs::path folder, std::shared_ptr<FileSystem> system)
    : folder_(std::move(folder)), system_(std::move(system)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (access(folder_.c_str(), W_OK) == 0) {
    lock_ = open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  if (lock_ < 0) throw std::runtime_error("cannot write to the data folder " + folder_.string());
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    close(lock_);
    throw std::runtime_error("another Gorvik is already using the data folder " + folder_.string());
  }
}

Files::~Files() {
  close(lock_);
}

fs::path Files::DefaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fs::path(data) / "gorvik";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/gorvik";
}

bool Files::Exists(const std::string& name) const {
  std::error_code error;
  return fs::exists(folder_ / name, error);
}

std::optional<std::string> Files::Read(const std::string& name) const {
  return system_->Read(folder_ / name);
}

std::vector<std::string> Files::List(const std::string& subfolder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_ / subfolder, error)) {
    if (entry.is_regular_file(error)) names.push_back(subfolder + "/" + entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

bool Files::Write(const std::string& name, std::string_view content) {
  const fs::path draft = folder_ / (name + ".tmp");
  if (system_->Write(draft, content) && system_->Sync(draft) && system_->Rename(draft, folder_ / name))
    return true;
  LogError("cannot write " + (folder_ / name).string());
  system_->Remove(draft);
  return false;
}

bool Files::AppendLine(const std::string& name, const std::string& line, size_t maxBytes) {
  std::error_code error;
  const auto size = fs::file_size(folder_ / name, error);
  if (!error && size >= maxBytes && !Rename(name, name + ".old")) return false;
  return system_->Append(folder_ / name, line + "\n");
}

bool Files::Rename(const std::string& from, const std::string& to) {
  return system_->Rename(folder_ / from, folder_ / to);
}
bool Files::Remove(const std::string& name) {
  return system_->Remove(folder_ / name);
}

}  // namespace gorvik
