#include "data/stored_copies.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

constexpr const char* kMainFile = "Load.json";
constexpr const char* kBackUpFile = "BackUp.json";
constexpr const char* kPreferenceKey = "JsonData";

// A record below this level may be a fresh one that took the place of a lost save.
constexpr int kTrustedLevel = 2;
// A record of a long game takes some 60 KB. One far larger is no record of this game, and reading it whole
// would keep the start waiting for seconds.
constexpr std::uintmax_t kLargestRecordBytes = std::uintmax_t{4} << 20;

std::optional<Player> SoundRecord(const std::string& text) {
  std::optional<Player> record = PlayerFromJson(text);
  if (record && record->IsDamaged()) return std::nullopt;
  return record;
}

std::optional<Player> ReadFileCopy(const char* name) {
  const Files& files = Platform::current().files;
  if (!files.Exists(name)) return std::nullopt;
  const std::optional<std::uintmax_t> size = files.Size(name);
  if (!size) {
    // The next save sets it aside.
    LogWarning(std::string(name) + " is not a file and is passed over");
    return std::nullopt;
  }
  if (*size > kLargestRecordBytes) {
    LogWarning(std::string(name) + " is far larger than any record and is passed over");
    return std::nullopt;
  }
  std::optional<Player> record = SoundRecord(files.Read(name).value_or(""));
  if (!record) LogWarning(std::string(name) + " is damaged and is passed over");
  return record;
}

bool IsTrusted(const std::optional<Player>& record) {
  return record && record->level >= kTrustedLevel;
}

bool WasSavedBefore(const Player& one, const Player& other) {
  const auto first = DateTime::TryParse(one.saveDate);
  const auto second = DateTime::TryParse(other.saveDate);
  return first && second && *first < *second;
}

// The game saves as it plays, so the copies are written on another thread.
void WritePreferenceCopy(const std::string& text) {
  Platform::current().preferences.SetString(kPreferenceKey, text);
  Platform::current().preferences.FlushSoon();
}

}  // namespace

std::optional<Player> ReadBestCopy() {
  std::optional<Player> main = ReadFileCopy(kMainFile);
  if (IsTrusted(main)) return main;
  std::optional<Player> preference = SoundRecord(Platform::current().preferences.GetString(kPreferenceKey));
  if (IsTrusted(preference)) return preference;

  std::optional<Player>& beginner = main ? main : preference;
  std::optional<Player> backUp = ReadFileCopy(kBackUpFile);
  if (!backUp) return beginner;
  // A reset leaves a fresh record as the backup, which must not undo what was played since.
  if (beginner && !IsTrusted(backUp) && WasSavedBefore(*backUp, *beginner)) return beginner;
  return backUp;
}

void WriteMainCopies(const std::string& text) {
  Platform::current().files.WriteSoon(kMainFile, text);
  WritePreferenceCopy(text);
}

SaveFailure LastSaveFailure() {
  const Files& files = Platform::current().files;
  // The backup is only refreshed now and then, and the main copies hold all that it would.
  int error = files.WhyBehind(kMainFile);
  if (error == 0) error = files.WhyBehind(Preferences::kFileName);
  switch (error) {
    case 0: return SaveFailure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SaveFailure::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS: return SaveFailure::NotAllowed;
    case ENOENT:
    case ENOTDIR:
    case ESTALE: return SaveFailure::FolderGone;
    default: return SaveFailure::DiskError;
  }
}

void WriteBackUpCopies(const std::string& text) {
  WritePreferenceCopy(text);
  Platform::current().files.WriteSoon(kBackUpFile, text);
}

void SetCopiesAside() {
  Files& files = Platform::current().files;
  if (!files.Exists(kMainFile) && !files.Exists(kBackUpFile) &&
      !Platform::current().preferences.HasKey(kPreferenceKey))
    return;

  constexpr std::array kNames = {kMainFile, kBackUpFile, Preferences::kFileName};
  std::string suffix;
  int number = 0;
  do {
    suffix = ".kept-" + ToText(++number);
  } while (std::ranges::any_of(kNames, [&](const char* name) { return files.Exists(name + suffix); }));

  for (const char* name : kNames) {
    if (!files.Exists(name)) continue;
    const bool kept = files.Rename(name, name + suffix);
    LogWarning(std::string(name) + (kept ? " is kept as " : " could not be kept as ") + name + suffix);
  }
}

}  // namespace gorvik
