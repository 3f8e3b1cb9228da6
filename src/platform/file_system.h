#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gorvik {

// The single steps by which a file changes. Tests override them to fail or to stop the world between any
// two. Each returns whether it worked, and leaves in errno why not.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~FileSystem() = default;

  virtual std::optional<std::string> Read(const Path& path);
  virtual bool Write(const Path& path, std::string_view content);
  virtual bool Append(const Path& path, std::string_view content);
  // Waits until the file has reached the disk.
  virtual bool Sync(const Path& path);
  virtual bool Rename(const Path& from, const Path& to);
  // A file that is not there counts as removed.
  virtual bool Remove(const Path& path);
};

}  // namespace gorvik
