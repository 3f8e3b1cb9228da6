#include <algorithm>
#include <functional>
#include <vector>

#include "core/bubble_event.h"
#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "dev/overlaps.h"
#include "engine/drawing/graphic.h"
#include "engine/engine.h"
#include "play/play_test.h"
#include "progression/daily_quest_manager.h"
#include "progression/fever_manager.h"
#include "progression/mission_manager.h"

namespace gorvik {
namespace {

struct Claim {
  const char* name;
  RecordEdit prepare;
  std::function<void(Driver&)> open;
  const char* button;
  // What the icons leave, when it is not the button.
  const char* from = nullptr;
  bool coins = false;
};

void AttendFourDays(Player& record) {
  record.otherData.dailyCount = 4;
  std::fill_n(record.otherData.dailyRewardCheck.begin(), 4, 1);
}

class RewardFlightTest : public PlayTest, public testing::WithParamInterface<Claim> {
 protected:
  // Where the flying icons drawn in this frame are, in canvas units.
  std::vector<Vec2> IconsDrawn() const {
    std::vector<Vec2> icons;
    for (const DrawnGraphic& drawn : engine().Frame()) {
      for (const Node* node = &drawn.graphic->node(); node; node = node->parent()) {
        if (node->name != kFlyingIconName) continue;
        icons.push_back(node->position());
        break;
      }
    }
    return icons;
  }
};

// The diamonds, or the coins, are seen to leave what pays them and to reach their counter, which pulses, and
// they pass behind every text on their way, in the popup, the page, the main screen or the play field that
// they leave, and behind the amount that floats up beside them.
TEST_P(RewardFlightTest, DiamondsFlyToTheirCounterBehindTheTextsOnTheirWay) {
  BootToMainScreen(GetParam().prepare);
  GetParam().open(*this);
  const SellingCoinEffect& effect = GetParam().coins ? *Hub().coinEffect : *Hub().gemEffect;
  const double owned = GetParam().coins ? Record().money : Record().gem;
  WaitUntil([this] { return IsReachable(GetParam().button); });
  Wait(0.5);
  // Where the icons are first seen, a frame of their flight away from the button at most.
  const Rect paying = Find(GetParam().from ? GetParam().from : GetParam().button).area;
  const Rect start = Rect::Around(paying.Center(), paying.Size() + Vec2{120, 120});
  TapWhenReady(GetParam().button);
  bool seen = false;
  bool pulsed = false;
  for (int frame = 0; frame < 120; ++frame) {
    Wait(kFrameTime);
    for (const std::string& overlap : FindOverlaps(engine())) {
      if (overlap.starts_with("overlap: flying icon")) ADD_FAILURE() << "frame " << frame << ": " << overlap;
    }
    const std::vector<Vec2> icons = IconsDrawn();
    for (const Vec2 icon : icons) {
      if (!seen) EXPECT_TRUE(start.Contains(icon)) << "frame " << frame << ": " << icon.x << ", " << icon.y;
    }
    seen = seen || !icons.empty();
    pulsed = pulsed || effect.topCoinIcon->scale().x > 1;
  }
  EXPECT_TRUE(seen);
  EXPECT_TRUE(pulsed);
  EXPECT_GT(GetParam().coins ? Record().money : Record().gem, owned);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, RewardFlightTest,
    testing::Values(
        Claim{"attendance", AttendFourDays,
              [](Driver& game) {
                game.Tap("BurgerMenu.myBtn");
                game.TapWhenReady("BurgerMenu.dailyBtn");
              },
              "rewardButtons[4].myBtn"},
        Claim{"dailyQuest",
              {},
              [](Driver& game) {
                Hub().dailyQuestManager->CheckQuest("101", 100);
                game.Tap("DailyQuestManager.openBtn");
              },
              "items[0].getRewardBtn"},
        Claim{"mission", {}, [](Driver&) { Hub().missionManager->QuestClear(); }, "MissionManager.myBtn"},
        // Its popup closes as it pays.
        Claim{"balloon", [](Player& record) { record.otherData.playerNoAds = 1; },
              [](Driver& game) {
                Record().noAdsCheck = true;
                Hub().bubbleEvent->Cheat();
                game.Wait(2);
                game.Tap("BubbleEvent.myBtn");
              },
              "getRewardBtn"},
        // Too heavy for the wagon: the sale's amount floats up among the coins, in their layer.
        Claim{"heavySale",
              [](Player& record) {
                record.upgrade_Trash[0] = 150;
                record.unlocked_Trash = {0, 4};
              },
              [](Driver& game) {
                game.Wait(10);
                game.Tap("sellingBtn");
              },
              "popupSellingButton", "TrashCan.canImage", true},
        // In a fever its title stands over the bin, where the coins rise.
        Claim{"feverSale",
              {},
              [](Driver& game) {
                Hub().feverManager->feverCharge = FeverManager::kFull;
                game.Tap("FeverManager.animBtn");
                game.Wait(10);
              },
              "sellingBtn",
              "TrashCan.canImage",
              true}),
    [](const testing::TestParamInfo<Claim>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvik
