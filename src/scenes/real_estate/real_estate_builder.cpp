/*
 * Puts the estate page together and hands its widgets to BuildingGameManager, whose fields are
 * filled through BIND. The manager is created first and published in the hub, because the counters
 * look it up there. The page is then filled from back to front: the street, the toolbar above it,
 * the sheet over its lower edge, and the list and the store on that sheet. The rows of the list
 * are not built with the page; a template for them is registered with the pool.
 */
#include "core/reward_effects.h"
#include "data/pool_manager.h"
#include "engine/widgets/scroll_rect_click_check.h"
#include "research/building_game_manager.h"
#include "scenes/builders.h"
#include "scenes/menus/row_parts.h"
#include "scenes/real_estate/estate_builders.h"
#include "ui/bottom_menu_manager.h"
#include "ui/hold_repeat.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTitleText = 1040045;
constexpr int kCollectText = 1081000;
constexpr int kBuildText = 1081001;
constexpr int kUpgradeText = 1081002;
constexpr int kBuildPreviousText = 1081003;
constexpr int kRewardsText = 1081004;
constexpr int kNewText = 1081005;

constexpr float kHoldStep = 0.025f;

// How far the header reaches over the page's body, and the store over the street.
constexpr float kHeaderOverlap = 8;
constexpr float kStoreOverlap = 28;
// The bar of the boost and the rewards, under the header.
constexpr float kToolbarHeight = 88;

// Template of one list row, registered by BuildList. RowParts supplies the ContentsBar and the
// later steps fill it, so a button has to be added before its settings are touched, as with the
// HoldRepeat of the upgrade button.
void BuildRow(Node& row) {
  row.SetPlace(Place::Sized(676, 136));
  const RowParts parts(row, Tone::Teal);
  ContentsBar& bar = parts.bar;
  bar.icon->node().SetPlace(Place::Fill(8, 6, 8, 14));
  const TextStyle value = kit::kHeading.Sized(24).Left();
  BIND(bar, nowOption, kit::Label(parts.Line(0, "gum"), Place::Fill(), "", value));
  BIND(bar, upgradeOption, RowParts::NextValue(parts.Line(1)));
  bar.upgradeOption->node().SetPlace(Place::Fill(36, 0, 0, 0));
  parts.AddLevel();
  parts.AddUpgradeButton("gum");
  bar.countText->SetText(Tr(kUpgradeText));
  bar.upgradeBtn->node().Get<HoldRepeat>().step = kHoldStep;
  parts.AddUnlockButton(Tr(kBuildText), "gum");
  parts.AddLock(Tr(kBuildPreviousText));
  parts.Finish();
}

// The diamonds are where the top bar has them, which is where a reward's diamonds fly.
void BuildCounters(OnPlayScene& scene, const kit::PageView& page) {
  BuildingGameManager& estate = *scene.hub.buildingGameManager;
  page.title.node().SetPlace(Place::Left(20, 0, 196, 60));
  // Measured from the header's middle, the chews span -125 to 61 and the gems 84 to 252, which
  // leaves 23 between them.
  const kit::PriceView chews = kit::Counter(page.header, Place::Center(-32, 2, 186, 54), "gum");
  const kit::PriceView gems = kit::Counter(page.header, Place::Center(168, 2, 168, 54), "gem");
  scene.hub.AddCounter(Counter::Gum, chews.label, "playerBoneText_Building");
  scene.hub.AddCounter(Counter::Gems, gems.label, "playerGemTextEstate");
  estate.chewEffect = &AddManager<GetChewEffect>(scene);
  estate.chewEffect->anchor = &kit::Group(page.root);
  // Points at the icon of the counter built above, so the counter has to exist before the effect
  // is set up.
  estate.chewEffect->topCoinIcon = &chews.icon.node();
}

