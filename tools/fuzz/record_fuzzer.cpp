#include "fuzz_support.h"

namespace gorvik {

// The input is a save file.
void Fuzz(const std::string& input) {
  static const BareGame game;
  const std::optional<Player> record = PlayerFromJson(input);
  if (record && !record->IsDamaged()) StartWith(*record);
}

}  // namespace gorvik
