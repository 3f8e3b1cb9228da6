#pragma once

#include <string>

namespace gorvik {

// The picture key of goods that come by mail or by push message. Unknown goods look like coins.
std::string GiftIcon(int goodsId);

}  // namespace gorvik
