#include "core/game_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/tutorial_player.h"
#include "events/challenge_mode_manager.h"

namespace gorvik {
namespace {

// The line that the dialogue box says, beside a portrait or alone.
std::string SaidLine(const Driver& game) {
  for (const Widget& widget : game.Screen()) {
    if (widget.AnswersTo("dialogPopup.script") || widget.AnswersTo("dialogPopup.centerScript")) {
      if (!widget.ShownText().empty()) return widget.ShownText();
    }
  }
  return "";
}

// Every line of the tutorial, from the first to the last, each once its box has come in.
void EveryLine(Driver& game, const std::function<void(const std::string&)>& take) {
  constexpr double kEntranceSeconds = 0.4;
  TutorialPlayer player(game);
  player.EnterGame();
  std::string said;
  int line = 0;
  player.beforeMove = [&] {
    const std::string now = SaidLine(game);
    if (now.empty() || now == said) return;
    said = now;
    game.Wait(kEntranceSeconds);
    take(std::to_string(++line));
  };
  player.Finish();
}

// What a player sees after so many moves, counted from the opening or from the beginning of a mission.
GalleryPage After(const char* name, int mission, int moves, double settle = 1.2) {
  const auto reach = [moves](Driver& game) {
    TutorialPlayer player(game);
    player.EnterGame();
    player.PlayUntil([&] { return player.moves == moves; });
  };
  return {.name = std::string("tutorial-") + name,
          .prepare = mission > 0 ? TutorialPlayer::AtMission(mission) : nullptr,
          .reach = reach,
          .settle = settle,
          .fromLaunch = true};
}

// Up to the tap that claims the tutorial challenge's diamonds, on which the new bin's popup opens.
void ClaimTheTutorialChallenge(Driver& game) {
  TutorialPlayer player(game);
  player.EnterGame();
  player.PlayUntil([] { return Hub().challengeMode->popup->activeInHierarchy(); });
}

void OpenGuide(Driver& game) {
  game.Tap("normalQuestionBtn");
}

const GalleryPages kPages{
    After("opening-1", 0, 0),
    After("opening-2", 0, 1),
    After("opening-3", 0, 2),
    After("opening-4", 0, 3),
    After("01-narrator", 1, 0),
    After("01-bin", 1, 13, 4),
    After("01-sell", 1, 14),
    After("02-fill-line", 2, 1),
    After("03-free-upgrade", 3, 4),
    After("04-press", 4, 7),
    After("05-free-trash", 5, 3),
    After("06-free-draw", 6, 3),
    After("07-skills", 7, 3),
    After("08-guardian", 8, 1),
    After("09-challenge", 9, 2),
    After("10-capacity", 10, 5),
    After("11-free-boosts", 11, 4),
    After("12-chain", 12, 5),
    After("12-exit", 12, 13),
    {.name = "tutorial-line", .fromLaunch = true, .tour = EveryLine},
    {.name = "tutorial-09-new-bin",
     .prepare = TutorialPlayer::AtMission(9),
     .reach = ClaimTheTutorialChallenge,
     .settle = 0,
     .frames = 8,
     .frameEvery = 0.05,
     .fromLaunch = true},
    {.name = "tutorial-best-sale", .reach = OpenGuide},
    {.name = "tutorial-best-sale-stopped",
     .reach =
         [](Driver& game) {
           OpenGuide(game);
           game.TapWhenReady("stopViewBtn");
         }},
};

}  // namespace
}  // namespace gorvik
