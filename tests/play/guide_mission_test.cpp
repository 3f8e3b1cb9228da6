/*
 * Checks the guide missions at two levels. One test hands player records straight to
 * MeasureMission, with EveryType pairing each mission type with a function that brings the record
 * to a given amount. The panel tests rewrite rows of the mission table through SetMission, then
 * tap the panel and watch the notice, the gems and the current mission. The last test lays out the
 * mission texts in each listed language and measures how far their ink reaches towards the prize.
 * The game must be started first, as tables, translations and record all come from it.
 */
#include "core/game_manager.h"
#include "data/currency.h"
#include "data/tables/row_search.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/play_test.h"
#include "progression/mission_goals.h"
#include "progression/mission_manager.h"

namespace gorvik {
namespace {

constexpr const char* kPanel = "MissionManager.myBtn";
// SetMission gives this text to every row it writes. Two numbers fill it, as in the 2 and 2
// checked below.
constexpr int kPressesText = 2100061;

class GuideMissionTest : public PlayTest {
 protected:
  static MissionManager& Missions() { return *Hub().missionManager; }

  // Overwrites row id - 1 in place, and at() throws if the table is shorter than that. The closing
  // 7 is the prize in gems. The panel is refreshed for the mission the record is on, not for id,
  // so a later row can be prepared without showing it.
  static void SetMission(int id, int type, double goal, int objectId = kNone) {
    Data().mission.listmissionRow.at(id - 1) = {id, type, kPressesText, goal, objectId, 7};
    Missions().SetComment(Record().nowMission);
  }

