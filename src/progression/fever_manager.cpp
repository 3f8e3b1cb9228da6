/*
 * Charges a gauge over time and drains it while fever mode is on. RunGauge moves it once a second:
 * a full gauge waits for OnFeverMode, and an empty one ends the mode through OffFeverMode. The
 * coin price is worked out as the mode starts, and CallEffect then pays it and floats the amount.
 */
#include "progression/fever_manager.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

constexpr float kDrainingAlpha = 0.7f;
// Several amounts float at once, so each is smaller than that of a sale.
constexpr float kAmountScale = 0.6f;
constexpr float kAmountRise = 0.5f;
constexpr int kCoinArtifactRow = 0;

// The table holds hundredths, so 1500 stands for 15.
float Hundredths(int count) {
  return static_cast<float>(count) / 100;
}

}  // namespace

void FeverManager::Start() {
  StartSequence(RunGauge());
}

Sequence FeverManager::RunGauge() {
  for (;;) {
    DrawGauge();
    co_await Wait(1);
    if (onNow) {
      // Spreads a full gauge over the duration: a fever_duration of 2000 is 20 seconds, so each
      // step takes a twentieth.
      feverCharge -= kFull / Hundredths(Data().common.fever_duration);
      if (feverCharge <= 0) OffFeverMode();
    } else {
      // The last draining step can end below 0, and the clamp brings the charge back into range.
      feverCharge = std::clamp(feverCharge + Hundredths(Data().common.fever_charge_per_sec), 0.0f, kFull);
    }
  }
}

void FeverManager::DrawGauge() {
  // The gauge is still full just after the mode starts, so onNow has to rule out the ready state.
  const bool ready = !onNow && feverCharge >= kFull;
  gauge->fillAmount = feverCharge / kFull;
  gauge->SetPicture(ready || onNow ? feverPig : normalPig);
  gauge->color.a = onNow ? kDrainingAlpha : 1;
  animBtn->SetBool("fill", ready);
}

void FeverManager::OnFeverMode() {
  if (onNow || feverCharge < kFull) return;
  onNow = true;
  SetFeverCoin();
  DrawGauge();
  Hub().objectDrop->SetNowTimerToFever();
  background->SetActive(true);
  banner->SetActive(true);
  Hub().bottomMenuManager->SetGuardian();
  BGMManager::instance->PlaySoundEffect(clip::kFeverMusic, true);
}

void FeverManager::OffFeverMode() {
  if (!onNow) return;
  // The flag drops first, because DrawGauge reads it to choose the picture and the alpha.
  onNow = false;
  DrawGauge();
  background->SetActive(false);
  banner->SetActive(false);
  BottomMenuManager& menu = *Hub().bottomMenuManager;
  menu.SetGuardian();
  BGMManager::instance->PlayStageBGM();
  menu.UpdateAllContent(true);
  menu.NoticeCheck();
}

void FeverManager::SetFeverCoin() {
  const GameManager& hub = Hub();
  const double coins = Data().bin.ReturnToId(hub.nowUsedTrashCan->id)->fever_trash_coin;
  // A power of 500 at level 3 gives 500 * 0.0001 * 3 = 0.15, and level 0 gives no bonus.
  const double artifact = Data().artifact.listartifactRow.at(kCoinArtifactRow).artifact_plus_power * 0.0001 *
                          EntryOrZero(Record().upgrade_Artifact, kCoinArtifactRow);
  // With 100 coins, a share of 0.15 and the coin boost active, 100 + 100 * 0.15 * 2 makes 130
  // before the guardian factor.
  price = (coins + coins * artifact * hub.buffManager->ReturnBuff(slot::kCoins)) * hub.ReturnBounusGuardian();
}

void FeverManager::CallEffect(const Node& landed) const {
  Hub().AddPlayerMoney(price, true, false);
  // As the wallet rounds it up, so that a price a hair under 110 does not float as 109.
  MoneyEffect& amount = MoneyEffect::Show(MoneyEffect::kCoins, *Hub().coinEffectParent, std::ceil(price));
  amount.node().SetScale(kAmountScale);
  // A short rise leaves room under the title for a few of them, one above the other.
  amount.keepBelow = title;
  amount.riseShare = kAmountRise;
  // The landed object has a place in the world, while the amount is placed on the screen.
  amount.PlaceAt(Camera::main().WorldToScreenPoint(landed.position()));
}

}  // namespace gorvik
