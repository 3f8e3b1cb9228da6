/*
 * Checks the balance before taking the price, so a refusal costs nothing and the caller can stop
 * at false.
 */
#include "shop/gem_payment.h"

#include "core/game_manager.h"
#include "data/text.h"

namespace gorvik {
namespace {

constexpr int kTooFewGemsText = 260012;

}  // namespace

bool TryPayGems(int price) {
  if (!Hub().ReturnPlayerMoneyCheck(price, true)) {
    Hub().ErrorPopup(Tr(kTooFewGemsText));
    return false;
  }
  Hub().RemovePlayerGem(price);
  return true;
}

}  // namespace gorvik
