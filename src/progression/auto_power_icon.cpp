/*
 * Opens the auto-sell page at a tap and shows the first picture while switched on, the second
 * otherwise; BuffManager switches it with the charge-speed slot.
 */
#include "progression/auto_power_icon.h"

#include "core/game_manager.h"
#include "engine/ui.h"
#include "services/reward_video_manager.h"

namespace gorvik {

void AutoPowerIcon::Start() {
  myBtn->onClick.SetListener([] {
    Hub().SetVolume(true);
    Hub().AutoSellVideoManager->OpenPage();
  });
}

void AutoPowerIcon::SetIcon(bool on) {
  icon->SetPicture(iconSprites[on ? 0 : 1]);
}

}  // namespace gorvik
