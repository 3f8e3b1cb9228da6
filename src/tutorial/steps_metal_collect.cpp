/*
 * Leads the player from the tech tab into metal collect, where they break one chain and use one
 * magnet. Tutorial_12 is the main script and awaits BreakFirstChain and UseFirstMagnet in that
 * order, with flags set on the page and the board before the player is let at them. The board's
 * progress comes back as cues or as its `onEvent` flag. PointOutExit is a script of its own,
 * started through CallCollectClosePopup.
 */
#include "data/data_manager.h"
#include "events/metal_collect/collect_game_board.h"
#include "events/metal_collect_manager.h"
#include "progression/mission_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/menu_support.h"

// The tutorial's twelfth step: the tech hub, and a first game of metal collect.
namespace gorvik {
namespace {

constexpr int kBackRoomText = 830070;
constexpr int kOpenTechHubText = 830071;
constexpr int kOpenMetalCollectText = 830072;
constexpr int kDrawChainText = 830079;
constexpr int kChainCostsTongsText = 830080;
constexpr int kTryMagnetText = 830081;
constexpr int kMetalPaysResearchText = 830082;

MetalCollectManager& Page() {
  return *Hub().metalCollectManager;
}

CollectGameBoard& Board() {
  return *Page().board;
}

// Sets the count instead of adding to it, so the two calls made during the step still leave one
// magnet, not two.
void LendMagnet() {
  Record().magnet = 1;
  Hub().SetPlayerMagnet();
}

}  // namespace

Sequence TutorialManager::Tutorial_12() {
  const BottomMenuButton& techTab = *Menu().techBottomBtn;
  Page().onTutorial = true;
  co_await Say(kDuk, kBackRoomText);
  co_await SayHeld(kDuk, kOpenTechHubText);
  HideBox();
  enableBtnCloser = true;
  HighlightChanger(spot::kDim, spot::kControl, &techTab.node());
  co_await TapOn(techTab.node());
  HideHighlights();
  Menu().OpenTechPage();
  TouchCooldown(1);
  co_await Wait(1);

  enableBtnCloser = false;
  LendMagnet();
  Board().SetTutorialBoardSet();
  CallDescriptBox(kDuk, kOpenMetalCollectText, kRaised, true);
  CallHighLight(*trash2048Panel);
  popSound();
  co_await TapOn(*trash2048Panel);
  Page().OnPage();
  co_await BreakFirstChain();
  co_await UseFirstMagnet();

  CallHighLight(spot::kBoard);
  co_await Say(kDuk, kMetalPaysResearchText, kHighest, Pop::Quiet);
  HideBox();
  HideHighlights();
  // From here to the end nothing is awaited, so the mission is counted before a later
  // CallCollectClosePopup can stop this script. CompleteStep is not used because it would also
  // point at the mission, while the finger belongs on the popup's close button.
  Page().onTutorial = false;
  Page().ShowPopup();
  SetFinger(Page().popupCloseBtn->node());
  Hub().missionManager->AddTutorialCount(1);
}

Sequence TutorialManager::BreakFirstChain() {
  // Earlier tries at this step may have used the tongs up.
  if (Record().tongs < 1) Hub().AddPlayerTongs(1, false);
  HighlightChanger(spot::kControl, spot::kBoard);
  co_await Say(kDuk, kDrawChainText, kRaised);
  HideBox();
  co_await Wait(0.3);

  // The swipe hint runs between the centres of the line's two end tiles. With centres at x 100 and
  // 500 it becomes 400 wide and sits at x 300, keeping its own height.
  const Vec2 first = Board().TileAt(0, CollectGameBoard::kTutorialLineHeight)->node().position();
  const Vec2 last = Board().TileAt(Page().row - 1, CollectGameBoard::kTutorialLineHeight)->node().position();
  swipeEffect_Collect->SetSize({last.x - first.x, swipeEffect_Collect->size().y});
  swipeEffect_Collect->SetPosition((first + last) / 2);
  swipeEffect_Collect->SetActive(true);
  Board().tutorial_01 = true;
  co_await PlayUntil(Heard(Cue::ChainBroken));
  HideHighlights();
  co_await Wait(1.5);

  CallHighLight(spot::kBoard);
  co_await Say(kDuk, kChainCostsTongsText, kHighest, Pop::Quiet);
}

Sequence TutorialManager::UseFirstMagnet() {
  Node& magnetButton = Page().magnetOpenBtn->node();
  LendMagnet();
  HighlightChanger(spot::kBoard, spot::kControl, &magnetButton);
  SetFinger(magnetButton);
  co_await Say(kDuk, kTryMagnetText, kHighest, Pop::Quiet);
  HideBox();
  co_await TapOn(magnetButton);
  CloseHighlight();
  PlayClick();

  // Without its cancel button magnet mode cannot be left that way halfway through the lesson. The
  // button comes back once the magnet has been used.
  Page().magnetCancleBtn->SetActive(false);
  // Cleared before the wait below, which would end at once on a value left from earlier.
  Board().onEvent = false;
  Board().tutorial_02 = true;
  Board().MagnetModeOn(true);
  SetFinger(Board().TileAt(Page().row / 2, Page().col / 2)->myEvent->node());
  co_await PlayUntil([] { return Board().onEvent; });
  UnSetFinger();
  co_await WaitUntil(Heard(Cue::MagnetUsed));
  co_await Wait(2);
  Page().magnetCancleBtn->SetActive(true);
}

void TutorialManager::CallCollectClosePopup() {
  // Run replaces the current script and takes its finger away, so the one on the popup's close
  // button does not linger.
  Run(PointOutExit());
}

Sequence TutorialManager::PointOutExit() {
  Node& exit = Page().exitBtn->node();
  HighlightChanger(spot::kDim, spot::kControl, &exit);
  highLightText->SetPosition(exit.position());
  highLightText->SetActive(true);
  // The tap that dismisses the caption must not also count as a move on the board.
  onBtnLock = true;
  co_await TapAnywhere();
  onBtnLock = false;
  highLightText->SetActive(false);
  CloseHighlight();

  SetFinger(exit);
  co_await WaitUntil([] { return !Page().onPlay; });
  UnSetFinger();
}

}  // namespace gorvik
