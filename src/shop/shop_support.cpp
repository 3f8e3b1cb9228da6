#include "shop/shop_support.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/text.h"
#include "engine/date_time.h"
#include "engine/numbers.h"

namespace gorvik {

bool TryPayGems(int price) {
  if (!Hub().ReturnPlayerMoneyCheck(price, true)) {
    Hub().ErrorPopup(Tr(kTooFewGemsText));
    return false;
  }
  Hub().RemovePlayerGem(price);
  return true;
}

std::string HoursMinutesSeconds(double seconds) {
  const int whole = std::max(0, ToInt(seconds));
  return Format("{0:D2}:{1:D2}:{2:D2}", whole / DateTime::kSecondsPerHour,
                whole % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute,
                whole % DateTime::kSecondsPerMinute);
}

}  // namespace gorvik
