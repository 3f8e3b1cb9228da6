#include "research/sell_price_infinite_scroll.h"

namespace gorvik {

// Not built yet.
void SellPriceInfiniteScroll::Init() {}

void SellPriceInfiniteScroll::CheckNotice() {}

}  // namespace gorvik
