/*
 * Judges whether the next bin can be won, plays its challenge and moves into it. The load that the
 * outlook promises is scaled by a trust: a loss replaces it with the share that was really
 * reached, and a win resets it. Hope is added as time passes, so a lost bin may be tried again
 * even if the holdings have not grown.
 */
#include "dev/autoplay/challenger.h"

#include <algorithm>

#include "core/trash_can.h"
#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "dev/autoplay/outlook.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "events/challenge_mode_manager.h"
#include "ui/challenge_button.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

// Luck with the pile is worth a few percent, so hope returns by this share for each second since a loss.
constexpr double kHopePerSecond = 0.0001;
// Reached 500 seconds after a loss, at 0.0001 a second.
constexpr double kMostHope = 0.05;
constexpr int kMostTapsToOpen = 3;
constexpr double kSecondsToRespond = 1;

double ExpectedLoad(const Bot& bot) {
  return Outlook(Holdings::FromRecord(), bot.habits).challengeLoad;
}

void AnswerUntil(Bot& bot, const std::function<bool()>& condition) {
  // A check that had something to dismiss counts as not yet met, so the condition is only judged
  // with nothing left to answer.
  bot.game.WaitUntil([&] { return !bot.Dismiss() && condition(); }, 2 * Driver::kPatience);
}

void MoveIntoNewBin(Bot& bot) {
  const ChallengeModeManager& challenge = *Hub().challengeMode;
  if (bot.habits.videos) {
    bot.TapAndWatchVideo(*challenge.rewardVideoButton);
  } else {
    bot.Tap(*challenge.rewardButton);
  }
  bot.Tap(*challenge.equipBtn);
  // The record has to name the new bin and the changer has to be idle, so play does not go on in
  // the middle of the change.
  AnswerUntil(bot,
              [&] { return Record().nowUsedBin == challenge.missionBinID && !Hub().trashCanChanger->onNow; });
}

// A popup that comes up under the finger takes the tap, and then a player taps again.
void OpenChallenge(Bot& bot) {
  const ChallengeModeManager& challenge = *Hub().challengeMode;
  for (int taps = 0; taps < kMostTapsToOpen && !challenge.backUI->activeSelf(); ++taps) {
    bot.Tap(*Menu().challengeBtn->myBtn);
    bot.game.Wait(kSecondsToRespond);
  }
}

}  // namespace

const Bins::Bin* NextBin() {
  // The count of unlocked bins serves as the index of the next one, which holds as long as bins
  // are won in table order: with 3 unlocked, the next is at index 3.
  const int index = Count(Record().unlocked_Bin);
  return index < Count(Data().bin.listbinRow) ? &Data().bin.listbinRow[index] : nullptr;
}

bool Challenger::IsKeen(const Bot& bot) const {
  const Bins::Bin* next = NextBin();
  if (!next || Record().level < next->required_level || Menu().nowChallengeCooldown) return false;
  const double hope = std::min(kMostHope, (bot.game.engine().time() - lostAt_) * kHopePerSecond);
  // After a loss at 0.85 of the expected load, 200 seconds add 0.02. An outlook of 1000 then
  // counts as 870, enough for an open_weight of 860 but not for 900.
  return ExpectedLoad(bot) * (trust_ + hope) >= next->open_weight;
}

bool Challenger::Play(Bot& bot, const std::function<void()>& afterEachBeat) {
  const ChallengeModeManager& challenge = *Hub().challengeMode;
  OpenChallenge(bot);
  AnswerUntil(bot, [&] { return challenge.onTimer; });
  double bestLoad = 0;
  while (challenge.onTimer) {
    FillBin(bot);
    afterEachBeat();
    // The peak is kept because the load at the moment the timer stops may be lower, and trust
    // would then be set too low.
    bestLoad = std::max(bestLoad, Hub().nowUsedTrashCan->EffectiveWeight());
  }

  if (challenge.failUI->activeSelf()) {
    trust_ = bestLoad / ExpectedLoad(bot);
    lostAt_ = bot.game.engine().time();
    return false;
  }
  trust_ = kFirstTrust;
  MoveIntoNewBin(bot);
  return true;
}

}  // namespace gorvik::autoplay
