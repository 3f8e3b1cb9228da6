#pragma once

#include <functional>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class SoundPlayer;
class TextField;

// A switch of the options page.
class OptionButton : public Component {
 public:
  void SetPanel(bool on);

  Button* myBtn = nullptr;
  Node* enablePanel = nullptr;
  Node* disablePanel = nullptr;
};

// The options page, with its popups for the cloud copy of the record and for coupons.
class OptionManager : public Component {
 public:
  static constexpr const char* format_Version = "ver {0}";
  static constexpr const char* format_PlayerID = "PlayerID: \n{0}";

  // Wires the page, once.
  void SetPage();
  void OpenPopup();
  void ExitPage();
  // Applies both volumes again and redraws their switches.
  void SetSound();
  // Redraws the line with the player id.
  void ShowPlayerID();
  void CloseGDPR() { ShowGDPRLine(false); }
  // Tells the ads service whether the player consents.
  static void SetGDPR(bool state);

  Node* popup = nullptr;
  Node* contentsParents = nullptr;
  Button* closeBtn = nullptr;
  OptionButton* sfx = nullptr;
  OptionButton* bgm = nullptr;
  Button* dataSaveLoad = nullptr;
  Button* coupon = nullptr;
  Button* sendMail = nullptr;
  Button* privatePolicy = nullptr;
  Button* moreGames = nullptr;
  Text* version = nullptr;
  Text* playerID = nullptr;
  Button* copyBtn = nullptr;
  Button* _privacyButton = nullptr;
  // The row of the privacy button, and what is shown in its place where nobody has to consent.
  Node* GDPRLine = nullptr;
  Node* _nullLine = nullptr;

  Node* dataBackupPopup = nullptr;
  Button* backupCloseBtn = nullptr;
  Text* deviceLevel = nullptr;
  Text* deviceDate = nullptr;
  Text* serverLevel = nullptr;
  Text* serverDate = nullptr;
  Button* saveBtn = nullptr;
  Button* loadBtn = nullptr;
  // Covers the load button while there is no usable copy.
  Node* unableBtn = nullptr;
  Node* checkPopup = nullptr;
  Text* descript = nullptr;
  Button* checkBtn = nullptr;
  Button* checkCancelBtn = nullptr;

  Node* couponPopup = nullptr;
  Button* couponCloseBtn = nullptr;
  TextField* couponInputSpace = nullptr;
  Button* couponBtn = nullptr;
  Node* reactionPopup = nullptr;
  Text* reactionText = nullptr;
  Button* reactionBtn = nullptr;

 private:
  // Makes a click sound and then the action the button's only listener.
  static void Wire(Button* button, std::function<void()> action);
  // Whether the player is signed in. If not, this asks them to.
  static bool RequireSignIn();
  static bool IsOnline();

  void WireSwitch(OptionButton& button, SoundPlayer& player);
  void GDPRButtonCheck();
  void SetGDPRButtonLine() { ShowGDPRLine(true); }
  void ShowGDPRLine(bool shown);
  void ShowPrivacyOptionsForm();

  void WireCloudCopy();
  void OpenSavePage();
  void ExitSavePage();
  Sequence SetLoadPage();
  void UpdateSaveLoadPopup();
  void Confirm(int question, Sequence (OptionManager::*flow)());
  Sequence SaveToCloud();
  Sequence LoadFromCloud();

  void WireCoupon();
  void OpenCoupon();
  void ExitCoupon();
  Sequence CouponCheck();
};

}  // namespace gorvik
