/*
 * Handles the sign-in to the games service and the single cloud slot. Results arrive in callbacks
 * that set onLogin, timeChecker or playerClaudData, and other classes read those fields. A save
 * takes two steps: the slot is opened, and only if that succeeds is the current record written to
 * it.
 */
#include "services/player_initialize_manager.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "services/option_manager.h"
#include "services/time_watcher.h"

namespace gorvik {
namespace {

constexpr const char* kSlot = "GorvikSaveData.txt";

GamesService& Games() {
  return Platform::current().services.games;
}

}  // namespace

void PlayerInitializeManager::Start() {
  // Starting offline skips the attempt, and with it the error popup that a failure would bring.
  if (Platform::current().device.internetReachable) SignInSilently();
}

void PlayerInitializeManager::LoginSequence() {
  Games().SignInInteractively(Guard([this](bool success) { ProcessAuthentication(success); }));
}

void PlayerInitializeManager::GameCenterLogin() {
  if (Games().IsAuthenticated()) {
    onLogin = true;
  } else {
    SignInSilently();
  }
}

void PlayerInitializeManager::SignInSilently() {
  Games().SignInSilently(Guard([this](bool success) { ProcessAuthentication(success); }));
}

// Shared by the silent and the interactive sign-in, so a failed silent attempt shows the popup
// too.
void PlayerInitializeManager::ProcessAuthentication(bool success) {
  GameManager& game = Hub();
  if (!success) return game.ErrorPopup(Tr(kSignInFailedText));
  onLogin = true;
  game.optionManager->ShowPlayerID();
}

std::string PlayerInitializeManager::ReturnPlayerID() {
  // Both conditions count: a session with an empty id is treated as signed out, and this call then
  // turns onLogin off.
  onLogin = Games().IsAuthenticated() && !Games().PlayerId().empty();
  return onLogin ? Games().PlayerId() : "NotLoggedIn";
}

void PlayerInitializeManager::OpenSavedGame() {
  Games().OpenSlot(kSlot, Guard([this](bool opened) { OnSavedGameOpened(opened); }));
}

void PlayerInitializeManager::OnSavedGameOpened(bool opened) {
  if (!opened) return;
  SaveGame(Data().ReturnPlayerData());
  // The options page compares this date with that of the copy it reads back, so it has to belong
  // to the record just sent. A date that does not parse leaves the default.
  timeChecker = DateTime::TryParse(Record().saveDate).value_or(DateTime());
}

void PlayerInitializeManager::SaveGame(const std::string& content) {
  const DateTime now = TimeWatcher::inst->ReturnNow();
  // The played time sent is the number of seconds since midnight on this clock: 5400 at 01:30.
  const SavedGame game{
      .content = content, .description = "GorvikSaveData", .playedSeconds = now - now.Date()};
  Games().WriteSlot(kSlot, game, [](bool /*written*/) {});
}

void PlayerInitializeManager::LoadData() {
  Games().ReadSlot(kSlot, Guard([this](const auto& content) { OnSavedGameDataRead(content); }));
}

void PlayerInitializeManager::OnSavedGameDataRead(const std::optional<std::string>& content) {
  // A read without content keeps the copy held before, while content that does not parse replaces
  // it with a default record.
  if (content) playerClaudData = PlayerFromJson(*content).value_or(Player());
}

}  // namespace gorvik
