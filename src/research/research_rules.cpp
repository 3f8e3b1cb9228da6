/*
 * Works out the level, lock, affordability, duration and texts of a research from the data tables
 * and the player's record, and changes neither. ReturnToLine turns the table's joints into pairs
 * of slots, and ReturnUnlockedIcon follows them to the researches above. CanStart combines that
 * lock with the level, the price and the running research.
 */
#include "research/research_rules.h"

#include <algorithm>
#include <cmath>

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "ui/menu_support.h"

namespace gorvik::research {
namespace {

constexpr int kEndlessLevels = 9999;

bool CountsHundredthsOfSeconds(const Research& row) {
  const auto type = static_cast<ResearchType>(row.research_type);
  return type == ResearchType::kDiscountTouch || type == ResearchType::kChallengeModeTime;
}

}  // namespace

int Level(const Research& row) {
  return EntryOrZero(Record().upgrade_Techtree, row.ReturnThisIndex());
}

bool IsMaximum(const Research& row) {
  return Level(row) >= row.max_level;
}

// The table counts joint entries from 1: entry 3 leading into slot 1 gives {2, 1}. A joint is kept
// only if both its slots hold a research. The row must have another below it, or at() throws.
std::vector<Joint> ReturnToLine(int row) {
  const Techtrees::Techtree& above = Data().techtree.listtechtreeRow.at(row);
  const Techtrees::Techtree& below = Data().techtree.listtechtreeRow.at(row + 1);
  std::vector<Joint> joints;
  for (int to = 0; to < Techtrees::Techtree::kSlotCount; ++to) {
    if (below.ReturnResearchToJoint(to) <= 0) continue;
    for (const int entry : below.ReturnJointToCount(to)) {
      if (above.ReturnResearchToJoint(entry - 1) > 0) joints.push_back({entry - 1, to});
    }
  }
  return joints;
}

bool ReturnUnlockedIcon(const Research& row) {
  const auto& tree = Data().techtree.listtechtreeRow;
  const int line = Data().techtree.ReturnIndexToResearch(row.id);
  // The first row has nothing above it and is open. Further down, joints into other slots pass the
  // test, so a research without joints of its own is open too.
  return line <= 0 || std::ranges::all_of(ReturnToLine(line - 1), [&](const Joint& joint) {
           return tree[line].ReturnResearchToJoint(joint.to) != row.id ||
                  IsMaximum(Data().research.ReturnToId(tree[line - 1].ReturnResearchToJoint(joint.from)));
         });
}

// A price of 10.2 metal needs 11. A price type other than the two here cannot be paid.
bool CanPay(const Research& row) {
  // Metal comes in fractions, but a research takes its price rounded up.
  if (row.price_type == goods::kJunk) return Record().junk >= std::ceil(row.ReturnPrice());
  return row.price_type == goods::kGum && Hub().ReturnPlayerBoneCheck(row.ReturnPrice());
}

bool CanStart(const Research& row) {
  return Record().otherData.NowResearch <= 0 && !IsMaximum(row) && ReturnUnlockedIcon(row) && CanPay(row);
}

// A bonus of 2 turns 600 seconds into 300.
double Duration(const Research& row) {
  return row.Returntimer() / Hub().ReturnBonusUpgradeTimer();
}

std::string ValueNumber(const Research& row, bool nextLevel) {
  const double value = row.ReturnValue(nextLevel);
  // A stored 250 becomes 2.5 for the types counted in hundredths.
  return CountsHundredthsOfSeconds(row) ? ToShortText(value * 0.01, 1) : Currency::ToCurrencyString(value);
}

std::string ValueText(const Research& row, bool nextLevel) {
  return "+" + ValueNumber(row, nextLevel) + Tr(row.symbol);
}

std::string LevelText(const Research& row) {
  return Format(row.max_level == kEndlessLevels ? "({0})" : "({0}/{1})", Level(row), row.max_level);
}

}  // namespace gorvik::research
