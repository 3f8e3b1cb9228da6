/*
 * Spends diamonds by tapping through the game's own pages, first on skill levels and then on gacha
 * draws. SpendDiamonds takes the free and video draws machine by machine before it pays for draws
 * with diamonds. The checks read the record afresh, so the loops depend on each tap having changed
 * it before the next check.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "engine/ui.h"
#include "shop/gatcha_manager.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

constexpr int kPaidInDiamonds = 6002;
// The guide missions ask for this many levels of the critical power with each theme.
constexpr int kSkillLevelsPerTheme = 5;
// How the draws are shared out among the machines.
constexpr std::array<double, gacha::kMachines> kDrawShares{1, 0.8, 0.55, 0.15};

// Buys at most one level of each skill in a call. Table row 0 is passed over, so table row 1 is
// row 0 on the page.
void BuySkills(Bot& bot) {
  const auto& skills = Data().skill.listskillRow;
  for (int row = 1; row < Count(skills); ++row) {
    const Skills::Skill& skill = skills[row];
    if (skill.upgrade_currency != kPaidInDiamonds || !Contains(Record().unlocked_Skill, skill.id)) continue;
    const int level = Record().upgrade_Skill[row];
    // With three themes unlocked the goal is 5 * (3 - 1) = 10 levels, or the skill's maximum if
    // that is lower. With one theme it is 0, and nothing is bought.
    const int goal = std::min(skill.max_level, kSkillLevelsPerTheme * (Count(Record().unlocked_Theme) - 1));
    const double price =
        Hub().ReturnUpgradeData(skill.initial_price, skill.multiplier_price, level, skill.max_level);
    if (level >= goal || price > Record().gem) continue;
    bot.OpenPage(BottomMenuManager::kSkillPage);
    bot.Tap(*bot.ShowRow(BottomMenuManager::kSkillPage, row - 1).upgradeBtn);
  }
  bot.ReturnToField();
}

bool IsOpen(int machine) {
  const bool early = Count(Record().unlocked_Theme) < Data().common.gacha_talisman_artifact_open_theme;
  return !(machine == gacha::kTalisman && early) && !gacha::Odds(machine).empty();
}

// The machine that is furthest behind its share.
int NextMachine() {
  // The array is indexed by machine number, so its order must match that of the machines and of
  // kDrawShares. With 100 guardian draws and 60 foot draws, 60 / 0.8 = 75 is less than 100 / 1, so
  // foot is next. On a tie the earlier machine stays.
  const Player& record = Record();
  const std::array draws{record.accumulatedGatchaGuardian, record.accumulatedGatchaFoot,
                         record.accumulatedGatchaArtifact, record.accumulatedGatchaTalisman};
  int next = gacha::kGuardian;
  for (int machine = 0; machine < gacha::kMachines; ++machine) {
    if (IsOpen(machine) && draws[machine] / kDrawShares[machine] < draws[next] / kDrawShares[next])
      next = machine;
  }
  return next;
}

bool HasFreeTenDraws(int machine) {
  // The gift counts for as long as the flag is still false.
  const bool gift = machine == gacha::kTalisman && !Record().otherData.talismanFreeGacha;
  return IsOpen(machine) && (gift || gacha::PaysWithTickets(machine, gacha::kTenDraws));
}

void Draw(Bot& bot, int machine, int button) {
  const GatchaManager& machines = *Hub().gachaManager;
  if (!machines.gachaPage->activeSelf()) bot.Tap(*Menu().gachaBtn);
  bot.Tap(*machines.contentsBoxs[machine]->buttons[button]->myBtn);
  if (button == GachaContentsBox::kAdButton) bot.game.WatchVideo();
  // The reward can be closed only after the lock is released, and an ad draw has its video to sit
  // through before that.
  bot.game.WaitUntil([] { return !Hub().backBtnLock; });
  bot.Tap(*machines.exitRewardBtn);
}

}  // namespace

void SpendDiamonds(Bot& bot) {
  if (bot.habits.pressing) BuySkills(bot);
  if (!bot.habits.equipment) return;
  for (int machine = 0; machine < gacha::kMachines; ++machine) {
    if (HasFreeTenDraws(machine)) Draw(bot, machine, GachaContentsBox::kTenButton);
    if (bot.habits.videos && machine != gacha::kTalisman && IsOpen(machine) &&
        Hub().gachaManager->IsAdDrawReady(machine)) {
      Draw(bot, machine, GachaContentsBox::kAdButton);
    }
  }
  // Each draw changes the counts, so the machine is chosen again every time. The loop ends as soon
  // as the machine that is due can't be paid for, even if another could be.
  while (gacha::CanPayDiamonds(NextMachine(), gacha::kTenDraws))
    Draw(bot, NextMachine(), GachaContentsBox::kTenButton);
}

}  // namespace gorvik::autoplay
