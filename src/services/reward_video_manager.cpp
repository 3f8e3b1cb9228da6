/*
 * Runs a page of video offers, whose kind picks one of three constant tables. The button at each
 * position shows the table entry at the same position, and the entry's row leads to its texts and
 * limit in the ads table and to its count in the record. A tap hands the hub a callback, and that
 * callback turns on the buff, counts the video and, on the metal-collect page, also gives the
 * goods.
 */
#include "services/reward_video_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/text.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "services/firebase_manager.h"
#include "services/reward_button.h"
#include "shop/item_shop_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

using Offer = RewardVideoManager::Offer;

constexpr int kPowerPackOnlyText = 229003;
constexpr int kAutoPackOnlyText = 229004;

constexpr Offer kPowerUpOffers[] = {
    {2, slot::kPressPower, "압축기파워2배"},
    {3, slot::kCoins, "코인_경험치2배"},
    {4, slot::kGuardian, "수호신2배"},
};
constexpr Offer kAutoSellOffers[] = {
    {8, slot::kAuto, "자동압축판매"},
    {9, slot::kChargeSpeed, "압축기충전속도2배"},
    {7, slot::kSpawnSpeed, nullptr},
};
constexpr Offer kMetalCollectOffers[] = {
    {RewardVideoManager::kTongsRow, slot::kTongsOffer, "고철수집_집게획득"},
    {RewardVideoManager::kMagnetRow, slot::kMagnetOffer, "고철수집_자석획득"},
};

struct Gift {
  int goodsId;
  int count;
};

// What an offer of the metal-collect page hands out.
Gift GiftOf(const Offer& offer) {
  const Commons& common = Data().common;
  if (offer.slot == slot::kTongsOffer) return {goods::kTongs, common.SG_ad_try_count};
  return {goods::kMagnet, common.SG_ad_magnet_count};
}

void ShowDailyCount(RewardButton& button, const Offer& offer) {
  const int limit = Data().ads.listadsRow[offer.row].daily_ads_count;
  button.dailyCount->SetActive(limit != kNone);
  // Without a daily limit the counter stays hidden and the cover is left as it was.
  if (limit == kNone) return;
  // A count above the limit still leaves 0. With a limit of 5, three videos show (2/5), while six
  // show (0/5) and the cover.
  const int left = std::max(0, limit - Record().otherData.RVCount[offer.row]);
  button.dailyCount->SetText(Format("({0}/{1})", left, limit));
  button.unActiveBtn->SetActive(left == 0);
}

}  // namespace

std::span<const Offer> RewardVideoManager::Offers() const {
  if (kind_ == Kind::PowerUp) return kPowerUpOffers;
  if (kind_ == Kind::AutoSell) return kAutoSellOffers;
  return kMetalCollectOffers;
}

void RewardVideoManager::Start() {
  for (Button* exit : {exitBtn, backgroundBtn}) exit->onClick.SetListener([this] { ExitPage(); });
}

void RewardVideoManager::OpenPage() {
  // An open page is left alone, so that its exit is not given to the hub twice while ExitPage pops
  // only once.
  if (popup->activeSelf()) return;
  UpdateContent();
  popup->SetActive(true);
  Hub().SetUIBoolean([this] { ExitPage(); });
}

void RewardVideoManager::ExitPage() {
  GameManager& game = Hub();
  game.PopSound(clip::kClick);
  game.SetVolume(false);
  popup->SetActive(false);
  game.PopBackStack();
}

void RewardVideoManager::UpdateContent() {
  // The page's table needs at least as many entries as there are buttons, because a span is
  // indexed without a check.
  for (size_t index = 0; index < rvBtns.size(); ++index) SetBtns(*rvBtns[index], Offers()[index]);
}

void RewardVideoManager::SetBtns(RewardButton& button, const Offer& offer) {
  const Adses::Ads& row = Data().ads.listadsRow[offer.row];
  button.countText->SetActive(kind_ == Kind::MetalCollect);
  if (kind_ == Kind::MetalCollect) button.countText->SetText(Format("x{0}", GiftOf(offer).count));
  button.title->SetText(Tr(row.description, Format("<color=#df2702>{0}</color>", row.reward_time / 60)));
  ShowDailyCount(button, offer);

  const bool owned = BuffManager::CheckPlayerAuto(offer.slot);
  button.autoSign->SetActive(owned);
  // Only an offer whose cooltime is kNone can be locked, and owning its slot takes the lock away.
  for (Node* lock : {button.unable, button.locked}) lock->SetActive(row.cooltime == kNone && !owned);
  button.lockedText->SetText(Tr(kind_ == Kind::AutoSell ? kAutoPackOnlyText : kPowerPackOnlyText));

  // The button is captured by reference and must outlive the callback; the offer is copied.
  button.myBtn->onClick.SetListener([this, &button, offer] {
    Hub().PopSound(clip::kClick);
    Hub().RewardEvent([this, &button, offer] { Reward(button, offer); }, "0");
  });
}

void RewardVideoManager::Reward(RewardButton& button, const Offer& offer) {
  GameManager& game = Hub();
  const bool isGift = kind_ == Kind::MetalCollect;
  game.buffManager->ActivateBuff(offer.slot, isGift ? offer.row : kNone);
  game.PopSound(clip::kClick);
  // Counted before the redraw below, so that the button shows the new remainder at once.
  ++Record().otherData.RVCount[offer.row];
  ShowDailyCount(button, offer);
  if (offer.label) FirebaseManager::EventLog("ad_", "id", offer.label);
  if (isGift) game.itemShopManager->GetItem(GiftOf(offer).goodsId, GiftOf(offer).count);
}

}  // namespace gorvik
