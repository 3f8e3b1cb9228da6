/*
 * Runs the guide missions one after another, from drawing the panel to paying the reward. Progress
 * calls write to the save record and end in SetComment, which measures the current mission, lights
 * the panel when it is complete and rewrites its texts. The lit state decides what a tap does:
 * claim the reward, or point at a control that helps. A claim pays, clears the counters and
 * advances the record before the next mission is drawn or handed to the tutorial.
 */
#include "progression/mission_manager.h"

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "data/quenlog.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/daily_quest_manager.h"
#include "progression/mission_goals.h"
#include "services/firebase_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kMissionTitleText = 279001;

bool ChainIsFinished() {
  return Record().missionClearCount >= Count(Data().mission.listmissionRow);
}

void PointAt(MissionHint hint) {
  GameManager& hub = Hub();
  const BottomMenuManager& menu = *hub.bottomMenuManager;
  const auto pointAtTab = [&](int page) { hub.SetGuidePoint(menu.bottomMenuButtons[page]->myBtn->node()); };
  switch (hint) {
    case MissionHint::None: return;
    case MissionHint::TrashTab: return pointAtTab(BottomMenuManager::kTrashPage);
    case MissionHint::BinTab: return pointAtTab(BottomMenuManager::kBinPage);
    case MissionHint::SkillTab: return pointAtTab(BottomMenuManager::kSkillPage);
    case MissionHint::GachaButton: return hub.SetGuidePoint(menu.gachaBtn->node());
    case MissionHint::PressButton: return hub.SetGuidePoint(menu.skillBtn->node());
    case MissionHint::SellButton: return hub.SetGuidePoint(menu.sellingBtn->node());
  }
}

void FinishClaim() {
  Hub().dailyQuestManager->UpdateAllQuest();
  Hub().tutorialManager->UnSetQuestFinger();
}

}  // namespace

// While the tutorial is unfinished the panel is left alone, since the tutorial decides when it
// appears.
void MissionManager::Start() {
  if (Record().tutorialClearCheck) SetComment(Record().nowMission);
}

// An order without a table row counts as not complete.
bool MissionManager::MissionCheck(int order) const {
  const Missions::Mission* mission = Data().mission.ReturnMissionFromOrder(order);
  return mission && MeasureMission(*mission).complete;
}

void MissionManager::SetComment(int order) {
  if (ChainIsFinished()) return ShowPanel(false);
  // This can light the panel but never turns it off. If a hit of 500 completes a damage mission, a
  // later hit of 300 leaves it claimable. The test uses the record's current mission, whichever
  // order is being drawn.
  if (clearCheatSign_ || MissionCheck(Record().nowMission)) SetLit(true);

  const Missions::Mission* mission = Data().mission.ReturnMissionFromOrder(order);
  // The lit state goes along so that a claimable weight mission reads 100%.
  const MissionProgress progress = mission ? MeasureMission(*mission, lit_) : MissionProgress();
  if (!mission || progress.row == MissionProgress::Row::MissingObject) {
    Quenlog::Log(Format("Error!the tables lack mission {0} or what it asks for", order));
    return ShowPanel(false);
  }
  // A type that cannot be measured leaves the texts and visibility as they were.
  if (progress.row == MissionProgress::Row::UnknownType) return;

  const auto& [first, second, third, fourth] = progress.arguments;
  comment->SetText(Tr(mission->mission_description, first, second, third, fourth) + progress.suffix);
  reward->SetText(ToText(mission->reward_dia));
  questNum->SetText(Tr(kMissionTitleText, mission->id));
  ShowPanel(true);
  // A lit panel already holds its claim listener from SetLit, which this must not replace.
  if (!lit_) myBtn->onClick.SetListener([hint = progress.hint] { PointAt(hint); });
}

void MissionManager::ShowPanel(bool shown) const {
  myBtn->node().parent()->SetActive(shown);
}

void MissionManager::SetLit(bool lit) {
  lit_ = lit;
  notice->SetActive(lit);
  lightAnim->SetActive(lit);
  rewardPanel->SetPicture(lit ? panelClear : panelDefalut);
  // SetComment lights an already lit panel again on each redraw, so the old listener has to go
  // first; otherwise claims would pile up and one tap would pay several times.
  myBtn->onClick.RemoveAllListeners();
  // The tutorial flag is read at the tap, not when the panel lights up.
  if (lit) myBtn->onClick.AddListener([this] { Hub().onTutorial ? TutorialClear() : Claim(); });
}

// The next mission may already be complete, in which case SetComment lights the panel again at
// once.
void MissionManager::Claim() {
  PayAndMoveOn();
  if (ChainIsFinished()) questNum->SetText("끗");
  SetComment(Record().nowMission);
  FinishClaim();
}

void MissionManager::TutorialClear() {
  PayAndMoveOn();
  ShowPanel(false);
  Hub().tutorialManager->MissionCheck(Record().nowMission);
  FinishClaim();
}

// The reward and the log entry need the order of the mission being claimed, so the record advances
// last. Switching the light off also removes the claim listener. An order without a table row pays
// nothing, yet the chain still moves on.
void MissionManager::PayAndMoveOn() {
  Player& record = Record();
  ResetCheckData();
  Hub().PopSound(clip::kClick);
  if (const Missions::Mission* mission = Data().mission.ReturnMissionFromOrder(record.nowMission)) {
    Hub().gemEffect->OnEffect(mission->reward_dia, rewardIcon->node());
  }
  SetLit(false);
  FirebaseManager::EventLog("dia_get", "id", "가이드퀘스트");
  FirebaseManager::EventLog("new_user", "id", Format("가이드미션_{0}", record.nowMission));
  ++record.nowMission;
  ++record.missionClearCount;
}

// Progress starts from zero for each mission, while lasting totals such as unlocks and draws are
// kept. The developer's sign must be cleared too, or the next mission would light up immediately.
void MissionManager::ResetCheckData() {
  Player& record = Record();
  record.checkCount = record.criticalCount = record.tutorialCnt = 0;
  record.damageCheck = record.sellPriceCheck = record.checkWeight = record.accumulatedWeightCheck = 0;
  clearCheatSign_ = false;
}

void MissionManager::AddTutorialCount(int cnt) {
  // Added as doubles, so the sum itself cannot overflow an int.
  Record().tutorialCnt = ToInt(static_cast<double>(Record().tutorialCnt) + cnt);
  SetComment(Record().nowMission);
}

void MissionManager::AddSkillCount(int cnt) {
  Record().checkCount = ToInt(static_cast<double>(Record().checkCount) + cnt);
  SetComment(Record().nowMission);
}

// Replaces the earlier figure instead of adding to it, so a damage mission asks for one sufficient
// value, not a running total.
void MissionManager::SetDamage(double damage) {
  Record().damageCheck = damage;
  SetComment(Record().nowMission);
}

void MissionManager::SetSellPrice(double price) {
  Record().sellPriceCheck = price;
  SetComment(Record().nowMission);
}

void MissionManager::QuestClear() {
  clearCheatSign_ = true;
  SetComment(Record().nowMission);
}

}  // namespace gorvik
