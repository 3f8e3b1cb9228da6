/*
 * Fits a record's lists to the tables and takes over values from the preferences, next to small
 * lookups on the same record. DataBalancer needs the tables filled, since their row counts set the
 * list lengths. It takes over first and resizes afterwards: two of the take-over functions run
 * only while their list is empty, and a resize before them would fill it with zeros and shut them
 * out.
 */
#include "data/other_data.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

constexpr int kGachaKinds = 3;

// Early versions kept some of the record in the preferences. The functions below take it over.
Preferences& Legacy() {
  return Platform::current().preferences;
}

void TakeOverFreeDraws(std::vector<int>& draws) {
  // The kNone fallback tells a missing key from a stored 0, which is a valid count and is taken
  // over.
  if (!draws.empty() || Legacy().GetInt("FreeGacha_0", kNone) < 0) return;
  for (int kind = 0; kind < kGachaKinds; ++kind)
    draws.push_back(Legacy().GetInt("FreeGacha_" + ToText(kind)));
}

void TakeOverQuestRewards(std::vector<int>& claimed, int questCount) {
  if (!claimed.empty()) return;
  // The old keys were numbered from 2.
  for (int row = 0; row < questCount; ++row)
    claimed.push_back(Legacy().GetInt("GetDailyMissionReward_" + ToText(row + 2)));
}

void TakeOverResearchSigns(std::vector<int>& ids, std::vector<int>& signs) {
  // Sign and id are paired by position, so both lists must have one length before new pairs are
  // added.
  signs.resize(ids.size());
  const auto& rows = Data().research.listresearchRow;
  // The start is fixed before ids grows: with 3 ids held and 5 rows, rows 3 and 4 are looked at.
  for (size_t row = ids.size(); row < rows.size(); ++row) {
    if (Contains(ids, rows[row].id)) continue;
    ids.push_back(rows[row].id);
    signs.push_back(Legacy().GetInt("CompleateTechSign_" + ToText(rows[row].id)));
  }
}

void MoveIn(const std::string& key, int& member) {
  if (Legacy().GetInt(key) == 0) return;
  member = Legacy().GetInt(key);
  // Clearing the key makes the move happen once; otherwise the next run would overwrite newer
  // progress with the old value.
  Legacy().SetInt(key, 0);
}

void MoveIn(const std::string& key, std::string& member) {
  if (Legacy().GetString(key).empty()) return;
  member = Legacy().GetString(key);
  Legacy().SetString(key, "");
}

// The mail box kept its marks in one text, "[1 date][2 date]…".
void TakeOverTakenMail(std::vector<std::string>& marks) {
  const std::string legacy = Legacy().GetString("TakenMail");
  // Each mark keeps its brackets, so "[1 a][2 b]" yields "[1 a]" and "[2 b]"; an unclosed bracket
  // ends the search.
  for (size_t start = legacy.find('['); start != std::string::npos; start = legacy.find('[', start + 1)) {
    const size_t end = legacy.find(']', start);
    if (end == std::string::npos) break;
    marks.push_back(legacy.substr(start, end + 1 - start));
  }
  // The preference text is not cleared, so every run appends the same marks again. Sorting brings
  // equal ones together, which unique needs to drop them.
  std::ranges::sort(marks);
  marks.erase(std::ranges::unique(marks).begin(), marks.end());
}

}  // namespace

double OtherData::ReturnClusterCargoBoost() const {
  switch (playerBuff_ClusterCargo) {
    case 1: return 5;
    case 2: return 25;
    case 3: return 125;
    default: return 1;
  }
}

void OtherData::SetCompleateTechSign(int researchId, int value) {
  // The shorter length bounds the loop, so lists of unequal length are not overrun. An unknown id
  // changes nothing.
  for (size_t i = 0; i < std::min(compleaterTechSignIndex.size(), compleaterTechSignValue.size()); ++i) {
    if (compleaterTechSignIndex[i] == researchId) compleaterTechSignValue[i] = value;
  }
}

int OtherData::GetCompleateTechSign(int researchId) const {
  return EntryOrZero(compleaterTechSignValue,
                     FindIndex(compleaterTechSignIndex, std::identity(), researchId));
}

bool OtherData::ReturnWeeklyCheck(int id) const {
  return id >= 0 && id < Count(weeklyCheck) && weeklyCheck[id];
}

void OtherData::DataBalancer() {
  const Tables& tables = Data();
  TakeOverFreeDraws(FreeGacha);
  TakeOverQuestRewards(GetDailyMissionReward, Count(tables.dailyMission.listdaliymissionRow));
  TakeOverResearchSigns(compleaterTechSignIndex, compleaterTechSignValue);
  MoveIn("NowResearch", NowResearch);
  MoveIn("NowUsedUpgradeCheck", NowUsedUpgradeCheck);
  MoveIn("useUpgradeTime", useUpgradeTime);
  if (Legacy().GetInt("TalismanFreeGacha") == 1) talismanFreeGacha = true;
  TakeOverTakenMail(TakenMail);

  // resize keeps the entries in front: when a table grows from 4 to 6 rows, 4 values stay and 2
  // zeros follow; when it shrinks, the last ones are lost.
  weightClearReward.resize(tables.record.listrecordRow.size());
  buildingClearReward.resize(tables.building.listbuildingRow.size());
  clusterTimer.resize(tables.building.listbuildingRow.size());
  buyCount.resize(tables.shop.listshopRow.size());
  weeklyCheck.resize(tables.shop3.listshop3Row.size());
  buffStartTimeKey.resize(tables.ads.listadsRow.size());
  RVCount.resize(tables.ads.listadsRow.size());
  GetDailyMissionReward.resize(tables.dailyMission.listdaliymissionRow.size());
  FreeGacha.resize(kGachaKinds);
  onTimer.resize(kGachaKinds);
  timers.resize(kGachaKinds);

  // In an event shop of another size the marks would belong to other goods.
  const size_t slots = tables.eventsShop.listeventshopRow.size();
  if (eventBuyCheck.size() != slots) eventBuyCheck.assign(slots, false);
}

void OtherData::KeepPushGiftsOf(const OtherData& replaced) {
  pushGifts = replaced.pushGifts;
  // The ids must move with the gifts, or a message handed over again could add its gift twice.
  pushMessageIds = replaced.pushMessageIds;
}

}  // namespace gorvik
