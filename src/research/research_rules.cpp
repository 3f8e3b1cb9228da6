#include "research/research_rules.h"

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

std::vector<int> Predecessors(int researchId) {
  const Techtrees& tree = Data().techtree;
  const int line = tree.ReturnIndexToResearch(researchId);
  std::vector<int> ids;
  for (int slot = 0; line > 0 && slot < Techtrees::Techtree::kSlotCount; ++slot) {
    if (tree.listtechtreeRow[line].ReturnResearchToJoint(slot) != researchId) continue;
    for (const int joint : tree.listtechtreeRow[line].ReturnJointToCount(slot)) {
      const int above = tree.listtechtreeRow[line - 1].ReturnResearchToJoint(joint - 1);
      if (above > 0) ids.push_back(above);
    }
  }
  return ids;
}

bool IsOpen(const Research& row) {
  return std::ranges::all_of(Predecessors(row.id),
                             [](int id) { return IsMaximum(Data().research.ReturnToId(id)); });
}

bool CanPay(const Research& row) {
  if (row.price_type == goods::kJunk) return Record().junk >= row.ReturnPrice();
  return row.price_type == goods::kGum && Hub().ReturnPlayerBoneCheck(row.ReturnPrice());
}

bool CanStart(const Research& row) {
  return Record().otherData.NowResearch <= 0 && !IsMaximum(row) && IsOpen(row) && CanPay(row);
}

double Duration(const Research& row) {
  return row.Returntimer() / Hub().ReturnBonusUpgradeTimer();
}

std::string ValueNumber(const Research& row, bool nextLevel) {
  const double value = row.ReturnValue(nextLevel);
  return CountsHundredthsOfSeconds(row) ? ToShortText(value * 0.01, 1) : Currency::ToCurrencyString(value);
}

std::string ValueText(const Research& row, bool nextLevel) {
  return "+" + ValueNumber(row, nextLevel) + Tr(row.symbol);
}

std::string LevelText(const Research& row) {
  return Format(row.max_level == kEndlessLevels ? "({0})" : "({0}/{1})", Level(row), row.max_level);
}

}  // namespace gorvik::research
