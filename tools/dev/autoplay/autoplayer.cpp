/*
 * Plays the game in sittings of an hour with breaks of eight hours between them, and logs how each
 * bin was won. Play loops over the next challenge, the field and the chores that are due, while
 * Observe samples the record along the way. The figures for the current bin gather in entry_ until
 * CloseEntry moves them to the log. Times are engine time, which stands still during a break.
 */
#include "dev/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/chores.h"
#include "dev/autoplay/outlook.h"
#include "dev/tutorial_player.h"
#include "engine/engine.h"
#include "progression/buff_manager.h"
#include "progression/fever_manager.h"

namespace gorvik::autoplay {
namespace {

constexpr double kSittingSeconds = 3600;
constexpr double kBreakSeconds = 8 * 3600;
// Before each move of the tutorial.
constexpr double kReadingSeconds = 2;
constexpr int kMostMishapsInARow = 5;

void RequireFiniteAmounts() {
  const Player& record = Record();
  for (const double amount : {record.money, record.exp, record.gem, record.junk, record.gum,
                              record.maximumSellPrice, record.accumulatedPrice, record.accumulatedWeight}) {
    if (!std::isfinite(amount)) throw std::runtime_error("an amount of the record is no longer finite");
  }
}

}  // namespace

Autoplayer::Autoplayer(Driver& game, const Habits& habits)
    : bot_(game, habits),
      chores_{
          {KeepBoostsRunning, 10}, {ClaimMission, 2},       {SpendCoins, 12},         {CatchBalloon, 10},
          {ClaimAttendance, 60},   {ClaimDailyQuests, 240}, {ClaimLevelRewards, 240}, {SpendDiamonds, 90},
          {ImproveEquipment, 90},  {CollectMetal, 120},     {StartResearch, 20},      {TendEstate, 240},
          {ClaimSaleRecords, 240}, {ClaimCollections, 120},
      } {}

// The engine's clock stands still while the player is away.
double Autoplayer::Now() const {
  return bot_.game.engine().time();
}

void Autoplayer::Play(double seconds, const std::function<bool()>& isDone) {
  Enter();
  // Breaks are due at fixed multiples of 3600 seconds. If a chore delays the first one to 3610,
  // the second is still due at 7200.
  double breakAt = kSittingSeconds;
  while (Now() < seconds && NextBin() && !isDone()) {
    const bool keen = challenger_.IsKeen(bot_);
    if (keen && !Hub().feverManager->onNow) TakeChallenge();
    TendField(bot_, !keen);
    Observe();
    // A fever is too good to be spent in the menus.
    if (Hub().feverManager->onNow) continue;
    for (Chore& chore : chores_) DoIfDue(chore);
    if (Now() < breakAt) continue;
    TakeABreak();
    breakAt += kSittingSeconds;
  }
}

void Autoplayer::Enter() {
  if (Record().otherData.tutorialCompleate == 0) {
    TutorialPlayer pupil(bot_.game);
    pupil.beforeMove = [this] { bot_.game.Wait(kReadingSeconds); };
    pupil.EnterGame();
    pupil.Finish();
    log_.tutorialSeconds = Now();
  } else {
    bot_.game.EnterMainScreen(false);
    TakeOfflineIncome(bot_);
  }
  bot_.ReturnToField();
  // Counting starts here, so the tutorial is not charged to the first bin or to the longest lull.
  lastChanceAt_ = entry_.beganAt = entry_.levelReachedAt = Now();
}

void Autoplayer::TakeABreak() {
  bot_.game.Away(kBreakSeconds);
  TakeOfflineIncome(bot_);
  bot_.ReturnToField();
  for (Chore& chore : chores_) chore.dueAt = 0;
}

void Autoplayer::DoIfDue(Chore& chore) {
  if (Now() < chore.dueAt) return;
  try {
    chore.run(bot_);
    chore.mishapsInARow = 0;
  } catch (const std::runtime_error& mishap) {
    // Four failures in a row are reported and tried again later, and the fifth ends the run. A
    // success in between sets the count back to 0.
    if (++chore.mishapsInARow == kMostMishapsInARow) throw;
    onMishap(mishap.what());
  }
  bot_.ReturnToField();
  // Outside the try block, so an amount that is no longer finite ends the run instead of counting
  // as a mishap.
  Observe();
  chore.dueAt = Now() + chore.everySeconds;
}

void Autoplayer::TakeChallenge() {
  const GameManager& hub = Hub();
  ++entry_.challenges;
  // Needs a next bin, which Play has checked. These figures are read before the challenge, as a
  // win changes the next bin. Another attempt overwrites them, so the log keeps those of the
  // winning one, while `challenges` counts every try.
  entry_.binId = NextBin()->id;
  entry_.theme = ThemeInUse().order;
  entry_.margin = Outlook(Holdings::FromRecord(), bot_.habits).challengeLoad / NextBin()->open_weight;
  entry_.coinBonus = hub.ReturnBonusCoin() * hub.buffManager->ReturnBuff(slot::kCoins);
  entry_.weightBonus = hub.ReturnWeight(1);
  entry_.pressDamage = PressDamage();
  if (challenger_.Play(bot_, [this] { Observe(); })) CloseEntry();
  bot_.ReturnToField();
}

void Autoplayer::Observe() {
  RequireFiniteAmounts();
  log_.seconds = Now();
  entry_.mostItems = std::max(entry_.mostItems, Count(Hub().objectDrop->nowEnableTrashs));
  // Moves forward for as long as the level is too low, and so stops at the last moment seen below
  // the required level.
  if (NextBin() && Record().level < NextBin()->required_level) entry_.levelReachedAt = Now();
  if (Now() > kSittingSeconds) return;
  log_.longestLull = std::max(log_.longestLull, Now() - lastChanceAt_);
  // The exchange stores the new amount and returns the old one. A rise from 50 to 60 counts as a
  // claim; a fall to 40 does not, but later rises are measured from 40.
  const bool hasClaimed = Record().gem > std::exchange(diamondsSeen_, Record().gem);
  if (hasClaimed || CanAffordAnything(bot_)) lastChanceAt_ = Now();
}

void Autoplayer::CloseEntry() {
  entry_.wonAt = Now();
  entry_.researchLevels = Player::ReturnUpgradeCount(Record().upgrade_Techtree);
  entry_.buildings = Count(Record().unlocked_Building);
  entry_.mission = Record().nowMission;
  log_.seconds = Now();
  log_.bins.push_back(entry_);
  // The entry is logged before it is cleared for the next bin, so the callback gets the stored
  // copy and finds this win in the log.
  entry_ = {.beganAt = Now(), .levelReachedAt = Now()};
  onBinWon(log_.bins.back());
}

}  // namespace gorvik::autoplay
