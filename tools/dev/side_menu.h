#pragma once

#include <string>

#include "dev/driver.h"

// The ways through the side menu that the gallery and the tests share.
namespace gorvik {

// `entry` is a button of the side menu, such as "optionBtn".
inline void OpenFromSideMenu(Driver& game, const std::string& entry) {
  if (!game.IsVisible("BurgerMenu." + entry)) game.TapWhenReady("BurgerMenu.myBtn");
  game.TapWhenReady("BurgerMenu." + entry);
}

// On the coupon popup: sends a code and waits for the verdict.
inline void EnterCoupon(Driver& game, const std::string& code) {
  game.TapWhenReady("OptionManager.couponInputSpace");
  game.Type(code);
  game.Tap("OptionManager.couponBtn");
  game.WaitUntilVisible("OptionManager.reactionText");
}

// On the cloud popup: taps "saveBtn" or "loadBtn" and says yes.
inline void ConfirmCloud(Driver& game, const std::string& button) {
  game.TapWhenReady("OptionManager." + button);
  game.TapWhenReady("OptionManager.checkBtn");
}

}  // namespace gorvik
