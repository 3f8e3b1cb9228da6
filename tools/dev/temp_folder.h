#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace gorvik {

// A fresh folder that is removed, with all that is in it, by the destructor.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvik-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!kept_) std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Leaves the folder where it is, for somebody to look into.
  const std::filesystem::path& Keep() {
    kept_ = true;
    return path;
  }

  std::filesystem::path path;

 private:
  bool kept_ = false;
};

}  // namespace gorvik
