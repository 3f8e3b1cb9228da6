/*
 * Plays the press and the fever on the field: bin, trash, blows, landings and sales. Tests set up
 * charge, chances or bin contents directly, act through the real buttons, then let game time pass
 * and compare damage, money and drawing order with figures worked out from the data tables. Those
 * tables and the player's record are shared with the running game, so a change takes effect at
 * once and lasts for the later steps of the test.
 */
#include <cmath>
#include <functional>

#include "data/currency.h"
#include "data/text.h"
#include "dev/overlaps.h"
#include "engine/drawing/text.h"
#include "engine/ui.h"
#include "play/field_test.h"
#include "progression/fever_manager.h"
#include "progression/skill_manager.h"

namespace gorvik {
namespace {

constexpr int kFeverTitleText = 1021005;

SkillManager& Skill() {
  return *Hub().skillManager;
}

FeverManager& Fever() {
  return *Hub().feverManager;
}

// A chance is either certain or impossible.
void SetChances(bool critical, bool superCritical) {
  // These values count in hundred-thousandths, so 100000 is a full 100 %. Rows 1 and 3 are the two
  // chances, rows 2 and 4 the damage that goes with them.
  Data().skill.listskillRow[1].initial_value = critical ? 100000 : -1;
  Data().skill.listskillRow[3].initial_value = superCritical ? 100000 : -1;
}

TEST_F(FieldTest, EachKindOfBlowDealsItsDamage) {
  struct Case {
    bool critical;
    bool superCritical;
    double factor;
    std::string banner;
  };
  // The list is indexed like the skill rows: critical damage is at level 10 and super critical
  // damage at level 5.
  BootToMainScreen([](Player& record) { record.upgrade_Skill = {0, 0, 10, 0, 5}; });
  const auto& skills = Data().skill.listskillRow;
  const double critical = 1 + (skills[2].initial_value + skills[2].addend_value * 10) / 100000;
  // The super critical multiplies the critical factor instead of adding to it. With an addend of
  // 1000, level 5 gives 5000 / 100000, so the critical damage times 1.05.
  const double superCritical = critical * (1 + skills[4].addend_value * 5 / 100000.0);
  // In the first case the super chance is certain but the critical one impossible, and the blow
  // stays plain: a super critical can only grow out of a critical.
  const Case cases[] = {{false, true, 1, ""},
                        {true, false, critical, "CRITICAL!"},
                        {true, true, superCritical, "SUPER CRITICAL!"}};
  for (const Case& blow : cases) {
    SetChances(blow.critical, blow.superCritical);
    Load(1);
    const TrashObject& item = *Can().trashs.front();
    const int criticals = Record().criticalCount;
    Skill().FullCharge();
    Tap("skillBtn");
    // The tap only starts the blow; the damage comes when the foot lands, within the next 0.3
    // seconds.
    EXPECT_EQ(item.hp, item.maxHP);
    Wait(0.3);
    EXPECT_NEAR(item.maxHP - item.hp, Data().foot.ReturnToID()->foot_power * blow.factor, 1e-3);
    // The bool adds 0 or 1, so a super critical also counts as one critical.
    EXPECT_EQ(Record().criticalCount, criticals + blow.critical);
    EXPECT_EQ(IsVisible("criticalText") ? TextOf("criticalText") : "", blow.banner);
    Wait(2.2);
    // The blow must be wholly over 2.5 seconds after the tap, or the next case would start in the
    // middle of it.
    EXPECT_FALSE(IsVisible("SkillManager.foot") || Skill().critical->activeSelf() || Skill().nowAttack);
  }
}

TEST_F(FieldTest, TheCriticalBannerStandsInFrontOfEveryControlOfThePlayScreen) {
  BootToMainScreen();
  SetChances(true, false);
  for (const bool pageOpen : {false, true}) {
    SCOPED_TRACE(pageOpen ? "over a page" : "on the main screen");
    if (pageOpen) Tap("bottomMenuButtons[1].myBtn");
    Load(1);
    Skill().FullCharge();
    Tap("skillBtn");
    Wait(0.45);
    ASSERT_TRUE(IsVisible("criticalText"));
    const int banner = DrawnAt(*Skill().critical).first;
    for (const char* control : {"sellingBtn", "skillBtn", "FeverManager.animBtn", "MissionManager.myBtn"}) {
      // Compares the rearmost graphic of the banner with the frontmost of the control, so no part
      // of the two may interleave. A control that is not drawn gives -1 and passes.
      EXPECT_GT(banner, DrawnAt(*Find(control).node).second) << control;
    }
    Wait(2.2);
  }
}

TEST_F(FieldTest, TrashShrinksAlongItsOwnAxisToItsLimitAndComesBackFresh) {
  BootToMainScreen();
  Load(0);
  TrashObject& flat = Drop().Spawn(1001);
  TrashObject& narrow = Drop().Spawn(1002);
  flat.Hit(flat.maxHP / 2);
  narrow.Hit(narrow.maxHP * 10);
  // A full loss of health halves the scale along one axis, so half the health gives 1 - 0.5 / 2 =
  // 0.75. The tenfold hit on the other piece stops at 0.5. Kind 1001 shrinks in height, kind 1002
  // in width.
  EXPECT_EQ(flat.node().scale(), (Vec2{1, 0.75f}));
  EXPECT_EQ(narrow.node().scale(), (Vec2{0.5f, 1}));
  EXPECT_NE(narrow.mySprite->color, Color{});

  // Pieces are reused, so spawning goes on until the very object that was crushed comes back. Its
  // scale, colour and isCompress flag must then be as new.
  do {
    Drop().ResetEnableTrashs();
  } while (&Drop().Spawn(1002) != &narrow);
  EXPECT_EQ(narrow.node().scale(), (Vec2{1, 1}));
  EXPECT_EQ(narrow.mySprite->color, Color{});
  EXPECT_FALSE(narrow.isCompress);
}

TEST_F(FieldTest, ThePressKeepsItsChargeOverAnEmptyBinLosesSomeToSpillsAndFiresByItselfInAutoMode) {
  BootToMainScreen();
  Load(0);
  Wait(10);
  Tap("skillBtn");
  // The label still offers the press after the tap, so a tap over an empty bin does not spend the
  // charge.
  EXPECT_EQ(TextOf("countDown"), "PRESS!");

  Skill().pressCharge = 20;
  Skill().ChargeGaugeDamage();
  EXPECT_EQ(Skill().pressCharge, 19);
  Skill().SetMode();
  Skill().ChargeGaugeDamage();
  // After SetMode the same call no longer takes anything from the charge.
  EXPECT_EQ(Skill().pressCharge, 19);

  Load(1);
  Tap("skillBtn");
  // The tap starts no blow, so the one awaited below can only come from auto mode.
  EXPECT_FALSE(Skill().nowAttack);
  Hub().onAutoPressMode = true;
  WaitUntil([] { return Skill().nowAttack; }, 10);
}

TEST_F(FieldTest, FeverSpeedsEverythingUpAndPaysForEachLandingUntilItHasDrained) {
  BootToMainScreen([](Player& record) { UseBin(record, 2003); });
  Load(0);
  Tap("FeverManager.animBtn");
  // A tap before the gauge is full must not start the fever.
  EXPECT_FALSE(Fever().onNow);
  WaitUntil([] { return Fever().animBtn->GetBool("fill"); }, 200);

  const double chargePower = Skill().ChargePower();
  Drop().ResetDropCooldown();
  // The interval is read before the fever starts, so that the acceleration can be applied to it
  // below.
  const float interval = Drop().dropCount[0];
  Tap("FeverManager.animBtn");
  Drop().DropStart();
  EXPECT_EQ(Skill().ChargePower(), 2 * chargePower);
  Wait(10);
  Drop().DropStop();
  // Gives the pieces still in the air time to land, since each is expected to have paid.
  Wait(2);
  const int landed = Count(Drop().nowEnableTrashs);
  // An interval of 2 seconds and an acceleration of 3 would make 10 / 2 * 3 = 15 pieces, give or
  // take the one at the edge of the time span.
  EXPECT_NEAR(landed, 10 / interval * Data().common.fever_acceleration, 1);
  // The price is rounded up for each landing, not for the sum: at 2.2 coins, ten landings pay 30,
  // not 22.
  const double coins = landed * std::ceil(Data().bin.ReturnToId(2003)->fever_trash_coin);
  EXPECT_EQ(Record().money, coins);

  // The duration is in hundredths of a second and 12 seconds have passed, so this stops 2 seconds
  // before the end. For 3000 it waits 16, finds the fever still on at 28 and wants it gone by
  // 30.5.
  Wait(Data().common.fever_duration / 100.0 - 14);
  EXPECT_TRUE(IsVisible("FeverManager.background"));
  WaitUntilHidden("FeverManager.background", 2.5);
  Load(2);
  // Pieces loaded after the fever pay nothing.
  EXPECT_EQ(Record().money, coins);
}

// The fever's title stands in front of the trash that falls past it, and the amounts that float up fade out
// before they reach it.
TEST_F(FieldTest, TheFeverTitleStaysClearOfTheFallingTrashAndTheRisingAmounts) {
  BootToMainScreen();
  Fever().feverCharge = FeverManager::kFull;
  Tap("FeverManager.animBtn");
  const Node* title = nullptr;
  for (const DrawnGraphic& drawn : engine().Frame()) {
    const auto* text = dynamic_cast<const Text*>(drawn.graphic);
    // The title is found by the text it shows; graphics that are not texts give null and are
    // skipped.
    if (text && text->ShownText() == Tr(kFeverTitleText)) title = &text->node();
  }
  ASSERT_NE(title, nullptr);
  for (int frame = 0; frame < 240; ++frame) {
    Wait(kFrameTime);
    // Every fourth frame is checked, 60 in all. The title's place is looked up anew each time, as
    // the drawing order shifts while pieces come and go.
    if (frame % 4 != 0) continue;
    const int front = DrawnAt(*title).first;
    for (const TrashObject* item : Drop().nowEnableTrashs) {
      EXPECT_LT(DrawnAt(item->node()).second, front) << frame;
    }
    for (const std::string& overlap : FindOverlaps(engine())) ADD_FAILURE() << frame << ": " << overlap;
  }
}

// A fever landing floats its price, here a hair under 110, and a sale what its talisman makes of it.
TEST_F(FieldTest, TheAmountThatFloatsUpIsWhatTheCounterGains) {
  constexpr int kOfflineTalisman = 9;
  BootToMainScreen();
  const auto expectFloatedAsGained = [this](const std::function<void()>& earn) {
    // The order matters: the balance is noted before earning, and the floating text is read before
    // waiting for the counter, which may rise only later.
    const double before = Record().money;
    earn();
    WaitUntilVisible("MoneyEffect.myText", 3);
    const std::string floated = TextOf("MoneyEffect.myText");
    WaitUntil([&] { return Record().money > before; }, 3);
    EXPECT_EQ(floated, Currency::ToCurrencyString(Record().money - before));
  };
  Load(0);
  Fever().feverCharge = 100;
  Tap("FeverManager.animBtn");
  // The case needs a price just below a round figure, where rounding only one of the two amounts
  // would make them differ.
  ASSERT_LT(Fever().price, 110);
  expectFloatedAsGained([] { Drop().Spawn(kPaper); });
  // The fever ends here so that its landing pay cannot mix with the sale measured next.
  Fever().OffFeverMode();

  Load(3);
  Record().count_Artifact[kOfflineTalisman] = 1;
  expectFloatedAsGained([this] { Tap("sellingBtn"); });
}

}  // namespace
}  // namespace gorvik
