#include "data/stored_copies.h"
#include "engine/date_time.h"
#include "fuzz_support.h"

namespace gorvik {

// The input is the preferences file, which holds a copy of the record and what old versions kept outside it.
void Fuzz(const std::string& input) {
  static BareGame game;
  game.Reopen(Preferences::kFileName, input);
  Preferences& preferences = Platform::current().preferences;
  if (const auto stamp = DateTime::TryParse(preferences.GetString("ExitTimeT"))) {
    Require(DateTime::TryParse(stamp->ToText()) == stamp, "a time stamp reads back the same");
  }
  StartWith(ReadBestCopy().value_or(game.newRecord()));

  preferences.SetString("Written", "yes");
  Require(preferences.Flush(), "the preferences can be written");
  game.Reopen();
  Require(Platform::current().preferences.GetString("Written") == "yes", "written preferences can be read");
}

}  // namespace gorvik
