#include <filesystem>

#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "dev/gallery/gallery.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "progression/mission_manager.h"

namespace gorvik {
namespace {

constexpr int kNoVideoText = 900040;
constexpr int kNoInternetText = 900027;

void FlyRewards(Driver&) {
  MoneyEffect::Show(MoneyEffect::kCoins, *Hub().sellingEffectParent, 12480);
  Hub().coinEffect->OnEffect(12480);
  Hub().expEffect->OnEffect(1);
  // As a finished mission pays.
  Hub().gemEffect->OnEffect(5, Hub().missionManager->rewardIcon->node());
}

// A folder, that nothing can remove, where the main copy's draft would go fails the saves as a full disk
// does.
void FailTheSaves(Driver& game) {
  const Files& files = game.app().platform().files;
  // A save still being written would have its draft where the folder goes.
  files.Drain();
  std::filesystem::create_directories(files.Folder() / "Load.json.tmp" / "kept");
  Data().SaveData();
  files.Drain();
}

void MakeVeteran(Player& record) {
  record.level = 128;
  record.exp = Data().exp.ReturnToID(record.level).levelup_exp / 2;
  record.money = 888.88e81;
  record.gem = 888880;
}

const GalleryPages kPages{
    {.name = "hub-rewards-in-flight",
     .prepare = MakeVeteran,
     .reach = FlyRewards,
     .settle = 0.1,
     .frames = 6,
     .frameEvery = 0.08},
    {.name = "hub-level-reward",
     .prepare = MakeVeteran,
     .reach = [](Driver& game) { game.Tap("GameManager.onInfoBtn"); }},
    {.name = "hub-quit", .reach = [](Driver& game) { game.PressKey(Key::Back); }},
    {.name = "hub-message", .reach = [](Driver&) { Hub().CallPopup(Tr(kNoInternetText)); }},
    {.name = "hub-cannot-save", .reach = FailTheSaves},
    {.name = "hub-notice", .reach = [](Driver&) { Hub().ErrorPopup(Tr(kNoVideoText)); }},
    {.name = "hub-guide-hand", .reach = [](Driver&) { Hub().SetGuidePoint(Hub().onInfoBtn->node()); }},
    {.name = "hub-loading", .reach = [](Driver&) { Hub().SetLoading(true); }},
};

}  // namespace
}  // namespace gorvik
