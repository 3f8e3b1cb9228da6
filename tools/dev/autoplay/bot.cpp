/*
 * Turns wishes about widgets, rows and pages into touches by the driver. Most touches pass through
 * Approach, which waits for the widget to rest, scrolls its list and clears away popups before it
 * gives a point to touch. Opening pages and leafing through themes are built from such taps, while
 * long lists of recycled rows are first dragged by arithmetic. Attempts are bounded by time or by
 * count, and an exhausted search for a widget or row ends in std::runtime_error.
 */
#include "dev/autoplay/bot.h"

#include <algorithm>
#include <stdexcept>

#include "core/trash_object_selling_manager.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "progression/news_page.h"
#include "research/tech_tree_manager.h"
#include "shop/item_shop_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_page.h"
#include "ui/infinite_scroll.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

constexpr double kPatience = 5;
constexpr double kPauseAfterTap = 0.15;
constexpr double kPageSeconds = 0.3;
// In canvas units a frame. The balloon never stands quite still.
constexpr float kSlowEnough = 3;
constexpr int kMostTapsInARow = 4;
// A held button repeats sooner than this.
constexpr double kStalledSeconds = 1.2;
constexpr int kMostPages = 12;
// Beside the bin, where neither the buttons nor an open page reach. In shares of the window.
constexpr Vec2 kFieldPoint{0.32f, 0.3f};

Widget WidgetOf(const Node& node) {
  return {.node = const_cast<Node*>(&node), .area = node.WorldRect()};
}

// Judged by the centre alone: a widget that is cut off at the edge but has its centre in view is
// not hidden. An inactive widget gives null, since no drag would bring it up.
const ScrollView* ListHiding(const Node& widget) {
  const auto* list = widget.FindInParents<ScrollView>();
  const bool hides = list && !list->node().WorldRect().Contains(widget.WorldRect().Center());
  return hides && widget.activeInHierarchy() ? list : nullptr;
}

}  // namespace

bool Bot::Reaches(const Node& widget) const {
  return widget.activeInHierarchy() && WidgetOf(widget).IsReachable();
}

// Gives the point in window pixels at which the widget can be touched now. The time limit starts
// afresh after each drag, so a long scroll does not use up the patience meant for waiting.
Vec2 Bot::Approach(const Node& widget) {
  double deadline = game.engine().time() + kPatience;
  for (int drags = 0; game.engine().time() < deadline;) {
    // The two centres are one frame apart. A widget that moved further than the limit in between
    // is still sliding, and a touch at its old place could miss.
    const Vec2 before = widget.WorldRect().Center();
    game.Step();
    const Vec2 centre = widget.WorldRect().Center();
    if ((centre - before).Length() > kSlowEnough) continue;
    if (Reaches(widget)) return CanvasToPixels(centre);
    // Once the drags are used up, the loop only waits and dismisses until the deadline passes. The
    // drag is the vector from the widget to the middle of the view.
    if (const ScrollView* list = ListHiding(widget); list && ++drags < Driver::kMostDrags) {
      game.DragList(list->node(), list->node().WorldRect().Center() - centre);
      deadline = game.engine().time() + kPatience;
    }
    Dismiss();
  }
  const std::string name = widget.trigger ? widget.trigger->Path() : widget.Path();
  throw std::runtime_error(
      name + (widget.activeInHierarchy() ? " lies under " + WidgetOf(widget).NameOfCover() : " is hidden"));
}

void Bot::Tap(const Component& widget) {
  game.Tap(Approach(widget.node()));
  game.Wait(kPauseAfterTap);
}

void Bot::TapAndWatchVideo(const Component& button) {
  Tap(button);
  game.WatchVideo();
}

void Bot::Raise(const Component& button, const std::function<int()>& number, int goal) {
  // From 3 to 10, seven are missing, so the button is held until the number reads 9 and the
  // release brings the tenth. With four or fewer missing, single taps do.
  if (goal - number() > kMostTapsInARow) {
    const Vec2 point = Approach(button.node());
    game.Down(0, point);
    // Lifting the finger counts once more.
    for (double stalled = 0; number() < goal - 1 && stalled < kStalledSeconds;) {
      const int before = number();
      game.Step();
      // Each rise sets the clock back to zero, so only an unbroken pause ends the hold, as when
      // the money has run out.
      stalled = number() == before ? stalled + kFrameTime : 0;
    }
    game.Up(0, point);
    return;
  }
  // Reach is asked before each tap because Tap would throw for a button that has gone, whereas
  // here that simply ends the raise.
  for (int taps = goal - number(); taps > 0 && Reaches(button.node()); --taps) Tap(button);
}

void Bot::TapField() {
  const Vec2 point{game.windowSize.x * kFieldPoint.x, game.windowSize.y * kFieldPoint.y};
  if (!HitTest(game.engine().canvas(), PixelsToCanvas(point)).node) game.Tap(point);
}

