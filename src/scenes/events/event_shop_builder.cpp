/*
 * Builds the event shop and registers the recipe for its item slots with the pool. BuildEventShop
 * creates the page with a balance for each game event, a scrolling list, a footer for restocking
 * and a toast. Slots are not placed here: BuildSlot is handed to the PoolManager, and the grid
 * they belong in is bound to the shop. The hub's swipeMergeGameManager and eventPage and the
 * PoolManager must exist beforehand, as all three are dereferenced.
 */
#include "data/pool_manager.h"
#include "events/christmas_event_shop.h"
#include "events/event_page.h"
#include "events/swipe_merge_game_manager.h"
#include "scenes/events/event_popups.h"
#include "scenes/kit/grades.h"
#include "scenes/shop/shop_cards.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kSoldOutText = 1100036;
constexpr int kRestockText = 1100037;
constexpr int kBoughtText = 1100038;

constexpr float kFooterHeight = 176;

// Turns an empty node into a slot, with texts left blank for the item to fill in.
void BuildSlot(Node& root) {
  auto& slot = root.Add<ChristmasEventSlot>();
  // Three columns fit the 680 wide grid: 3 * 218 + 2 * 12 = 678.
  root.SetSize({218, 300});
  Card(root, Place::Fill());
  BIND(slot, _name, Label(root, Place::TopBar(8, 54, 10), "", kHeading.Sized(21).Wrapped()));
  const SlotView view = Slot(root, Place::Top(0, 64, 132, 132), "");
  BIND(slot, icon, view.icon);
  BIND(slot, title, view.amount);
  BIND(slot, equipTier, Label(view.frame.node(), Place::TopLeft(8, 2, 80, 36), "", kBold.Sized(26).Left()));
  // Captures the frame itself rather than the local view, which is gone when the lambda runs. A
  // colour of 0 or less gives the plain blue plate.
  slot.showGrade = [&frame = view.frame](int color) {
    frame.SetPicture(&PlatePicture(Finish::Flat, color > 0 ? GradeTone(color) : Tone::Blue, 22, 132));
  };
  // Filled in the order of kGameEvents, so an index into priceIcons must follow that order.
  for (EventState event : kGameEvents) slot.priceIcons.emplace_back(LookOf(event).currency);

  const Place buttonPlace = Place::Bottom(0, 18, 190, 76);
  const ButtonView buy = PriceButton(root, buttonPlace, "book", "");
  BIND(slot, myBtn, buy.button);
  BIND(slot, price, *buy.label);
  BIND(slot, priceIcon, *buy.icon);
  // Lies exactly over the buy button and repeats its price and icon, so both pairs have to be
  // updated together.
  const PriceView cover = PriceCover(root, buttonPlace, "book");
  BIND(slot, lockedBtn, cover.root);
  BIND(slot, priceUnactive, cover.label);
  BIND(slot, unablePriceIcon, cover.icon);

  // Added last, so that it covers the whole card, including the button.
  Node& sold = BIND(slot, soldOut, Hidden(RoundCover(root, Place::Fill(), 22, 0.55f).node()));
  // Badge yields its text, so the parent is taken to tilt and pop the plate along with the words.
  Node& stamp = *Badge(sold, Place::Center(0, 20, 196, 56), Tr(kSoldOutText), Tone::Red).node().parent();
  stamp.SetRotation(12);
  PopIn(stamp);
}

// The panel's top is at 168, which leaves 8 below the list, whose bottom margin is kFooterHeight.
void BuildFooter(Node& body, ChristmasEventShop& shop) {
  Node& footer = Panel(body, Place::Bottom(0, 10, 704, kFooterHeight - 18)).node();
  BIND(shop, bottomDiscript, Label(footer, Place::TopLeft(24, 14, 420, 80), "", kBody.Sized(23).Left()));
  Icon(footer, Place::BottomLeft(22, 22, 38, 38), "clock");
  BIND(shop, timer, Label(footer, Place::BottomLeft(68, 22, 380, 38), "", kNote.Colored(kDeepOrange).Left()));

  Label(footer, Place::TopRight(22, 10, 224, 34), Tr(kRestockText), kHeading.Sized(24));
  const Place buttonPlace = Place::BottomRight(22, 22, 224, 88);
  const ButtonView restock = PriceButton(footer, buttonPlace, "gem", "", Tone::Blue);
  BIND(shop, resetBtn, restock.button);
  BIND(shop, resetPrice, *restock.label);
  const PriceView cover = PriceCover(footer, buttonPlace, "gem");
  BIND(shop, resetBtnUnacitve, cover.root);
  BIND(shop, resetPriceUnactive, cover.label);
}

}  // namespace

void BuildEventShop(OnPlayScene& scene) {
  auto& shop = AddManager<ChristmasEventShop>(scene);
  scene.hub.swipeMergeGameManager->christmasEventShop = &shop;
  PoolManager::inst->Register(ChristmasEventSlot::kPoolKey, BuildSlot);

  // The page's parent is held by the event page rather than by the shop.
  Node& home = BIND(*scene.hub.eventPage, eventShopParents, Group(scene.pages));
  const PageView page = Page(home, Tr(kShopTitleText), Tone::Purple);
  BIND(shop, page, page.root);
  BIND(shop, exitBtn, page.close);
  // The four counters take the same place in the header, so the shop should show just one at a
  // time.
  const auto balance = [&](EventState event, const char* name) -> Node& {
    const PriceView counter = CurrencyCounter(page.header, event);
    counter.label.HeldBy(shop, name);
    return counter.root;
  };
  BIND(shop, mergeGameTop, balance(EventState::Event2048, "eventCount_MergeGame"));
  BIND(shop, phoneTop, balance(EventState::EventSuika, "eventCount_Phone"));
  BIND(shop, riceTop, balance(EventState::EventSnake, "eventCount_Rice"));
  BIND(shop, bookTop, balance(EventState::EventBook, "eventCount_Book"));

  Node& list = ScrollList(page.body, Place::Fill(8, 10, 8, kFooterHeight), 1, 12, Tone::Night).content();
  BuildEventPackCard(list, Place::Sized(680, 210));
  LayoutGroup& grid = Grid(list, Place::Sized(680, 0), 3, 12);
  // The grid starts with a height of 0 and grows with its slots, which lets the list scroll past
  // all of them.
  grid.fitsHeight = true;
  BIND(shop, contentsParents, grid);
  BuildFooter(page.body, shop);

  Text& bought = Badge(page.body, Place::Bottom(0, kFooterHeight + 8, 340, 64), Tr(kBoughtText), Tone::Green);
  // The toast is the badge's plate, not its text. It starts hidden, just above the footer.
  Node& toast = BIND(shop, toastMessage, Hidden(PopIn(*bought.node().parent())));
  toast.Add<EnableSoundPopup>(clip::kReward);
}

}  // namespace gorvik
