/*
 * Fills the popup with one reward's picture and amount and, once its button is tapped, hides it
 * before running the caller's callback, so that granting the goods stays the caller's work.
 */
#include "services/push_reward_popup.h"

#include "data/currency.h"
#include "data/goods_ids.h"
#include "engine/ui.h"
#include "services/gift_icon.h"

namespace gorvik {

bool PushRewardPopup::Honours(int goodsId) {
  return goodsId == goods::kCoin || goodsId == goods::kGem ||
         (goodsId >= goods::kHeart && goodsId <= goods::kMagnet);
}

void PushRewardPopup::SetReward(int goodsId, double count, std::function<void()> grant) {
  popup->SetActive(true);
  icon->SetPicture(GiftIcon(goodsId));
  rewardCount->SetText(Currency::ToCurrencyString(count));
  getButton->onClick.SetListener([this, grant = std::move(grant)] {
    popup->SetActive(false);
    grant();
  });
}

}  // namespace gorvik
