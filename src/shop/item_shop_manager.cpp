#include "shop/item_shop_manager.h"

#include "core/goods.h"

namespace gorvik {

// Not built yet.
void ItemShopManager::OnStart() {}

void ItemShopManager::Closer() {}

void ItemShopManager::UpdatePage() {}

void ItemShopManager::UpdatePage3() {}

void ItemShopManager::GetItem(int goodsId, int count) {
  GrantGoods(goodsId, count);
}

void ItemShopManager::ReturnTimer(float) {}

}  // namespace gorvik
