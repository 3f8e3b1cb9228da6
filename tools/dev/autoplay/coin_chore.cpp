/*
 * Spends coins in a fixed order: levels of press skills, leftovers from earlier themes and bins,
 * and last the plan for the theme and bin in use. The early purchases are capped at a few seconds
 * of income, so they take little from the plan. Each step reads the record again, because the ones
 * before it have changed the money and levels. The buying itself runs through BuyLevels and
 * Unlock, which open the page and find the row.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "dev/autoplay/shopping_plan.h"
#include "engine/ui.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

// In seconds of income: the most that a level of a press skill may cost, and the most that it may cost to
// finish a kind or a bin that is no longer in use, for the collection book.
constexpr double kSkillLevelWorth = 10;
constexpr double kLeftoverWorth = 3;
constexpr int kPaidInCoins = 6001;

double PriceOfLevels(double initialPrice, int multiplier, int from, int to) {
  // Counts from the current level up to but not including the last: from 3 to 6 it adds the steps
  // at levels 3, 4 and 5. At or above the goal the price is 0.
  double price = 0;
  for (int level = from; level < to; ++level)
    price += Hub().ReturnUpgradeData(initialPrice, multiplier, level, to);
  return price;
}

// The level must be a reference into the record. Raise reads it while the button is held, and with
// a copy it would never see the number rise.
void BuyLevels(Bot& bot, int page, int themeId, int row, const int& level, int goal) {
  if (level >= goal) return;
  bot.OpenPage(page, themeId);
  bot.Raise(
      *bot.ShowRow(page, row).upgradeBtn, [&level] { return level; }, goal);
  // One beat on the field after each purchase, so that a long round of shopping does not leave the
  // bin untended.
  TendField(bot, false);
}

void Unlock(Bot& bot, int page, int themeId, int row, double price) {
  // The plan was made before the first purchase, so the money may have run short by now. The item
  // is then left for a later round.
  if (price > Record().money) return;
  bot.OpenPage(page, themeId);
  bot.Tap(*bot.ShowRow(page, row).unlockBtn);
}

void BuyKindLevels(Bot& bot, const Themes::Theme& theme, int place, int goal) {
  const int index = Data().trash.ReturnThisIndex(theme.using_trash[place]);
  // A kind that could not be unlocked just before is skipped here, since it has no levels to buy
  // yet.
  if (!Contains(Record().unlocked_Trash, index)) return;
  BuyLevels(bot, BottomMenuManager::kTrashPage, theme.theme_id, place, Record().upgrade_Trash[index], goal);
}

void BuyBinLevels(Bot& bot, int binId, int goal) {
  const Themes& themes = Data().theme;
  // The index within the theme is taken as counting from 1, while rows count from 0, so the first
  // bin of a theme is row 0.
  BuyLevels(bot, BottomMenuManager::kBinPage, themes.ReturnIdToBinID(binId),
            themes.ReturnIndexToBinID(binId) - 1, Record().upgrade_Bin[Data().bin.ReturnIndex(binId)], goal);
}

void BuyAsPlanned(Bot& bot) {
  // A snapshot from before the shopping, which stays as it was while the record changes. What the
  // plan has beyond it is still to be unlocked: with 2 vehicles held and 4 planned, rows 2 and 3
  // are bought.
  const Holdings had = Holdings::FromRecord();
  const Holdings plan = PlanShopping(bot.habits);
  const Themes::Theme& theme = ThemeInUse();
  for (int row = had.vehicles; row < plan.vehicles; ++row) {
    Unlock(bot, BottomMenuManager::kVehiclePage, 0, row,
           Data().vehicle.listvehicleRow[row].vehicle_open_price);
  }
  for (int place = 0; place < Count(plan.kindLevels); ++place) {
    // A new kind has to be opened before its levels are bought. With 3 kinds held and 5 planned,
    // that concerns places 3 and 4.
    if (place >= Count(had.kindLevels)) {
      Unlock(bot, BottomMenuManager::kTrashPage, theme.theme_id, place,
             Data().trash.ReturnToID(theme.using_trash[place])->trash_open_price);
    }
    BuyKindLevels(bot, theme, place, plan.kindLevels[place]);
  }
  BuyBinLevels(bot, Record().nowUsedBin, plan.binLevel);
}

void BuySkills(Bot& bot, double worth) {
  const auto& skills = Data().skill.listskillRow;
  // The first row of the table is left out, and the page counts without it: table row 3 is row 2
  // on the page.
  for (int row = 1; row < Count(skills); ++row) {
    const Skills::Skill& skill = skills[row];
    if (skill.upgrade_currency != kPaidInCoins || !Contains(Record().unlocked_Skill, skill.id)) continue;
    const int& level = Record().upgrade_Skill[row];
    const double price = PriceOfLevels(skill.initial_price, skill.multiplier_price, level, level + 1);
    // At an income of 50 a second the cap is 500, so a level for 600 is refused however much money
    // there is. Each skill gains at most one level a round.
    if (level >= skill.max_level || price > std::min(worth, Record().money)) continue;
    BuyLevels(bot, BottomMenuManager::kSkillPage, 0, row - 1, level, level + 1);
  }
}

void FinishOldKinds(Bot& bot, double worth) {
  for (const Themes::Theme& theme : Data().theme.listthemeRow) {
    // Ends at the theme in use, so only themes before it in the table are finished. The addresses
    // are compared, which needs ThemeInUse to refer to this same table.
    if (&theme == &ThemeInUse()) return;
    for (int place = 0; place < Count(theme.using_trash); ++place) {
      const Trashs::Trash& kind = *Data().trash.ReturnToID(theme.using_trash[place]);
      const int index = Data().trash.ReturnThisIndex(kind.id);
      const bool isOpen = Contains(Record().unlocked_Trash, index);
      // The price of the whole kind, opening included, so that none is begun that cannot be
      // finished: 200 to open and 300 for levels are refused under a cap of 400.
      const double price = (isOpen ? 0 : kind.trash_open_price) +
                           PriceOfLevels(kind.w_initial_price, kind.w_multiplier_price,
                                         Record().upgrade_Trash[index], kind.w_max_level);
      // Leaves the remaining kinds of this theme, but the next theme is still looked at.
      if (price > std::min(worth, Record().money)) break;
      if (!isOpen) Unlock(bot, BottomMenuManager::kTrashPage, theme.theme_id, place, kind.trash_open_price);
      BuyKindLevels(bot, theme, place, kind.w_max_level);
    }
  }
}

void FinishOldBins(Bot& bot, double worth) {
  for (int index = 0; index < Data().bin.ReturnIndex(Record().nowUsedBin); ++index) {
    const Bins::Bin& bin = Data().bin.listbinRow[index];
    const double price = PriceOfLevels(bin.u_initial_price, bin.u_multiplier_price,
                                       Record().upgrade_Bin[index], bin.u_max_level);
    // A bin that is too dear is passed over and the next is tried. A finished one costs 0 and gets
    // through, but BuyLevels then returns before it opens a page.
    if (price <= std::min(worth, Record().money)) BuyBinLevels(bot, bin.id, bin.u_max_level);
  }
}

}  // namespace

void SpendCoins(Bot& bot) {
  // Worked out once, before any purchase, so all the caps below rest on the same income.
  const double income = Outlook(Holdings::FromRecord(), bot.habits).coinsPerSecond;
  if (bot.habits.pressing) BuySkills(bot, income * kSkillLevelWorth);
  FinishOldKinds(bot, income * kLeftoverWorth);
  if (bot.habits.binUpgrades) FinishOldBins(bot, income * kLeftoverWorth);
  BuyAsPlanned(bot);
}

bool CanAffordAnything(const Bot& bot) {
  return std::ranges::any_of(PurchasesFrom(Holdings::FromRecord(), bot.habits),
                             [](const Purchase& purchase) { return purchase.price <= Record().money; });
}

}  // namespace gorvik::autoplay
