/*
 * Carries out single file operations directly on the system and leaves the reason for a failed
 * change in errno. Write and Append share Store and differ only in the open flag; the
 * std::filesystem calls pass through Failed, which copies their error code into errno.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace gorvik {
namespace {

// Straight to the system, so that errno tells why a change failed.
bool Store(const FileSystem::Path& path, std::string_view content, int mode) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
  if (file < 0) return false;
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    // A signal may interrupt the call before anything is written; that is no failure.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // close may overwrite errno, so the reason is saved around it. A write of zero bytes sets no
      // errno and is reported as EIO.
      const int error = written < 0 ? errno : EIO;
      close(file);
      errno = error;
      return false;
    }
    // The system may take only part of the content; the loop goes on with the rest.
    content.remove_prefix(static_cast<size_t>(written));
  }
  // Some file systems report a failed write only on closing.
  return close(file) == 0;
}

bool Failed(const std::error_code& error) {
  if (error) errno = error.value();
  return static_cast<bool>(error);
}

}  // namespace

std::optional<std::string> FileSystem::Read(const Path& path) {
  std::error_code error;
  // Keeps folders out, which a stream may open without complaint.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool FileSystem::Write(const Path& path, std::string_view content) {
  return Store(path, content, O_TRUNC);
}
bool FileSystem::Append(const Path& path, std::string_view content) {
  return Store(path, content, O_APPEND);
}

bool FileSystem::Sync(const Path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  const int error = errno;
  close(file);
  errno = error;
  return synced;
}

bool FileSystem::Rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !Failed(error);
}

bool FileSystem::Remove(const Path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return !Failed(error);
}

}  // namespace gorvik
