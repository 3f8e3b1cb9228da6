#pragma once

#include <string>

#include "data/goods_ids.h"

namespace gorvik {

// Credits the goods at once, past any cap, and coins with their bonuses. A permanent boost only has its flag
// set: it begins at the next BuffManager::UpdateBuff. An unknown id grants nothing. `gemLabel` tells
// analytics where diamonds came from.
void GrantGoods(int goodsId, double count, const std::string& gemLabel = "0");

}  // namespace gorvik
