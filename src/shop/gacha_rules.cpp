/*
 * Works out what a draw costs, what it can give and what it leaves in the record. Guardian and
 * foot draws roll a tier, which the machine's level shifts to a row of its table. Artifact and
 * talisman draws choose evenly among the rows that pass the level check, and such a machine is
 * exhausted when no row does. Roll only chooses the prizes; Collect writes the pieces, the unlocks
 * and the draw count, and AdvanceLevel derives the level from that count.
 */
#include "shop/gacha_rules.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "ui/artifact_rules.h"

namespace gorvik::gacha {
namespace {

constexpr int kRateTotal = 10000;
constexpr int kFirstTalismanRow = 7;
constexpr int kTalismanRowsEnd = 13;
constexpr int kRetiredArtifactRow = 4;
constexpr int kTutorialPrizePosition = 3;

// Where a machine keeps its things in the record.
struct Holdings {
  // These are references into the live record, so a write through them changes the record itself.
  std::vector<int>& pieces;
  std::vector<int>& unlocked;
  int& draws;
};

// Artifacts and talismans share one set, so draws from either machine add to the same count.
Holdings HoldingsOf(int machine) {
  Player& p = Record();
  if (machine == kGuardian) return {p.count_Guardian, p.unlocked_Guardian, p.accumulatedGatchaGuardian};
  if (machine == kFoot) return {p.count_Foot, p.unlocked_Foot, p.accumulatedGatchaFoot};
  return {p.count_Artifact, p.unlocked_Artifact, p.accumulatedGatchaArtifact};
}

// Every machine but the guardian's gets the foot level, so this is meaningful for tiered machines
// only.
int& StoredLevel(int machine) {
  return machine == kGuardian ? Record().gachaLevelGuardian : Record().gachaLevelFoot;
}

int RowCount(int machine) {
  return machine == kGuardian ? Count(Data().guardian.listguardianRow) : Count(Data().foot.listfootRow);
}

int DrawsToLeave(int level) {
  return NearestRow(Data().gachalevel.listgachalevelRow, level).levelup_try_count;
}

int TierRow(int machine, int tier) {
  // Tiers that would pass the end of the table share its last row: with 20 rows at level 17, tier
  // 1 gives row 18 while tiers 2 and 3 both give row 19.
  return std::min(tier + Level(machine), RowCount(machine) - 1);
}

// The rate table begins with the top tier; whatever its rates leave over goes to the lowest.
int RollTier() {
  int ticket = Rng().Range(0, kRateTotal);
  int tier = kGachaTierCount - 1;
  for (const auto& row : Data().gacharate.listgacharateRow) {
    // With rates of 100 and 400 at the head of the table, tickets 0 to 99 give the top tier and
    // 100 to 499 the one below it.
    ticket -= row.rate;
    if (ticket < 0) return tier;
    --tier;
  }
  return 0;
}

std::vector<Chance> TierOdds(int machine) {
  std::vector<Chance> odds;
  int tier = kGachaTierCount - 1;
  for (const auto& rate : Data().gacharate.listgacharateRow) {
    const int row = TierRow(machine, tier--);
    // Tiers that share the last row follow one another, so a look at the latest entry is enough to
    // merge them. Shares of 2% and 3% then show as one line of 5%.
    if (odds.empty() || odds.back().row != row) odds.push_back({.row = row});
    odds.back().percent += 100.0 * rate.rate / kRateTotal;
  }
  return odds;
}

std::vector<Chance> EvenOdds(int machine) {
  const auto& artifacts = Data().artifact.listartifactRow;
  // Artifacts lie in rows 0 to 6 and talismans in rows 7 to 12. A shorter table ends the range
  // earlier.
  const int end = std::min(Count(artifacts), machine == kTalisman ? kTalismanRowsEnd : kFirstTalismanRow);
  std::vector<Chance> odds;
  for (int row = machine == kTalisman ? kFirstTalismanRow : 0; row < end; ++row) {
    if (row != kRetiredArtifactRow && ReturnLevelCheck(artifacts[row], Record().upgrade_Artifact[row]))
      odds.push_back({.row = row});
  }
  // The share depends on the finished list: four rows get 25% each. With an empty list the loop
  // does not run, so nothing is divided by 0.
  for (Chance& chance : odds) chance.percent = 100.0 / Count(odds);
  return odds;
}

bool CheckItemGrade(int machine, const std::vector<int>& unlocked, int order) {
  // A row of equal order already counts against the new one, so a tie is not a new best, while the
  // first row ever unlocked is.
  return std::ranges::none_of(unlocked, [&](int row) { return Equipment(machine, row).order >= order; });
}

void UnlockEquipItem(int machine, std::vector<int>& unlocked, int row) {
  if (Contains(unlocked, row)) return;
  unlocked.push_back(row);
  // Raises the artifact by one step on its first unlocking only, as a repeated prize has returned
  // above.
  if (!HasTiers(machine)) ++Record().upgrade_Artifact[row];
}

}  // namespace

std::string Name(int machine) {
  return std::array{"수호신", "압축기", "유물", "부적"}.at(machine);
}

int AtTheTopText(int machine) {
  return machine == kTalisman ? 2808001 : 2808002;
}

int ReturnGachaPrice(int machine, int count) {
  const Commons& c = Data().common;
  const std::array<std::array<int, 3>, kMachines> prices{{
      {c.gacha_price_guardian_1, c.gacha_price_guardian_11, c.gacha_price_guardian_55},
      {c.gacha_price_foot_1, c.gacha_price_foot_11, c.gacha_price_foot_55},
      {c.gacha_price_artifact_1, c.gacha_price_artifact_11, c.gacha_price_artifact_55},
      {0, c.gacha_price_talisman_artifact_10, c.gacha_price_talisman_artifact_50},
  }};
  // Any count other than the two bundles takes the single price, which is 0 for talismans. An
  // unknown machine throws.
  return prices.at(machine)[count == kFiftyDraws ? 2 : count == kTenDraws ? 1 : 0];
}

int Tickets(int machine) {
  const Player& player = Record();
  // Talismans have no tickets, so the 0 sends their draws to diamonds.
  return std::array{player.ticketGuardian, player.ticketFoot, player.ticketArtifact, 0}.at(machine);
}

bool PaysWithTickets(int machine, int count) {
  return Tickets(machine) >= count;
}

bool CanPayDiamonds(int machine, int count) {
  return Hub().ReturnPlayerMoneyCheck(ReturnGachaPrice(machine, count), true);
}

bool CanPay(int machine, int count) {
  return PaysWithTickets(machine, count) || CanPayDiamonds(machine, count);
}

bool CanDraw(int machine, int count) {
  return CanPay(machine, count) && !IsExhausted(machine);
}

void PayTickets(int machine, int count) {
  if (machine == kGuardian) Hub().RemovePlayerTicketG(count);
  if (machine == kFoot) Hub().RemovePlayerTicketP(count);
  if (machine == kArtifact) Hub().RemovePlayerTicketA(count);
}

std::string TicketPicture(int machine) {
  // There is no entry for talismans and `at` would throw, so ask PaysWithTickets first.
  return std::array{"ticket_guardian", "ticket_foot", "ticket_artifact"}.at(machine);
}

int Level(int machine) {
  return StoredLevel(machine);
}

int TopLevel(int machine) {
  return TopGachaLevel(RowCount(machine));
}

LevelProgress AdvanceLevel(int machine) {
  // A reference, so the loop below raises the level in the record itself.
  int& level = StoredLevel(machine);
  int rest = HoldingsOf(machine).draws;
  // The count covers all draws ever made, so the levels already passed are taken off first. With
  // steps of 10, 20 and 30, level 1 and 35 draws, 25 remain; they pay the 20 for level 2 and leave
  // 5 of 30. The floor of 0 covers a stored level higher than the draws would pay for.
  for (int passed = 0; passed < level; ++passed) rest = std::max(0, rest - DrawsToLeave(passed));
  while (level < TopLevel(machine) && rest >= DrawsToLeave(level)) rest -= DrawsToLeave(level++);
  return {level, TopLevel(machine), level < TopLevel(machine) ? rest : 0, DrawsToLeave(level)};
}

const EquipmentRow& Equipment(int machine, int row) {
  if (machine == kGuardian) return Data().guardian.listguardianRow.at(row);
  return Data().foot.listfootRow.at(row);
}

std::string PrizePicture(int machine, int row) {
  if (!HasTiers(machine)) return Data().artifact.listartifactRow.at(row).img_name;
  return (machine == kGuardian ? "icon_" : "") + Equipment(machine, row).img_name;
}

std::vector<Chance> Odds(int machine) {
  return HasTiers(machine) ? TierOdds(machine) : EvenOdds(machine);
}

bool IsExhausted(int machine) {
  // Tiered machines have odds as long as the rate table has rows, so in practice this concerns
  // artifacts and talismans.
  return Odds(machine).empty();
}

std::vector<Prize> Roll(int machine, int count) {
  // Taken once for the whole batch, so each prize of an untiered machine comes from the same list.
  // That list must not be empty, or there is no row to pick.
  const std::vector<Chance> odds = Odds(machine);
  std::vector<Prize> prizes(count);
  for (Prize& prize : prizes) {
    if (HasTiers(machine)) prize.tier = RollTier();
    prize.row = HasTiers(machine) ? TierRow(machine, prize.tier) : odds.at(Rng().Range(0, Count(odds))).row;
  }
  return prizes;
}

std::vector<Prize> tutorialGetSet(int count) {
  std::vector<Prize> prizes(count);
  // Position 3 is the fourth prize. The others keep their default values, and a draw of three or
  // fewer has no special prize.
  if (count > kTutorialPrizePosition) prizes[kTutorialPrizePosition] = {.row = 1, .tier = 1};
  return prizes;
}

void Collect(int machine, std::vector<Prize>& prizes) {
  const Holdings holdings = HoldingsOf(machine);
  for (Prize& prize : prizes) {
    // Judged before the unlock below, after which the row would be compared with itself. As each
    // prize is unlocked in turn, a second copy in the same batch is not marked.
    prize.isBest =
        HasTiers(machine) && CheckItemGrade(machine, holdings.unlocked, Equipment(machine, prize.row).order);
    // Added as a double, since an int at its maximum would overflow; the draw count below is
    // treated alike.
    holdings.pieces.at(prize.row) = ToInt(holdings.pieces.at(prize.row) + 1.0);
    UnlockEquipItem(machine, holdings.unlocked, prize.row);
  }
  holdings.draws = ToInt(static_cast<double>(holdings.draws) + Count(prizes));
}

std::string ReturnColor(int color) {
  constexpr std::array kNames{"gray", "green", "blue", "purple", "red", "gold", "hologram"};
  // Colors count from 1, so 1 is gray and 7 is hologram. A number outside that range gives red.
  return color >= 1 && color <= std::ssize(kNames) ? kNames[color - 1] : "red";
}

std::string RevealTrigger(int grandeur, int color) {
  // Grandeur 2 with color 3 gives "Grade_2_blue"; at grandeur 0 the color plays no part.
  return grandeur == 0 ? "show" : Format("Grade_{0}_{1}", grandeur, ReturnColor(color));
}

}  // namespace gorvik::gacha
