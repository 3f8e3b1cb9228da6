/*
 * Ends a play when the danger zone has held a ball for too long without a break. Enter and exit
 * events keep the count, and each physics step runs the clock down or sets it back to the full
 * limit. The last seconds are shown as a countdown.
 */
#include "events/suika_out_line.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/physics/collider.h"
#include "engine/ui.h"
#include "events/suika_game_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kWarningSeconds = 3;
constexpr Color kDanger = Color::Hex(0xff4d5e);

}  // namespace

void SuikaOutLine::Start() {
  realTimer = timer;
  auto& zone = node().Get<Collider>();
  zone.onEnter = [this](Collider&) { ++count; };
  zone.onExit = [this](Collider&) { --count; };
}

void SuikaOutLine::FixedUpdate() {
  SuikaGameManager& game = *Hub().suikaGameManager;
  // One step with an empty zone restores the whole limit. The end of a play does too, so GameOver
  // is not called again.
  realTimer = count > 0 && game.nowPlay ? realTimer - kFixedTime : timer;
  const bool warns = realTimer > 0 && realTimer < timer && realTimer <= kWarningSeconds;
  // Rounded up: 1.2 seconds left show as 2.
  ShowSecondsLeft(warns ? ToInt(std::ceil(realTimer)) : 0);
  if (realTimer <= 0) game.GameOver();
}

void SuikaOutLine::ShowSecondsLeft(int seconds) {
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  deadLine->color = seconds > 0 ? kDanger : Color{};
  redSign->SetActive(seconds > 0);
  countDown->SetActive(seconds > 0);
  if (seconds == 0) return;
  countDown->SetText(ToText(seconds));
  countDownAnim->SetTrigger("show");
  // Sounds at 3 and 1, not at 2.
  if (seconds % 2 == 1) Hub().PopSound(clip::kBallCountdown);
}

}  // namespace gorvik
