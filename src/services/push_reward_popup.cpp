#include "services/push_reward_popup.h"

#include "data/currency.h"
#include "data/goods_ids.h"
#include "engine/ui.h"

namespace gorvik {
namespace {

const char* IconOf(int goodsId) {
  switch (goodsId) {
    case goods::kCoin: return "item_coin1";
    case goods::kGem: return "item_luby1";
    case goods::kHeart: return "item_heart1";
    case goods::kJunk: return "item_metal1";
    case goods::kGum: return "item_bone1";
    case goods::kTongs: return "item_tongs1";
    case goods::kMagnet: return "item_magnet1";
    default: return nullptr;
  }
}

}  // namespace

bool PushRewardPopup::Honours(int goodsId) {
  return IconOf(goodsId) != nullptr;
}

void PushRewardPopup::SetReward(int goodsId, double count, std::function<void()> grant) {
  popup->SetActive(true);
  if (Honours(goodsId)) icon->SetPicture(IconOf(goodsId));
  rewardCount->SetText(Currency::ToCurrencyString(count));
  getButton->onClick.SetListener([this, grant = std::move(grant)] {
    popup->SetActive(false);
    grant();
  });
}

}  // namespace gorvik
