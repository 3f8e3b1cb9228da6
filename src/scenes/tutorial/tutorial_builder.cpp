#include <initializer_list>

#include "core/bonus_record_checker.h"
#include "data/text.h"
#include "scenes/builders.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/passing_notice.h"
#include "scenes/tutorial/tutorial_pieces.h"
#include "tutorial/tutorial_manager.h"

namespace gorvik {
namespace {

constexpr int kLockedText = 1110010;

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

void AddWindows(Node& layer, TutorialManager& tutorial) {
  tutorial.binWindow =
      &layer.AddChild(Place::Center(0, field::kBinCenterY * field::kCanvasUnits + 70, 520, 620));
  tutorial.lineWindow = &layer.AddChild(Place::Sized(480, 110));
  tutorial.rowsWindow = &layer.AddChild();
}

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
  AddWindows(layer, tutorial);
  tutorial.bonusText = &scene.hub.bonusRecord->node();
  BIND(tutorial, unableSellBtn, SellLock(scene.hud.sellButton));

  BIND(tutorial, highLightBackCover, kit::Hidden(kit::Cover(layer, 0)));
  BuildSpotlight(layer, tutorial);
  BuildDialogBox(layer, tutorial);
  BIND(tutorial, touchBtn, kit::Hidden(kit::Group(layer).Add<Button>()));
  BuildPointers(scene, tutorial);
  BIND(tutorial, touchStopper, kit::Hidden(kit::Cover(layer, 0)));
  BIND(tutorial, lockedPopup, *kit::PassingNotice(layer, Tr(kLockedText)).node().parent());

  BuildBestSaleGuide(scene);
  BuildOpening(scene);
}

}  // namespace gorvik