// On a bar of their own above the street, which ends at it, so that no building passes under them.
void BuildToolbar(BuildingGameManager& estate, Node& body) {
  // The panel starts 8 above the body and is 96 high, so its lower edge falls on 88, where the
  // street begins.
  Node& bar =
      kit::Panel(body, Place::TopBar(-kHeaderOverlap, kHeaderOverlap + kToolbarHeight), Tone::Navy, 0).node();
  const kit::ButtonView boost =
      kit::PriceButton(bar, Place::Left(16, -4, 240, 64), "boost_gum_power", "00:00:00", Tone::White);
  BIND(estate, feverBuffBtn, boost.button);
  BIND(estate, buffBtnCountdown, *boost.label);
  Text& running = kit::Badge(boost.face, Place::TopRight(-14, -14, 56, 34), "x2");
  // Badge returns the text, and the text's parent is the plate. Hiding the parent takes both away,
  // where hiding the text would leave an empty plate.
  BIND(estate, activateBuffBtn, kit::Hidden(kit::Pulse(*running.node().parent())));

  const kit::ButtonView rewards =
      kit::PriceButton(bar, Place::Right(16, -4, 240, 64), "menu_trophy", Tr(kRewardsText), Tone::White);
  BIND(estate, bonusBtn, rewards.button);
  BIND(estate, bonusNotice, kit::Dot(rewards.face));
}

// Collecting has two faces on one spot: the gold button, and a gray one that cannot be pressed and
// is handed over as a plain node. They share one Place, so swapping them moves nothing.
void BuildStore(BuildingGameManager& estate, Node& bar) {
  const kit::GaugeView store = kit::Gauge(bar, Place::Fill(62, 20, 222, 24), Tone::Pink);
  BIND(estate, gauge, store.fill);
  BIND(estate, price, store.label);
  store.label.node().SetPlace(Place::Fill(30, -4, 10, -4));
  kit::Icon(bar, Place::Left(8, 4, 84, 84), "estate_store");

  const Place place = Place::Right(12, 2, 198, 84);
  BIND(estate, getButton, kit::TextButton(bar, place, Tr(kCollectText), Tone::Gold).button);
  Button& cover = kit::TextButton(bar, place, Tr(kCollectText), Tone::Gray).button;
  cover.SetInteractable(false);
  BIND(estate, unableGetButton, cover.node());
  BIND(estate, getNotice, kit::Dot(estate.getButton->node(), {-4, -4}));
}

void BuildList(BuildingGameManager& estate, Node& sheet) {
  // The header runs from 86 to 170 and the list starts at 172, so both stay clear of the store,
  // which ends 84 into the sheet.
  Node& header = kit::Group(sheet, Place::TopBar(86, 84, 18));
  BIND(estate, canMenuLeftBtn, kit::IconButton(header, Place::Left(0, 0, 110, 70), "arrow_left").button);
  BIND(estate, canMenuRightBtn, kit::IconButton(header, Place::Right(0, 0, 110, 70), "arrow_right").button);
  BIND(estate, headText, kit::Label(header, Place::Fill(124, 12, 124, 12), "", kit::kHeading.Sized(36)));
  BIND(estate, list, kit::ScrollList(sheet, Place::Fill(12, 172, 12, 50), 1, 6));
  BIND(estate, contentsParent, estate.list->content());
  BIND(estate, scrollRectClickCheck, estate.list->node().Add<ScrollRectClickCheck>());
  PoolManager::inst->Register(BuildingGameManager::kRowPoolKey, BuildRow);
}

}  // namespace

void BuildRealEstate(OnPlayScene& scene) {
  BuildingGameManager& estate = AddManager<BuildingGameManager>(scene);
  scene.hub.buildingGameManager = &estate;
  const kit::PageView page = kit::Page(scene.pages, Tr(kTitleText), Tone::Night);
  BIND(estate, thisPage, page.root);
  BIND(estate, closeBtn, page.close);
  BuildCounters(scene, page);

  // The street's window begins under the bar of buttons and ends under the store.
  BuildEstateView(estate, kit::Group(page.body, Place::TopBar(kToolbarHeight, kEstateViewHeight)));
  BuildToolbar(estate, page.body);
  // The sheet starts 28 above the street's lower edge, and the store on it reaches a further 24
  // up.
  Node& sheet =
      kit::Panel(page.body, Place::Fill(-4, kToolbarHeight + kEstateViewHeight - kStoreOverlap, -4, -40))
          .node();
  BuildList(estate, sheet);
  BuildStore(estate, kit::Panel(sheet, Place::TopBar(-24, 108, 14), Tone::Navy, 30).node());

  // The badge hangs on a button of the bottom menu, so that menu has to be built before this page.
  Text& news = kit::Badge(scene.hub.bottomMenuManager->realEstateBtn->node(),
                          Place::TopLeft(-8, -10, 130, 48), Tr(kNewText), Tone::Red);
  BIND(estate, noticeIcon, kit::Hidden(kit::Pulse(*news.node().parent())));
  BuildEstatePopups(scene);
  BuildMilestones(scene);
}

}  // namespace gorvik
