/*
 * Checks the balance before taking diamonds, so a failed check only raises the error popup.
 */
#include "shop/shop_support.h"

#include "core/game_manager.h"
#include "data/text.h"

namespace gorvik {

bool TryPayGems(int price) {
  if (!Hub().ReturnPlayerMoneyCheck(price, true)) {
    Hub().ErrorPopup(Tr(kTooFewGemsText));
    return false;
  }
  Hub().RemovePlayerGem(price);
  return true;
}

}  // namespace gorvik
