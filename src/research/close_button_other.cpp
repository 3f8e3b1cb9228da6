/*
 * Shows and hides pages with a click sound; Open hands the hub a closing action and Close pops the
 * back stack, so they go in pairs.
 */
#include "research/close_button_other.h"

#include "research/sell_price_infinite_scroll.h"
#include "ui/menu_support.h"

namespace gorvik {

void CloseButtonOther::OnPageSell() const {
  Open(*sellBonusPage);
  Menu().sellPriceInfiniteScroll->OpenSetting();
}

void CloseButtonOther::Open(Node& page) {
  page.SetActive(true);
  PlayClick();
  Hub().SetUIBoolean([&page] { Close(page); });
}

void CloseButtonOther::Close(Node& page) {
  page.SetActive(false);
  PlayClick();
  Hub().PopBackStack();
}

}  // namespace gorvik
