#include <string>

#include "dev/late_game.h"
#include "engine/numbers.h"
#include "play/menu_test.h"
#include "research/tech_tree_manager.h"

namespace gorvik {
namespace {

// The artifact that cuts every upgrade price, at the level that cuts 14 %: the first levels then cost
// 242.52 coins, 4.3 diamonds, 2.58 chews and 51.6 metal.
constexpr int kPriceCutArtifact = 3;
constexpr int kPriceCutLevel = 14;

enum PricedPlace { kTrashKind, kGemSkill, kBuilding, kResearch };

class PriceLabelTest : public MenuTest, public testing::WithParamInterface<PricedPlace> {
 protected:
  struct Purchase {
    std::string label;
    std::string buy;
    double& balance;
  };

  // Opens the place and says what its first purchase would be.
  Purchase Visit(PricedPlace place) {
    Player& player = Record();
    switch (place) {
      case kTrashKind:
        Open(kTrash);
        return {Row(kTrash, 0, "buyPrice_Activity"), Row(kTrash, 0, "upgradeBtn"), player.money};
      case kGemSkill:
        Open(kSkills);
        return {Row(kSkills, 1, "buyPrice_Activity"), Row(kSkills, 1, "upgradeBtn"), player.gem};
      case kBuilding:
        Tap("techBottomBtn.myBtn");
        TapWhenReady("realEstateBtn");
        Wait(0.4);
        return {"contents[0].buyPrice_Activity", "contents[0].upgradeBtn", player.gum};
      case kResearch:
        Tap("techBottomBtn.myBtn");
        TapWhenReady("researchBtn");
        Wait(0.3);
        return {"TechTreeManager.upgradeCount", "TechTreeManager.upgradeBtn", player.junk};
    }
    throw std::logic_error("no such place");
  }

  static bool Bought(PricedPlace place) {
    const Player& player = Record();
    switch (place) {
      case kTrashKind: return player.upgrade_Trash[0] > 0;
      case kGemSkill: return player.upgrade_Skill[2] > 0;
      case kBuilding: return player.upgrade_Building[0] > 0;
      case kResearch: return Hub().techTreeManager->nowUpgradeCheck;
    }
    return false;
  }
};

// A player who holds exactly the amount that a price shows can buy.
TEST_P(PriceLabelTest, TheAmountShownIsEnoughToBuy) {
  BootToMainScreen([](Player& player) {
    OwnBuildings(player, 1);
    player.upgrade_Artifact.at(kPriceCutArtifact) = kPriceCutLevel;
  });
  const Purchase before = Visit(GetParam());
  const double shown = ParseDouble(TextOf(before.label));
  ASSERT_GT(shown, 0) << TextOf(before.label);
  before.balance = shown;

  Restart();
  EnterMainScreen();
  const Purchase after = Visit(GetParam());
  Tap(after.buy);
  EXPECT_TRUE(Bought(GetParam())) << "with " << shown;
  EXPECT_GE(after.balance, 0);
}

using MetalPriceTest = PriceLabelTest;

// Metal is earned in fractions, and a research takes its price rounded up: 51.7 metal does not pay 51.6.
TEST_F(MetalPriceTest, ANearlyWholePriceStartsNoResearchAndLeavesNoDebt) {
  BootToMainScreen([](Player& player) {
    OwnBuildings(player, 1);
    player.upgrade_Artifact.at(kPriceCutArtifact) = kPriceCutLevel;
  });
  const Purchase before = Visit(kResearch);
  const double held = ParseDouble(TextOf(before.label)) - 0.3;
  before.balance = held;

  Restart();
  EnterMainScreen();
  const Purchase after = Visit(kResearch);
  if (IsReachable(after.buy)) Tap(after.buy);
  EXPECT_FALSE(Bought(kResearch));
  EXPECT_DOUBLE_EQ(after.balance, held);
}

// Metal and chew are earned in fractions, which no counter rounds up; nor do the units round a balance.
TEST_F(MetalPriceTest, TheLabsCountersShowNoMoreThanIsHeld) {
  BootToMainScreen([](Player& player) {
    player.junk = 51.7;
    player.gum = 1999.7;
  });
  Visit(kResearch);
  EXPECT_EQ(TextOf("playerJunk_Tech"), "51");
  EXPECT_EQ(TextOf("playerBoneText"), "1.99A");
}

INSTANTIATE_TEST_SUITE_P(EveryCurrency, PriceLabelTest,
                         testing::Values(kTrashKind, kGemSkill, kBuilding, kResearch));

}  // namespace
}  // namespace gorvik
