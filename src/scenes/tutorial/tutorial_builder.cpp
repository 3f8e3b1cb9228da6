/*
 * Assembles the tutorial: it creates the TutorialManager, lists the controls that are shown at
 * each stage, links buttons and guides of other pages, and fills the tutorial layer. The HUD, the
 * menu, the gacha, the event games and metal collecting must be built before, since their objects
 * are dereferenced here. Later children of the layer lie over earlier ones, so the order of the
 * calls in BuildTutorial is also the stacking order.
 */
#include <initializer_list>

#include "core/bonus_record_checker.h"
#include "data/text.h"
#include "events/event_game.h"
#include "events/metal_collect_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/passing_notice.h"
#include "scenes/main/alias.h"
#include "scenes/tutorial/tutorial_pieces.h"
#include "shop/gatcha_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/challenge_button.h"
#include "ui/guide_panel.h"

namespace gorvik {
namespace {

constexpr int kLockedText = 1110010;

// The lists are cumulative: `shown` keeps growing and a stage stores it as it stands. kBareField
// thus has no nodes, kSelling three, kTabs five and kEverything eighteen, and a control added to
// one stage also appears in those listed after it.
void ListExposureGroups(const Hud& hud, TutorialManager& tutorial) {
  std::vector<Node*> shown;
  const auto add = [&](int id, std::initializer_list<Node*> more) {
    shown.insert(shown.end(), more);
    tutorial.exposureSet.push_back({id, shown});
  };
  add(exposure::kBareField, {});
  add(exposure::kSelling, {&hud.status, &hud.mission, &hud.sellButton});
  add(exposure::kTabs, {&hud.tabBar, &hud.bestSale});
  add(exposure::kPress, {&hud.pressButton});
  add(exposure::kThemeName, {&hud.themeName, &hud.sideMenuButton});
  add(exposure::kGacha, {&hud.gachaButton});
  add(exposure::kGuardian, {&hud.guardian});
  add(exposure::kChallenge, {&hud.challengeButton});
  add(exposure::kAutoSell, {&hud.autoButton});
  add(exposure::kEverything, {&hud.shopButton, &hud.questButton, &hud.eventButton, &hud.boostButton,
                              &hud.balloon, &hud.feverButton});
}

void BindOtherPages(const GameManager& hub, TutorialManager& tutorial) {
  const BottomMenuManager& menu = *hub.bottomMenuManager;
  const GachaContentsBox& feet = *hub.gachaManager->contentsBoxs[gacha::kFoot];
  tutorial.bonusText = &Alias(tutorial, "bonusText", hub.bonusRecord->node());
  tutorial.gatchaBtn = &Alias(tutorial, "gatchaBtn", menu.gachaBtn->node());
  tutorial.foot10Btn =
      &Alias(tutorial, "foot10Btn", feet.buttons[GachaContentsBox::kTenButton]->myBtn->node());
  tutorial.tryChallengeBtn = &Alias(tutorial, "tryChallengeBtn", menu.challengeBtn->myBtn->node());
  tutorial.trash2048Panel = &Alias(tutorial, "trash2048Panel", menu.metalCollectBtn->node());

  // Indexed by IndexOf(event), so the names must keep the order of that index, with one for each
  // entry of kGameEvents.
  constexpr const char* kGuides[] = {"swipeGameGuide", "suikaGameGuide", "snakeGameGuide", "bookGameGuide"};
  for (EventState event : kGameEvents)
    Alias(tutorial, kGuides[IndexOf(event)], EventGame::Of(event).guide->node());
  Alias(tutorial, "metalCollectGameGuide", *hub.metalCollectManager->popup);
}

// The icon is a child of the cover, so switching the returned node shows or hides both.
Node& SellLock(Node& slot) {
  Node& lock = kit::Hidden(kit::RoundCover(slot, Place::Fill(), 32).node());
  kit::Icon(lock, Place::Sized(64, 64), "lock");
  return lock;
}

}  // namespace

void BuildTutorial(OnPlayScene& scene) {
  Node& layer = scene.tutorial;
  auto& tutorial = AddManager<TutorialManager>(scene);
  scene.hub.tutorialManager = &tutorial;
  ListExposureGroups(scene.hud, tutorial);
  BindOtherPages(scene.hub, tutorial);
  BIND(tutorial, unableSellBtn, SellLock(scene.hud.sellButton));

  BIND(tutorial, highLightBackCover, kit::Hidden(kit::Cover(layer, 0)));
  BuildSpotlights(layer, tutorial);
  BuildDialogBox(layer, tutorial);
  // Added after the spotlights and the dialog box, so it lies over them, and before the pointers,
  // so those are drawn above it.
  BIND(tutorial, touchBtn, kit::Hidden(kit::Group(layer).Add<Button>()));
  BuildPointers(layer, tutorial);
  BIND(tutorial, touchStopper, kit::Hidden(kit::Cover(layer, 0)));
  // What is bound is the parent of the returned node, so this line depends on how
  // kit::PassingNotice nests its nodes.
  BIND(tutorial, lockedPopup, *kit::PassingNotice(layer, Tr(kLockedText)).node().parent());

  BuildBestSaleGuide(scene);
  // Comes last, so the opening lies over the rest of the layer, including the pointer of the sale
  // guide.
  BuildOpening(scene);
}

}  // namespace gorvik
