/*
 * Lets the player choose how many levels a tap buys. The choice lives in Hub().nowCount, which all
 * selectors share, while the open or closed state of the sliding menu belongs to each selector. A
 * tap on a choice stores it and has the menu update its content; UpdateNowCount brings a
 * selector's label and mark in line with it.
 */
#include "ui/large_count_touch.h"

#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/ui.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

constexpr int kMaximumQuantityText = 190007;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void LargeCountTouch::Start() {
  mainButton->onClick.SetListener([this] {
    PlayClick();
    SubMenuOpener();
  });
  SetButtons();
  // A page that is seen for the first time starts at one level, and its rows must be priced for that.
  if (Hub().nowCount != kBuyOne) SetNowCount(kBuyOne);
}

void LargeCountTouch::SetButtons() {
  // A button's place in btns is the mode it sets, so their order must follow the quantity modes.
  for (int mode = 0; mode < Count(btns); ++mode) {
    btns[mode]->myText->SetText(ReturnSizeText(mode));
    btns[mode]->myBtn->onClick.SetListener([this, mode] {
      PlayClick();
      SetNowCount(mode);
      // SubMenuOpener toggles, so without this test a choice made while the menu is closed would
      // open it.
      if (nowPos) SubMenuOpener();
    });
  }
  UpdateNowCount();
}

void LargeCountTouch::SetNowCount(int mode) {
  Hub().nowCount = mode;
  Menu().UpdateAllContent(false);
}

void LargeCountTouch::UpdateNowCount() {
  for (int mode = 0; mode < Count(btns); ++mode) btns[mode]->activeBtn->SetActive(mode == Hub().nowCount);
  nowCountText->SetText(ReturnSizeText(Hub().nowCount));
}

void LargeCountTouch::SubMenuOpener() {
  nowPos = !nowPos;
  // Stops a slide still under way, so that two do not pull the menu in opposite directions.
  tween::KillAll(*subMenuBody);
  tween::MoveAnchored(*subMenuBody, {nowPos ? openPos : closePos, subMenuBody->anchoredPosition().y},
                      kSlideSeconds)
      .SetEase(Ease::OutCubic);
}

// Closes at once, without a slide. A running one is stopped first, or it would move the menu away
// again.
void LargeCountTouch::SubMenuClose() {
  nowPos = false;
  tween::KillAll(*subMenuBody);
  subMenuBody->SetAnchoredPosition({closePos, subMenuBody->anchoredPosition().y});
}

std::string LargeCountTouch::ReturnSizeText(int mode) {
  switch (mode) {
    case kBuyMaximum: return Tr(kMaximumQuantityText);
    case kBuyHundred: return "x100";
    case kBuyTen: return "x10";
    case kBuyOne: return "x1";
    default: return "";
  }
}

}  // namespace gorvik
