/*
 * Runs the battery saver's board and the knob that closes it. OnStart switches saving on, clears
 * the tally and starts a sequence that redraws the board every half second. UnlockIcon follows the
 * finger and, at its target, calls Unlocking, which switches saving off, brings the menu up to
 * date and hides the board.
 */
#include "ui/battery_save_mode_popup.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "ui/bottom_menu_manager.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

constexpr int kAutoPressingText = 900009;
constexpr int kAutoSellingText = 900010;
constexpr int kAutoOffText = 900011;
constexpr double kPassSeconds = 0.5;
constexpr int kMostDots = 3;

// The sound follows the hub's flag, and comes back as loud as the open pages want it.
void SetSaving(bool saving) {
  Hub().onBatterySaveMode = saving;
  Engine::current().savesPower = saving;
  SoundManager::instance->SetDownType();
  BGMManager::instance->SetDownType();
}

std::string StatusText(int dots) {
  if (!Hub().onAutoMode) return Tr(kAutoOffText);
  return Tr(Hub().onAutoPressMode ? kAutoPressingText : kAutoSellingText) + std::string(dots, '.');
}

}  // namespace

// The engine outlives a scene that ends with the saver open.
void BatterySaveModePopup::OnDisable() {
  Engine::current().savesPower = false;
}

void BatterySaveModePopup::OnStart() {
  SetSaving(true);
  payStack = 0;
  const Themes& themes = Data().theme;
  stage->SetText(Format("{0} {1}", Tr(themes.ReturnToID(Record().nowUsedTheme)->theme_name),
                        themes.ReturnIndexToBinID(Record().nowUsedBin)));
  StartSequence(BatterySaveModeCycler());
}

Sequence BatterySaveModePopup::BatterySaveModeCycler() {
  for (timer = 0;; timer += kPassSeconds) {
    coin->SetText(Currency::ToCurrencyString(payStack));
    ShowBattery(Platform::current().device.ReadBattery());
    status->SetText(StatusText(cnt));
    status->SetTextColor(Hub().onAutoMode ? autoOn : autoOff);
    // Runs 1, 2, 3 and back to 1, so the status always has at least one dot while auto mode is on.
    cnt = cnt % kMostDots + 1;
    const int seconds = ToInt(timer);
    // Minutes wrap after an hour: 3725 seconds are shown as 02:05.
    nowTime->SetText(Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60));
    co_await Wait(kPassSeconds);
  }
}

void BatterySaveModePopup::ShowBattery(const Battery& state) const {
  // A full battery counts as not charging even on the charger, so it shows its level instead of
  // the charging icon over an empty fill.
  const bool full = state.level >= 1;
  const bool charging = state.charging && !full;
  chargedIcon->SetActive(charging);
  batteryFill->color = full || charging ? batteryFull : batteryLow;
  batteryFill->fillAmount = charging ? 0 : state.level;
  battery->SetText(ToFixedText(state.level * 100, 0) + "%");
}

void BatterySaveModePopup::Unlocking() {
  // Must come before the update below, because UpdateAllContent returns at once while the hub's
  // flag is set.
  SetSaving(false);
  Hub().bottomMenuManager->UpdateAllContent(false);
  SetActive(false);
}

void UnlockIcon::Update() {
  const Input& input = Input::current();
  if (input.touchCount() == 0) return Release();
  const Touch& touch = input.touches().front();
  // Taking off the delta tests where the finger was before this frame's movement, so a quick swipe
  // that has already left the knob still grabs it.
  if (touch.began && node().WorldRect().Contains(touch.position - touch.delta)) isDragging_ = true;
  if (!isDragging_) return;

  // Brought into the space of the knob's parent, where the target's local position can be compared
  // with it.
  const float finger = node().parent()->toWorld().Inverse().Apply(touch.position).x;
  if (finger < targetPoint->localPosition().x) {
    // The knob never goes left of its start: with the start at -100, a finger at -150 leaves it at
    // -100.
    node().SetLocalPosition({std::max(finger, initialPosition_.x), initialPosition_.y});
    if (touch.ended) Release();
  } else {
    // Put back before the board is hidden, so that the knob is at its start when the saver opens
    // again.
    Release();
    manager->Unlocking();
  }
}

void UnlockIcon::Release() {
  isDragging_ = false;
  node().SetLocalPosition(initialPosition_);
}

}  // namespace gorvik
