/*
 * Builds the item shop's nodes and hands them to one ItemShopManager through BIND and BIND_NEXT.
 * BuildShop adds that manager, publishes it on the hub, then builds the shop page with its three
 * sheets, the offer cards on three reward-video pages and the popup for granted goods. The numbers
 * of cards and lines are read from Data() while building, so the shop tables have to be loaded
 * first. The offer cards go into the packArea of video managers the hub already points to, so
 * those pages have to exist before BuildShop runs.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/shared_texts.h"
#include "scenes/builders.h"
#include "scenes/shop/shop_cards.h"
#include "services/reward_video_manager.h"
#include "shop/item_shop_manager.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kShopText = 1090101;
constexpr int kPacksText = 1090102;
constexpr int kGemShopText = 1090103;
constexpr int kWeeklyText = 1090104;
constexpr int kRestockText = 1090105;
constexpr int kSoldOutText = 1090106;
constexpr int kGrantedText = 1090107;
constexpr int kForeverText = 1090111;
constexpr int kSuppliesText = 1090112;

constexpr float kBannerHeight = 76;

// One card per set, with room for the fullest of its rows.
template <class Row>
ItemShopPanel& BuildSetCard(Node& list, const std::vector<Row>& set) {
  // Rows with 2, 4 and 3 goods give 4 lines and a card 250 high, while 3 or fewer stay at 220.
  // Sizing by the fullest row lets one card show whichever row of the set is current without being
  // rebuilt. An empty set gives 0 lines.
  int lines = 0;
  for (const Row& row : set) lines = std::max(lines, GoodsCount(row));
  return BuildPackCard(list, Place::Sized(676, lines > 3 ? 250 : 220), lines);
}

// The three sheets fill this same rectangle. Its bottom inset of 122 clears the tab bar, which
// starts 14 up and is 98 high, and leaves a gap of 10. Change it together with the bar's place in
// BuildPage.
Node& AddSheet(const kit::PageView& page) {
  return kit::SlideIn(kit::Group(page.body, Place::Fill(10, 62, 10, 122)), {0, -24});
}

// The plate is 8 lower than kBannerHeight, and the list starts at the full 76, so a gap of 8 stays
// between them.
Node& AddBanner(Node& sheet, const std::string& picture) {
  Node& banner =
      kit::Plate(sheet, Place::TopBar(0, kBannerHeight - 8), kit::Finish::Raised, Tone::Navy, 24).node();
  kit::Icon(banner, Place::Left(16, 3, 48, 48), picture);
  return banner;
}

ScrollView& ListUnderBanner(Node& sheet, int columns) {
  return kit::ScrollList(sheet, Place::Fill(0, kBannerHeight, 0, 0), columns);
}

// BIND yields the thing it binds, so the list's content node is stored in the manager and used as
// the parent of the cards in one step.
void BuildPackages(Node& sheet, ItemShopManager& shop) {
  BIND(shop, popup_Packs, sheet);
  Node& list = BIND(shop, contentsParent, kit::ScrollList(sheet, Place::Fill()).content());
  for (const auto& set : Data().shop.shopSets) BIND_NEXT(shop, panels, BuildSetCard(list, set));
}

void BuildWeekly(Node& sheet, ItemShopManager& shop) {
  BIND(shop, popup_Weekly, sheet);
  Node& banner = AddBanner(sheet, "clock");
  kit::Label(banner, Place::Fill(78, 4, 220, 10), Tr(kRestockText), kit::kLight.Left());
  // The text starts empty and has its own 190 wide place at the right. The label before it ends
  // 220 from the right edge, so the two do not meet.
  BIND(shop, timer,
       kit::Label(banner, Place::Right(20, 3, 190, 44), "", kit::kBold.Colored(kit::kYellow).Right()));
  Node& list = BIND(shop, weeklyContentsParent, ListUnderBanner(sheet, 1).content());
  // These cards go to panels3 in the order of shop3's sets, apart from the cards of the packs
  // sheet, so an index into one list means nothing in the other.
  for (const auto& set : Data().shop3.shopSets) BIND_NEXT(shop, panels3, BuildSetCard(list, set));

  // Added after the list, so it lies over it in the same sheet. Picture and words share one group,
  // and switching soldOutImage switches both.
  Node& soldOut = BIND(shop, soldOutImage, kit::Group(sheet, Place::Center(0, 0, 600, 460)));
  kit::Bob(kit::Icon(soldOut, Place::Top(0, 0, 340, 340), "pack_empty").node());
  kit::Label(soldOut, Place::BottomBar(0, 100), Tr(kSoldOutText), kit::kBody.Sized(32));
}

void BuildGemShop(Node& sheet, ItemShopManager& shop) {
  BIND(shop, popup_Gem, sheet);
  kit::Label(AddBanner(sheet, "gem"), Place::Fill(78, 4, 20, 10), Tr(kSuppliesText), kit::kLight.Left());
  Node& list = BIND(shop, gemContentsParent, ListUnderBanner(sheet, 2).content());
  // The loop needs just the number of rows: no row is passed to the card, and the link between
  // card and row is their shared index.
  for (size_t row = 0; row < Data().shop2.listshop2Row.size(); ++row)
    BIND_NEXT(shop, panels_Gem, BuildGemCard(list, Place::Sized(332, 432)));
}

void BuildPage(OnPlayScene& scene, ItemShopManager& shop) {
  const kit::ButtonView entry = kit::HudButton(scene.hud.shopButton, Place::Fill(), "shop", Tr(kShopText));
  BIND(shop, openBtn, entry.button);
  BIND(shop, notice, kit::Dot(entry.button.node(), kit::kStackedDot));

  const kit::PageView page = kit::Page(scene.pages, Tr(kShopText));
  BIND(shop, popup, page.root);
  BIND(shop, exitBtn, page.close);
  scene.hub.AddCounter(Counter::Gems, kit::HeaderCounter(page, "gem"), "playerGemTextShop");
  kit::Icon(page.backdrop, Place::Top(0, kit::kPageHeaderHeight - 20, 2400, 72), "awning");

  BuildPackages(AddSheet(page), shop);
  BuildWeekly(AddSheet(page), shop);
  BuildGemShop(AddSheet(page), shop);
  // The captions follow the order in which the sheets were built: packs, weekly, gems. Button and
  // mark of a tab are bound in the same pass, so tabBtns and tabMarks stay in step, and a new tab
  // needs its place in the same order here.
  for (const kit::TabView& tab : kit::Tabs(page.body, Place::BottomBar(14, 98, 10),
                                           {Tr(kPacksText), Tr(kWeeklyText), Tr(kGemShopText)})) {
    BIND_NEXT(shop, tabBtns, tab.button);
    BIND_NEXT(shop, tabMarks, tab.chosen);
  }
}

// The product id is looked up just to size the card. When the table has no such row the pointer is
// null and the card is built with 0 lines. The width is taken from packArea, which must have its
// size by now.
ItemShopPanel& BuildOfferCard(const RewardVideoManager& page, const char* productId) {
  const Shops::Shop* row = Data().shop.ReturnToProductID(productId);
  return BuildPackCard(*page.packArea, Place::Sized(page.packArea->size().x, 210),
                       row ? GoodsCount(*row) : 0);
}

void BuildOfferCards(const GameManager& hub, ItemShopManager& shop) {
  BIND(shop, powerUpPagePanel, BuildOfferCard(*hub.rewardVideoManager, ItemShopManager::kPowerUpPack));
  BIND(shop, autoSellPagePanel, BuildOfferCard(*hub.AutoSellVideoManager, ItemShopManager::kAutoSellPack));
  BIND(shop, metalCollectPanel, BuildOfferCard(*hub.metalCollectVideoManager, ItemShopManager::kMetalPack));

  // The mini shop shares the metal page's packArea with the card above. It makes as many cards as
  // the gem sheet, since both count listshop2Row, and its height of 230 keeps them above the 200
  // that BuildGemCard asks for.
  Node& area = *hub.metalCollectVideoManager->packArea;
  Node& miniShop = BIND(shop, collectMiniShop, kit::Group(area, Place::Sized(area.size().x, 230)));
  const int rows = static_cast<int>(Data().shop2.listshop2Row.size());
  for (int row = 0; row < rows; ++row)
    BIND_NEXT(shop, panels_Collect, BuildGemCard(miniShop, Place::Column(row, rows, 8)));
}

// Builds one pooled box for a granted item. It is handed to the PoolManager as a function, so it
// must set up the whole node from the bare root it is given.
void BuildRewardLine(Node& root) {
  root.SetPlace(Place::Sized(136, 136));
  auto& line = root.Add<ShopRewardBox>();
  const kit::SlotView slot = kit::Slot(root, Place::Fill(), "", "", Tone::Gold);
  BIND(line, icon, slot.icon);
  BIND(line, count, slot.amount);
  // A little wider than the slot, and still clear of the next one's.
  Text& forever =
      kit::Badge(slot.frame.node(), Place::BottomBar(-16, 38, -2), Tr(kForeverText), Tone::Purple);
  // Badge returns its text, so the parent is bound to switch plate and word together.
  BIND(line, autoIcon, *forever.node().parent());
  // The box stays at scale 0 until 0.15, then grows to 1 at 0.5, running a little past it on the
  // way through OutBack. The curve is captured by copy because the local one is gone when the clip
  // plays.
  const Curve scale{{0, 0}, {0.15f, 0}, {0.5f, 1, Ease::OutBack}};
  root.Add<Animator>().AddDefaultClip("appear", 0.5f,
                                      [&root, scale](float time) { root.SetScale(scale(time)); });
}

void BuildGrantPopup(OnPlayScene& scene, ItemShopManager& shop) {
  const kit::PopupView popup = kit::Dialog(scene.popups, Tr(kGrantedText), {660, 460}, Tone::Gold);
  BIND(shop, compleatePopup, popup.root);
  popup.root.Add<EnableSoundPopup>(clip::kReward);
  // Between the cover and the panel.
  kit::Rays(popup.root, Place::Center(0, 40, 1200, 1200)).SetSiblingIndex(1);
  Node& tray = kit::Well(popup.body, kit::AbovePopupButtons()).node();
  // An empty row: the boxes made by BuildRewardLine are meant for it, not built here.
  BIND(shop, rewardParent, kit::Row(tray, Place::Fill(), 10));
  // The back key is given the same button as OK, so both ways of closing run the same handler.
  popup.backKey.button = &BIND(
      shop, compleateBtn, kit::TextButton(popup.body, kit::PopupButtonPlace(popup.body), Tr(kOkText)).button);
  kit::Confetti(*popup.body.parent(), Place::Center(0, 200, 300, 20));
  // The key must be registered before a ShopRewardBox is asked of the pool, and PoolManager::inst
  // must already be set.
  PoolManager::inst->Register(ShopRewardBox::kPoolKey, BuildRewardLine);
}

}  // namespace

void BuildShop(OnPlayScene& scene) {
  auto& shop = AddManager<ItemShopManager>(scene);
  // Set before the builders run, and read again by BuildEventPackCard, which takes the manager
  // from the hub.
  scene.hub.itemShopManager = &shop;
  BuildPage(scene, shop);
  BuildOfferCards(scene.hub, shop);
  BuildGrantPopup(scene, shop);
}

}  // namespace gorvik
