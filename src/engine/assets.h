#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gorvik {

// The read-only files that ship with the game.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  // `path` is relative to the folder and includes the extension.
  std::optional<std::string> ReadText(const std::string& path) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace gorvik
