/*
 * Plays the field one beat at a time: dismisses what is in the way, taps at most one button, taps
 * the field and waits out the rest of the beat. TendField is the everyday beat, with pressing,
 * selling and fever, while FillBin only presses and taps faster, so that the load stays in the
 * bin.
 */
#include <algorithm>
#include <cmath>

#include "core/bin_triggers.h"
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object.h"
#include "core/trash_object_selling_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "dev/autoplay/outlook.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui.h"
#include "progression/fever_manager.h"
#include "progression/skill_manager.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

// In world units a second.
constexpr float kRestingSpeed = 1;
// The load grows a little more while the vehicle drives up.
constexpr double kShareOfCapacity = 0.9;

bool IsBinFull() {
  const TrashCan& can = *Hub().nowUsedTrashCan;
  const float line = can.checker->node().position().y;
  // Items still falling past the line are left out by their speed, as they say nothing about the
  // height of the pile.
  const auto liesAboveLine = [line](const TrashObject* item) {
    return item->sfxCheck && item->node().position().y > line &&
           item->node().Get<Rigidbody>().velocity().Length() < kRestingSpeed;
  };
  // The pile is a heap, whose top crosses the line well before its sides do.
  const auto heap =
      static_cast<double>(std::ranges::count_if(Hub().objectDrop->nowEnableTrashs, liesAboveLine));
  // With 100 items in the bin, 1 + 10 / 2 = 6 of them must lie above the line. With 400 it takes
  // 11.
  return heap >= 1 + std::sqrt(Count(can.trashs)) / 2;
}

bool IsWorthSelling() {
  const TrashCan& can = *Hub().nowUsedTrashCan;
  if (can.trashs.empty() || Hub().sellingManager->nowSelling) return false;
  // With a maximum of 1000, a load of 900 is enough. A full bin is sold at any weight, since it
  // may never reach that share.
  return can.EffectiveWeight() >= Record().ReturnMaximumSellingWeight() * kShareOfCapacity || IsBinFull();
}

bool IsPressReady(const Bot& bot) {
  const SkillManager& press = *Hub().skillManager;
  return bot.habits.pressing && !press.nowUsed && press.pressCharge >= press.ChargeGauge() &&
         !Hub().nowUsedTrashCan->trashs.empty();
}

bool IsFeverReady() {
  return !Hub().feverManager->onNow && Hub().feverManager->feverCharge >= FeverManager::kFull;
}

void TapIfReached(Bot& bot, const Component& button) {
  // A button that can't be reached is skipped, and the next beat gets another chance.
  if (bot.Reaches(button.node())) bot.game.Tap(CanvasToPixels(button.node().WorldRect().Center()));
}

void FinishBeat(Bot& bot, double began, double tapsPerSecond) {
  bot.TapField();
  // At 3 taps a second a beat lasts a third of a second from its start, including the time spent
  // on buttons. A beat that has overrun still waits one frame, so that the game moves on.
  bot.game.Wait(std::max<double>(kFrameTime, began + 1 / tapsPerSecond - bot.game.engine().time()));
}

}  // namespace

void TendField(Bot& bot, bool withFever) {
  const double began = bot.game.engine().time();
  bot.Dismiss();
  // The order is a priority: a ready press goes before a sale, and fever gets its turn only when
  // neither is due.
  if (IsPressReady(bot)) {
    TapIfReached(bot, *Menu().skillBtn);
  } else if (IsWorthSelling()) {
    TapIfReached(bot, *Menu().sellingBtn);
  } else if (withFever && IsFeverReady()) {
    TapIfReached(bot, *Hub().feverManager->animBtn->node().FindInParents<Button>());
  }
  FinishBeat(bot, began, kTapsPerSecond);
}

void FillBin(Bot& bot) {
  const double began = bot.game.engine().time();
  bot.Dismiss();
  if (IsPressReady(bot)) TapIfReached(bot, *Menu().skillBtn);
  FinishBeat(bot, began, kChallengeTapsPerSecond);
}

}  // namespace gorvik::autoplay
