#pragma once

#include "scenes/kit/kit.h"
#include "shop/item_shop_panel.h"

namespace gorvik {

// A card with room for `lines` kinds of goods. It is at least 600 by 200, and starts hidden.
ItemShopPanel& BuildPackCard(Node& parent, const Place& place, int lines);
// How many kinds of goods a package holds.
int GoodsCount(const PackageRow& row);

// An upright card of any size from 140 by 200.
GemShopPanel& BuildGemCard(Node& parent, const Place& place);

// The pack of the running event, for the event shop to show.
void BuildEventPackCard(Node& parent, const Place& place);

}  // namespace gorvik
