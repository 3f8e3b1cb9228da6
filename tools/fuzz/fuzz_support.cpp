/*
 * Gives the fuzzers their entry point, a check that aborts when a promise is broken, and a game
 * whose files live in memory. libFuzzer hands each input to LLVMFuzzerTestOneInput, which passes
 * it to Fuzz as a string. The disk is held apart from the platform, so files outlast a restart.
 */
#include "fuzz_support.h"

#include <cstdint>
#include <cstdlib>
#include <map>

#include "app/app.h"
#include "engine/log.h"

namespace gorvik {

void Require(bool condition, const char* promise) {
  if (condition) return;
  LogError(std::string("it is not true that ") + promise);
  std::abort();
}

class BareGame::MemoryDisk : public FileSystem {
 public:
  std::optional<std::string> Read(const Path& path) override {
    return files.contains(path) ? std::optional(files[path]) : std::nullopt;
  }
  bool Write(const Path& path, std::string_view content) override {
    files[path] = content;
    return true;
  }
  bool Append(const Path& /*path*/, std::string_view /*content*/) override { return true; }
  bool Sync(const Path& /*path*/) override { return true; }
  bool Rename(const Path& from, const Path& to) override {
    files[to] = files[from];
    return Remove(from);
  }
  bool Remove(const Path& path) override {
    files.erase(path);
    return true;
  }

  std::map<Path, std::string> files;
};

// Members are built in the order the class declares them. The new record is copied last, once the
// platform and the tables exist.
BareGame::BareGame()
    : disk_(std::make_shared<MemoryDisk>()),
      options_{.dataFolder = folder_.path,
               .settings = Settings::Load(FindAssetFolder() / "settings.json"),
               .clock = std::make_shared<Clock>(DateTime(2025, 3, 5)),
               .fileSystem = disk_},
      platform_(options_),
      data_(DataOptions{.assetsFolder = FindAssetFolder()}),
      newRecord_(Record()) {}

void BareGame::Reopen(const std::string& file, const std::string& content) {
  // The old platform has to go before the files are replaced, or anything it wrote while closing
  // could land among the new ones.
  platform_.reset();
  disk_->files = {{folder_.path / file, content}};
  Reopen();
}

void BareGame::Reopen() {
  platform_.emplace(options_);
}

void StartWith(const Player& record) {
  Record() = record;
  Data().OnStart();
  // Taken after OnStart, so the comparison below is with the repaired record and not with the one
  // passed in.
  const std::string saved = PlayerToJson(Record());
  const std::optional<Player> next = PlayerFromJson(saved);
  Require(next && !next->IsDamaged(), "a repaired record can be read again");
  Require(PlayerToJson(*next) == saved, "a repaired record reads back the same");
}

}  // namespace gorvik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gorvik::Fuzz({data, data + size});
  return 0;
}