void Bot::ScrollToRow(const RowRecycler& list, int row) {
  const Node& view = list.scroll->node();
  const Node& content = list.scroll->content();
  const float top = list.topInterval + (list.boxHeight + list.spacing) * static_cast<float>(row);
  for (int drags = 0; drags < Driver::kMostDrags; ++drags) {
    // How far the top of the row lies below the top of the view. The check allows one spacing of
    // slack at either edge, so a row that is all but in view needs no drag.
    const float belowTop = top - content.anchoredPosition().y;
    if (belowTop >= -list.spacing && belowTop + list.boxHeight <= view.size().y + list.spacing) return;
    // A row of height 100 that starts 900 below the top of a view of 600 is dragged by 900 + (100
    // - 600) / 2 = 650. It then starts at 250, with 250 left beneath it.
    game.DragList(view, {0, belowTop + (list.boxHeight - view.size().y) / 2});
    Dismiss();
  }
  throw std::runtime_error(list.Path() + " does not scroll to row " + std::to_string(row));
}

void Bot::OpenPage(int page, int themeId) {
  const BottomMenuManager& menu = Menu();
  // Pages from kFootPage upwards have no tab of their own. They are reached through the guardian
  // tab and then a sub-tab.
  const int tab = page >= BottomMenuManager::kFootPage ? BottomMenuManager::kGuardianPage : page;
  if (!menu.bottomMenuButtons[tab]->enableSign->activeSelf() || !menu.onBottomPage) {
    Tap(*menu.bottomMenuButtons[tab]->myBtn);
    game.Wait(kPageSeconds);
  }
  if (page == BottomMenuManager::kTrashPage) {
    LeafTo(menu.nowSelectTheme, themeId, *menu.trashMenuLeftBtn, *menu.trashMenuRightBtn);
  } else if (page == BottomMenuManager::kBinPage) {
    LeafTo(menu.railPage, themeId, *menu.canMenuLeftBtn, *menu.canMenuRightBtn);
  } else if (tab == BottomMenuManager::kGuardianPage) {
    // A list has no sub-tab that leads to itself.
    const std::vector<Button*>& subTabs = page == tab                            ? menu.guardianBtn
                                          : page == BottomMenuManager::kFootPage ? menu.footBtn
                                                                                 : menu.artifactBtn;
    const auto shown =
        std::ranges::find_if(subTabs, [this](Button* subTab) { return Reaches(subTab->node()); });
    if (shown != subTabs.end()) Tap(**shown);
  }
}

void Bot::LeafTo(const int& shownTheme, int themeId, const Component& left, const Component& right) {
  // The number of turns is fixed at the start, but shownTheme refers to the menu's own field and
  // is read again for each tap. From theme 5 to theme 3 it takes two taps on the left button.
  for (int turns = std::abs(themeId - shownTheme); turns > 0; --turns)
    Tap(themeId < shownTheme ? left : right);
}

const ContentsBar& Bot::ShowRow(int page, int row) {
  // The page has to be open already. Scrolling comes before the lookup because the rows are
  // recycled, and a row far from the view may have no bar.
  ScrollToRow(*Menu().bottomMenuPages[page]->infiniteScroll, row);
  const ContentsBar* bar = Menu().ReturnRow(page, row);
  if (!bar) throw std::runtime_error("page " + std::to_string(page) + " has no row " + std::to_string(row));
  return *bar;
}

void Bot::OpenFromTechHub(const Component& entry) {
  if (!entry.activeInHierarchy()) Tap(*Menu().techBottomBtn->myBtn);
  Tap(entry);
  game.Wait(kPageSeconds);
}

bool Bot::Dismiss() {
  const GameManager& hub = Hub();
  // An ad that nobody asked for.
  if (hub.backKeyOverride) {
    game.TapWhenReady("HouseAdCard.doneBtn");
    return true;
  }
  for (const Button* answer : {hub.popupSellingButton, hub.newsPage->touchPanel,
                               hub.techTreeManager->compleateBtn, hub.itemShopManager->compleateBtn}) {
    if (!Reaches(answer->node())) continue;
    // Tapped through the driver and not through Tap, since Approach calls Dismiss and the two
    // would call each other. One answer is given a call, so callers ask again for whatever lies
    // beneath.
    game.Tap(WidgetOf(answer->node()).Pixels().Center());
    game.Wait(kPauseAfterTap);
    return true;
  }
  return false;
}

void Bot::ReturnToField() {
  // Dismissed popups count towards the limit as well as closed pages, so a popup that keeps coming
  // back cannot hold the bot here for ever.
  for (int closed = 0; closed < kMostPages; ++closed) {
    if (Dismiss()) continue;
    if (Hub().uiStack.empty()) return;
    game.WaitUntil([] { return !Hub().backBtnLock; });
    game.PressKey(Key::Back);
    game.Wait(kPageSeconds);
  }
  throw std::runtime_error("the pages do not close");
}

}  // namespace gorvik::autoplay
