#pragma once

#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>

#include "dev/temp_folder.h"
#include "platform/platform.h"

namespace gorvik {

// A disk that can be made to die, as if the machine had lost power or run out of space.
class FaultyFileSystem : public FileSystem {
 public:
  // Lets this many more changes through. The next one fails, a write halfway, and so do all after it, each
  // leaving `why` in errno.
  void StopAfter(int changes, int why = ENOSPC) {
    const std::scoped_lock lock(mutex_);
    changesLeft_ = changes;
    why_ = why;
  }
  void Recover() {
    const std::scoped_lock lock(mutex_);
    changesLeft_.reset();
  }
  bool HasStopped() {
    const std::scoped_lock lock(mutex_);
    return changesLeft_ && *changesLeft_ < 0;
  }

  bool Write(const Path& path, std::string_view content) override {
    const Change change = Next();
    if (change == Change::Fails) FileSystem::Write(path, content.substr(0, content.size() / 2));
    return Allowed(change) && FileSystem::Write(path, content);
  }
  bool Append(const Path& path, std::string_view content) override {
    return Allowed(Next()) && FileSystem::Append(path, content);
  }
  bool Sync(const Path& /*path*/) override { return Allowed(Next()); }
  bool Rename(const Path& from, const Path& to) override {
    return Allowed(Next()) && FileSystem::Rename(from, to);
  }
  bool Remove(const Path& path) override { return Allowed(Next()) && FileSystem::Remove(path); }

 private:
  // `Fails` is the first change refused, where a write gets halfway.
  enum class Change { Allowed, Fails, Refused };

  // The game writes its saves on a thread of its own, so the count is kept under a lock.
  Change Next() {
    const std::scoped_lock lock(mutex_);
    if (!changesLeft_) return Change::Allowed;
    const int left = (*changesLeft_)--;
    if (left > 0) return Change::Allowed;
    return left == 0 ? Change::Fails : Change::Refused;
  }

  bool Allowed(Change change) {
    if (change == Change::Allowed) return true;
    const std::scoped_lock lock(mutex_);
    errno = why_;
    return false;
  }

  std::mutex mutex_;
  std::optional<int> changesLeft_;
  int why_ = ENOSPC;
};

// The current Platform for the length of a test: the shipped settings, a temporary data folder and a
// virtual clock that starts on a Wednesday.
class TestPlatform {
 public:
  TestPlatform() {
    options.dataFolder = folder.path;
    options.settings = Settings::Load(GORVIK_SOURCE_ASSETS "/settings.json");
    options.clock = std::make_shared<Clock>(DateTime(2025, 3, 5, 3, 0, 0));
    options.fileSystem = disk;
    Restart();
  }

  // Quits, and starts again on the same folder and clock, with `options` as they are now and a sound disk.
  void Restart() {
    platform_.reset();
    disk->Recover();
    platform_.emplace(options);
  }

  Platform* operator->() { return &*platform_; }

  TempFolder folder;
  std::shared_ptr<FaultyFileSystem> disk = std::make_shared<FaultyFileSystem>();
  PlatformOptions options;

 private:
  std::optional<Platform> platform_;
};

}  // namespace gorvik