  bool IsLit() const { return IsVisible("MissionManager.notice"); }
};

// A mission, and how to bring the record to `amount` of what it asks for. 3 falls short and 4 is enough.
struct Case {
  int type;
  // May be a fraction: type 71 asks for 4.5 and shows 4.5 in its text, yet is expected to be
  // complete at 4.
  double goal;
  // The item the mission is about, such as 1004, but the number of kinds wanted in types 14, 15,
  // 16 and 23.
  int objectId;
  // Called with 3 and then with 4 on the same record, so a second call must not add to the first.
  std::function<void(Player&, int amount)> reach;
  // Entries a row leaves out are empty strings and are compared as well, so a surplus argument
  // fails the test.
  std::array<std::string, 4> argumentsAtThree;
  MissionHint hint = MissionHint::None;
};

template <class Number>
auto Sets(Number Player::*counter) {
  return [counter](Player& record, int amount) { record.*counter = amount; };
}

// Levels are stored one lower than missions count them: amount 3 writes 2. The row must already
// exist.
auto SetsLevel(std::vector<int> Player::*levels, int row) {
  return [=](Player& record, int amount) { (record.*levels).at(row) = amount - 1; };
}

// Replaces the list by two stored levels that add up to amount: 3 gives 1 and 2. Types 17 and 24
// measure this sum of stored levels, so no offset applies to it.
auto SpreadsOver(std::vector<int> Player::*levels) {
  return [=](Player& record, int amount) { record.*levels = {1, amount - 1}; };
}

// Rows 0 to amount - 1.
auto Unlocks(std::vector<int> Player::*rows) {
  // Amount 4 is the first to include row 3, which holds items 1004, 2004 and 7004, so missions for
  // one of these complete exactly there.
  return [=](Player& record, int amount) {
    (record.*rows).clear();
    for (int row = 0; row < amount; ++row) (record.*rows).push_back(row);
  };
}

std::vector<Case> EveryType() {
  using enum MissionHint;
  const std::string trash = Tr(Data().trash.ReturnToID(1004)->trash_name);
  const std::string bin = Tr(Data().bin.ReturnToId(2004)->bin_name);
  const std::string vehicle = Tr(Data().vehicle.ReturnToID(7004)->vehicle_name);
  // A stored 9 is level 10, the goal of types 14 and 15. The extra entry at 8 is one level short
  // and must not count, so four entries still measure 3.
  const auto kindsAtTen = [](Player& record, int amount) {
    record.upgrade_Trash.assign(amount, 9);
    record.upgrade_Trash.push_back(8);
  };
  // Changes the size by the gap between amount and the current unlock count: a count of 1 and
  // amount 3 would add two entries.
  const auto boughtKinds = [](Player& record, int amount) {
    record.unlocked_Trash.resize(record.unlocked_Trash.size() + amount - Data().trash.ReturnUnlockCount());
  };
  // Amount 3 is one draw of each sort, 1 + 1 + 1, so type 54 has to add all three counters.
  const auto allDraws = [](Player& record, int amount) {
    record.accumulatedGatchaFoot = record.accumulatedGatchaGuardian = 1;
    record.accumulatedGatchaArtifact = amount - 2;
  };
  // Amount 3 leaves the first bin one level under its maximum, and 4 puts it there.
  const auto binToTop = [](Player& record, int amount) {
    record.upgrade_Bin[0] = Data().bin.listbinRow[0].u_max_level + amount - 4;
  };
  // Amount 3 gives 0 and amount 4 gives 1, the goal of both types that use it.
  const auto tutorialAction = [](Player& record, int amount) { record.tutorialCnt = amount - 3; };
  // Where progress is shown as a count, the arguments end in the amount reached and the goal: "3",
  // "4" is three of four.
  return {
      {11, 4, 1004, SetsLevel(&Player::upgrade_Trash, 3), {trash, "3", "4"}},
      {12, 4, 1004, SetsLevel(&Player::upgrade_Trash, 3), {trash, "3", "4"}},
      {13, 1, 1004, Unlocks(&Player::unlocked_Trash), {trash}},
      {14, 10, 4, kindsAtTen, {"10", "4", "3", "4"}},
      {15, 10, 4, kindsAtTen, {"10", "4", "3", "4"}},
      {16, 1, 4, boughtKinds, {"4", "3", "4"}, TrashTab},
      {17, 4, kNone, SpreadsOver(&Player::upgrade_Trash), {"4", "3", "4"}, TrashTab},
      {21, 1, 2004, Unlocks(&Player::unlocked_Bin), {bin}},
      {22, 4, 2004, SetsLevel(&Player::upgrade_Bin, 3), {bin, "4", "3", "4"}},
      {23, 1, 4, Unlocks(&Player::unlocked_Bin), {"4", "3", "4"}, BinTab},
      {24, 4, kNone, SpreadsOver(&Player::upgrade_Bin), {"4", "3", "4"}, BinTab},
      {31, 1, 7004, Unlocks(&Player::unlocked_Vehicle), {vehicle}},
      {41, 4, kNone, SetsLevel(&Player::upgrade_Skill, 0), {"3", "4"}},
      {42, 4, kNone, SetsLevel(&Player::upgrade_Skill, 1), {"3", "4"}, SkillTab},
      {43, 4, kNone, SetsLevel(&Player::upgrade_Skill, 2), {"3", "4"}, SkillTab},
      {51, 4, kNone, Sets(&Player::accumulatedGatchaFoot), {"3", "4"}},
      {52, 4, kNone, Sets(&Player::accumulatedGatchaGuardian), {"3", "4"}},
      {53, 4, kNone, Sets(&Player::accumulatedGatchaArtifact), {"3", "4"}},
      {54, 4, kNone, allDraws, {"4", "3", "4"}, GachaButton},
      {61, 4, kNone, Sets(&Player::checkCount), {"3", "4"}, PressButton},
      {62, 4, kNone, Sets(&Player::damageCheck), {"4"}},
      {63, 4, kNone, Sets(&Player::criticalCount), {"4", "3", "4"}},
      {71, 4.5, kNone, Sets(&Player::checkWeight), {Currency::ConvertToWeight(4.5)}},
      {72,
       4,
       kNone,
       Sets(&Player::accumulatedWeightCheck),
       {Currency::ConvertToWeight(4), "75%"},
       SellButton},
      {91, 4, kNone, Unlocks(&Player::unlocked_Building), {"4", "3", "4"}},
      {901, 1, kNone, tutorialAction, {}},
      {903, 1, kNone, binToTop, {}},
      {913, 1, kNone, tutorialAction, {}},
  };
}

TEST_F(GuideMissionTest, EveryTypeCompletesExactlyAtItsGoal) {
  Start();
  const Player fresh = Record();
  for (const Case& mission : EveryType()) {
    SCOPED_TRACE(mission.type);
    const Missions::Mission row{
        .mission_type = mission.type, .goal = mission.goal, .object_id = mission.objectId};
    // Puts back the starting record, or what one type had set could complete the next.
    Record() = fresh;
    mission.reach(Record(), 3);
    const MissionProgress almost = MeasureMission(row);
    EXPECT_FALSE(almost.complete);
    EXPECT_EQ(almost.arguments, mission.argumentsAtThree);
    // Type 62 carries its progress in the suffix instead of the arguments: 3 of 4 is 75%.
    EXPECT_EQ(almost.suffix, mission.type == 62 ? " (75%)" : "");
    EXPECT_EQ(almost.hint, mission.hint);
    mission.reach(Record(), 4);
    EXPECT_TRUE(MeasureMission(row).complete);
  }
  // 99.9 percent is cut to 99%, so an unfinished mission does not read as 100%.
  Record().accumulatedWeightCheck = 999;
  EXPECT_EQ(MeasureMission({.mission_type = 72, .goal = 1000}).arguments[1], "99%");
}

TEST_F(GuideMissionTest, ThePanelPointsTheWayThenPaysAndMovesOn) {
  BootToMainScreen();
  // The following mission asks for a single press, so any press carried over from this one would
  // light it at once.
  SetMission(14, 61, 2);
  SetMission(15, 61, 1);
  const double gems = Record().gem;
  Tap(kPanel);
  EXPECT_EQ(Hub().guidePoint->position(), Find("skillBtn").node->position());
  EXPECT_TRUE(Hub().guidePoint->activeSelf());

  // Five presses overshoot the goal of 2, and the text must stop at 2 of 2.
  Missions().AddSkillCount(5);
  EXPECT_EQ(TextOf("MissionManager.comment"), Tr(kPressesText, 2, 2));
  // Drops what was logged so far, leaving the events of the payout for the check below.
  Platform::current().standIns->journal.TakeEvents();
  // The second tap follows at once and must not pay again: the gems rise by 7, not 14.
  Tap(kPanel);
  Tap(kPanel);
  Wait(1);
  EXPECT_EQ(Record().gem, gems + 7);
  EXPECT_EQ(Record().nowMission, 15);
  EXPECT_FALSE(IsLit()) << "presses made for one mission count for no other";
  EXPECT_THAT(Platform::current().standIns->journal.TakeEvents(),
              testing::IsSupersetOf({AnalyticsEvent{"dia_get", "id", "가이드퀘스트"},
                                     AnalyticsEvent{"new_user", "id", "가이드미션_14"}}));
}

TEST_F(GuideMissionTest, ALitMissionSurvivesAWeakerHitAndTheLastOneHidesThePanel) {
  BootToMainScreen();
  // Makes mission 14 the last row, so that completing it leaves nothing to move on to.
  Data().mission.listmissionRow.resize(14);
  SetMission(14, 13, 1, 999999);
  EXPECT_FALSE(IsVisible(kPanel)) << "there is no such trash";

  SetMission(14, 62, 100);
  Missions().SetDamage(100);
  Missions().SetDamage(40);
  EXPECT_TRUE(IsLit());
  TapWhenReady(kPanel);
  // A hit that arrives after the last mission must not bring the panel back.
  Missions().SetDamage(100);
  EXPECT_FALSE(IsVisible(kPanel));
  EXPECT_EQ(Record().missionClearCount, 14);
}

class MissionTextTest : public PlayTest, public testing::WithParamInterface<std::string> {};

// Every mission's text, in every language, stays clear of the prize beside it.
TEST_P(MissionTextTest, EveryMissionsTextStaysClearOfItsPrize) {
  // Has to be set before the boot, which starts the game in this language.
  options.language = GetParam();
  BootToMainScreen();
  MissionManager& missions = *Hub().missionManager;
  // The icon's parent is measured, so the text must clear the whole frame and not just the icon.
  const Rect prize = missions.rewardIcon->node().parent()->WorldRect();
  for (const Missions::Mission& mission : Data().mission.listmissionRow) {
    missions.SetComment(mission.id);
    const Text& comment = *missions.comment;
    // The ink is laid out around the middle of the text's rectangle, so the middle is added before
    // converting to world coordinates.
    const Vec2 middle = comment.node().rect().Center();
    const Rect ink = comment.Layout().ink();
    const Rect letters = comment.node().toWorld().Bounds({ink.min + middle, ink.max + middle});
    EXPECT_LT(letters.max.x, prize.min.x) << mission.id << ": " << comment.text();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MissionTextTest,
                         testing::Values("en", "ko", "jp", "zh_hant", "zh_hans", "es", "pt", "th", "vi",
                                         "idn", "de"));

}  // namespace
}  // namespace gorvik
