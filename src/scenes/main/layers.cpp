#include "scenes/main/layers.h"

#include "core/reward_effects.h"
#include "engine/audio.h"
#include "engine/drawing/graphic.h"
#include "engine/widgets/safe_area.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/surfaces.h"
#include "scenes/main/layout.h"
#include "ui/bottom_menu_manager.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

Node& Layer(Node& parent) {
  return parent.AddChild(Place::Fill());
}

// A group that gives way to the bottom pages, and comes back in a fade once they have gone.
Node& ClosedPagesOnly(Node& parent, BottomMenuManager& menu) {
  constexpr float kComeBackSeconds = 0.25f;
  return *menu.openCloseUi.emplace_back(&kit::FadeIn(Layer(parent), kComeBackSeconds));
}

Hud BuildSlots(Node& sides, Node& overPages, Node& overTechHub, BottomMenuManager& menu) {
  Node& topBar = BIND(menu, topInfoTab, overPages.AddChild(layout::kTopBar));
  Node& status = Layer(topBar);
  // Its upper corners and its sides lie outside the screen.
  kit::Panel(status, Place::Fill(-8, -40, -8, -4), kit::Tone::Navy, 30);
  Node& topLeft = Layer(sides);
  Node& left = ClosedPagesOnly(topLeft, menu);
  Node& topRight = Layer(sides);
  Node& right = ClosedPagesOnly(topRight, menu);
  // Behind the buttons around it, so that it floats away behind the theme's name.
  Node& balloon = right.AddChild(layout::kBalloon);
  Node& skillBar = BIND(menu, bottomSkillUI, overPages.AddChild(layout::kSkillBar));
  return {
      .topBar = topBar,
      .status = status,
      .level = status.AddChild(layout::kLevel),
      .coins = status.AddChild(layout::kCoins),
      .gems = status.AddChild(layout::kGems),
      .sideMenuButton = topBar.AddChild(layout::kSideMenuButton),
      .topLeft = topLeft,
      .mission = topLeft.AddChild(layout::kMission),
      .shopButton = left.AddChild(layout::kShopButton),
      .gachaButton = left.AddChild(layout::kGachaButton),
      .questButton = left.AddChild(layout::kQuestButton),
      .eventButton = left.AddChild(layout::kEventButton),
      .topRight = topRight,
      .themeName = right.AddChild(layout::kThemeName),
      .challengeButton = right.AddChild(layout::kChallengeButton),
      .boostButton = right.AddChild(layout::kBoostButton),
      .autoButton = right.AddChild(layout::kAutoButton),
      .balloon = balloon,
      .guardian = BIND(menu, guardianParent, ClosedPagesOnly(sides, menu).AddChild(layout::kGuardian)),
      .skillBar = skillBar,
      .feverButton = skillBar.AddChild(layout::kFeverButton),
      .sellButton = skillBar.AddChild(layout::kSellButton),
      .pressButton = skillBar.AddChild(layout::kPressButton),
      .bestSale = skillBar.AddChild(layout::kBestSale),
      .tabBar = overTechHub.AddChild(layout::kTabBar),
  };
}

template <class Player>
void AddSoundPlayer(Node& managers) {
  Node& node = managers.AddChild();
  node.Add<Player>(node.Add<AudioSource>());
}

}  // namespace

OnPlayScene BuildFrame(Node& world, Node& canvas) {
  Node& managers = canvas.AddChild();
  auto& hub = managers.Add<GameManager>();
  AddSoundPlayer<SoundManager>(managers);
  AddSoundPlayer<BGMManager>(managers);

  // The pages, the controls and the popups keep out of the screen's cut-outs; the covers, the title and the
  // world behind them fill it.
  Node& playing = Layer(canvas);
  playing.Add<SafeArea>();
  BottomMenuManager& menu = playing.Add<BottomMenuManager>();
  hub.bottomMenuManager = &menu;
  menu.canvas = &playing.Add<CanvasGroup>();

  Node& everyday = Layer(playing);
  hub.mainCanvas = &everyday.Add<CanvasGroup>();
  Node& fieldEffects = Layer(everyday);
  // Coins fly over the field and behind the controls, so that they pass under the texts on the way to their
  // counter rather than across them.
  hub.coinEffectParent = &Layer(everyday);
  Node& fieldTitles = Layer(everyday);
  Node& hudLayer = Layer(everyday);
  // So do the rewards that its controls pay.
  hudLayer.Add<RewardsFlyBehind>().layer = hub.coinEffectParent;
  Node& bottomPages = Layer(everyday);
  Node& overPages = Layer(everyday);
  // The price of a sale stands large, in front of the controls.
  hub.sellingEffectParent = &everyday.AddChild();
  hub.sellingEffectParent->SetScale(1.35f);
  Node& notices = Layer(everyday);
  Node& techHub = Layer(everyday);
  Node& overTechHub = Layer(everyday);
  Node& pages = Layer(everyday);

  Node& ballGame = Layer(playing);
  hub.suikaCanvas = &ballGame.Add<CanvasGroup>();
  hub.suikaCanvas->alpha = 0;
  Node& popups = Layer(playing);
  hub.coinOverEffectParent = &Layer(playing);
  Node& newspaper = Layer(playing);
  hub.coinOverEffectNewsParent = &Layer(playing);

  return {
      .hub = hub,
      .world = world,
      .managers = managers,
      .fieldEffects = fieldEffects,
      .fieldTitles = fieldTitles,
      .hudLayer = hudLayer,
      .bottomPages = bottomPages,
      .notices = notices,
      .techHub = techHub,
      .pages = pages,
      .ballGame = ballGame,
      .popups = popups,
      .newspaper = newspaper,
      .tutorial = Layer(playing),
      .covers = Layer(canvas),
      .title = Layer(canvas),
      .overTitle = Layer(canvas),
      .system = Layer(canvas),
      .hud = BuildSlots(hudLayer, overPages, overTechHub, menu),
  };
}

}  // namespace gorvik
