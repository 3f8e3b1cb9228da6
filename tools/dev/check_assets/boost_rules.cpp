#include <utility>

#include "dev/check_assets/asset_check.h"

namespace gorvik {
namespace {

void CheckOffers(AssetCheck& check) {
  constexpr int kFirstOfferRow = 2;
  // The two auto offers state their own row's time, but run for the time of their slot's row.
  constexpr std::pair<int, int> kOfferAndSlotRows[] = {{8, 5}, {9, 6}};

  const auto& rows = check.tables.ads.listadsRow;
  for (int row = kFirstOfferRow; row < Count(rows); ++row) {
    check.Positive(rows[row].reward_time);
    if (rows[row].daily_ads_count != kNone) check.Positive(rows[row].daily_ads_count);
  }
  for (const auto& [offer, slot] : kOfferAndSlotRows) {
    if (offer < Count(rows)) check.OneOf(rows[offer].reward_time, {rows[slot].reward_time});
  }
}

void CheckVideoGifts(AssetCheck& check) {
  const Commons& common = check.tables.common;
  check.Positive(common.SG_ad_try_count);
  check.Positive(common.SG_ad_magnet_count);
  check.Positive(common.balloon_reward_dia);
  check.Positive(common.balloon_reward_active_time);
}

const AssetRules kRules{CheckOffers, CheckVideoGifts};

}  // namespace
}  // namespace gorvik
