/*
 * Runs the options page: SetPage attaches the listeners, OpenPopup refreshes what may have changed
 * and shows the page, and ExitPage hides it and takes its entry off the back stack. The sound
 * switches hold no state of their own; a press toggles the sound player, and SetSound redraws both
 * switches from the players. Mail, web pages and the clipboard are handled by free functions that
 * go through the hub or the device. Whether the privacy row is shown is decided anew at each
 * opening.
 */
#include "services/option_manager.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "services/ad_manager.h"
#include "services/database_manager.h"
#include "services/player_initialize_manager.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

constexpr int kMailSubjectText = 900001;
constexpr int kMailPlayerText = 900002;
constexpr int kMailVersionText = 900003;
constexpr int kMailPromptText = 900004;
constexpr int kCopiedText = 900057;
constexpr int kNoMoreGamesText = 2807001;

// Asking for the id also refreshes onLogin. While signed out the result is "NotLoggedIn", and that
// word then goes into the mail or the clipboard.
std::string PlayerID() {
  return DatabaseManager::inst->player->ReturnPlayerID();
}

void OpenWebpage(const std::string& url) {
  Hub().OpenOutsideLink(url, url);
}

void OpenPrivacyPolicy() {
  const char* link = Data().country == "ko" ? "privacyPolicyKorean" : "privacyPolicy";
  OpenWebpage(Platform::current().settings.Link(link));
}

void SendEmail() {
  // Put together as plain text and encoded once, in the link below, so that line breaks and
  // characters such as & do not cut the body short.
  const std::string body = Tr(kMailPlayerText, PlayerID()) + "\n\nDevice Model : " + Device::Model() +
                           "\nDevice OS : " + Device::OperatingSystem() + "\n" +
                           Tr(kMailVersionText, Device::AppVersion()) + "\n\n" + Tr(kMailPromptText);
  const std::string address = Platform::current().settings.Link("supportMail");
  Hub().OpenOutsideLink(
      "mailto:" + address + "?subject=" + UrlEncode(Tr(kMailSubjectText)) + "&body=" + UrlEncode(body),
      address);
}

// Until the store links are set, there is no page to open.
void OpenMoreGames() {
  // front() needs the share table to have at least one row.
  const std::string& link = Data().share.listshareRow.front().store_address_aos;
  if (link.empty()) {
    Hub().ErrorPopup(Tr(kNoMoreGamesText));
  } else {
    OpenWebpage(link);
  }
}

void PlayerIDClipboardCopy() {
  Platform::current().device.CopyToClipboard(PlayerID());
  Hub().ErrorPopup(Tr(kCopiedText));
}

bool OffersPrivacyOptions() {
  const Platform& platform = Platform::current();
  // Checked first, so a stored 1 hides the privacy row even in a European country.
  if (platform.preferences.GetInt(AdManager::kConsentFailedKey) == 1) return false;
  return DataManager::IsEuropeanOrUKCountry() ||
         platform.services.consent.PrivacyOptionsRequirement() == PrivacyOptions::Required;
}

}  // namespace

void OptionButton::SetPanel(bool on) {
  enablePanel->SetActive(on);
  disablePanel->SetActive(!on);
}

void OptionManager::Wire(Button* button, std::function<void()> action) {
  button->onClick.SetListener([action = std::move(action)] {
    Hub().PopSound(clip::kClick);
    action();
  });
}

// A false result means that a sign-in has been started, not that it failed. The answer comes later
// through a callback and does not resume the caller, so the player has to press the button again.
bool OptionManager::RequireSignIn() {
  PlayerInitializeManager& player = *DatabaseManager::inst->player;
  if (player.onLogin) return true;
  player.LoginSequence();
  return false;
}

bool OptionManager::IsOnline() {
  return Platform::current().device.internetReachable;
}

void OptionManager::SetPage() {
  // Set without Wire, because ExitPage plays the click itself and the sound would come twice.
  closeBtn->onClick.SetListener([this] { ExitPage(); });
  WireSwitch(*sfx, *SoundManager::instance);
  WireSwitch(*bgm, *BGMManager::instance);
  Wire(sendMail, SendEmail);
  Wire(privatePolicy, OpenPrivacyPolicy);
  Wire(moreGames, OpenMoreGames);
  copyBtn->onClick.SetListener(PlayerIDClipboardCopy);
  _privacyButton->onClick.SetListener([this] { ShowPrivacyOptionsForm(); });
  WireCloudCopy();
  WireCoupon();
  version->SetText(Format(format_Version, Device::AppVersion()));
  SetSound();
}

void OptionManager::WireSwitch(OptionButton& button, SoundPlayer& player) {
  // The sound player is captured by reference, so it must outlive this listener.
  Wire(button.myBtn, [this, &player] {
    player.SetSwitchedOn(!player.IsSwitchedOn());
    SetSound();
  });
}

void OptionManager::OpenPopup() {
  SetSound();
  ShowPlayerID();
  GDPRButtonCheck();
  popup->SetActive(true);
  Hub().SetUIBoolean([this] { ExitPage(); });
}

void OptionManager::ExitPage() {
  GameManager& game = Hub();
  game.SetVolume(false);
  game.PopSound(clip::kClick);
  game.PopBackStack();
  popup->SetActive(false);
}

void OptionManager::SetSound() {
  SoundManager::instance->SetDownType();
  BGMManager::instance->SetDownType();
  sfx->SetPanel(SoundManager::instance->IsSwitchedOn());
  bgm->SetPanel(BGMManager::instance->IsSwitchedOn());
}

void OptionManager::ShowPlayerID() {
  playerID->SetPlainText(Format(format_PlayerID, PlayerID()));
}

void OptionManager::SetGDPR(bool state) {
  Platform::current().services.ads.SetMetaData("gdpr", "consent", state ? "true" : "false");
}

void OptionManager::GDPRButtonCheck() {
  OffersPrivacyOptions() ? SetGDPRButtonLine() : CloseGDPR();
}

// The two nodes are switched as opposites, so the row's place is filled either way.
void OptionManager::ShowGDPRLine(bool shown) {
  GDPRLine->SetActive(shown);
  _nullLine->SetActive(!shown);
}

void OptionManager::ShowPrivacyOptionsForm() {
  // The callback captures nothing of the page, so it does not matter whether the page still exists
  // when the form ends.
  Platform::current().services.consent.ShowPrivacyOptionsForm([](bool answered) {
    if (!answered) AdManager::OnConsentFailed();
  });
}

}  // namespace gorvik
