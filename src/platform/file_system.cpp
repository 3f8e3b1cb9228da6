#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace gorvik {
namespace {

bool Store(const FileSystem::Path& path, std::string_view content, std::ios::openmode mode) {
  std::ofstream file(path, std::ios::binary | mode);
  file << content;
  file.close();
  return !file.fail();
}

}  // namespace

std::optional<std::string> FileSystem::Read(const Path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool FileSystem::Write(const Path& path, std::string_view content) {
  return Store(path, content, std::ios::trunc);
}
bool FileSystem::Append(const Path& path, std::string_view content) {
  return Store(path, content, std::ios::app);
}

bool FileSystem::Sync(const Path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  close(file);
  return synced;
}

bool FileSystem::Rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

bool FileSystem::Remove(const Path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return !error;
}

}  // namespace gorvik
