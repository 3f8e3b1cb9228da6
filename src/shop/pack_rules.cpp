/*
 * Answers from the settings and the player's record what a pack costs and whether it can be
 * bought.
 */
#include "shop/pack_rules.h"

#include "data/data_manager.h"
#include "engine/numbers.h"
#include "platform/platform.h"

namespace gorvik {

std::optional<int> PackPrice(const PackageRow& row) {
  if (row.buy_type == kFreeDailyPack) return 0;
  const std::optional<int> price = TryParseInt(Platform::current().settings.Price(row.product_id));
  // An empty optional compares as less than 0, so unreadable and negative prices both give
  // nullopt, while 0 stays valid.
  return price >= 0 ? price : std::nullopt;
}

int TimesBought(const Shops::Shop& row) {
  return Record().otherData.buyCount.at(Data().shop.ReturnIndex(row.id));
}

bool IsOnSale(const Shops::Shop& row) {
  return PackPrice(row) && (row.buyable_count <= 0 || TimesBought(row) < row.buyable_count);
}

}  // namespace gorvik
