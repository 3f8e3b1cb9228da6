#pragma once

#include <optional>
#include <string>

#include "data/player.h"
#include "engine/component.h"
#include "engine/date_time.h"

namespace gorvik {

// Signs the player in to the games service and keeps a copy of the record in its cloud slot.
class PlayerInitializeManager : public Component {
 public:
  static constexpr int kSignInFailedText = 900064;

  void Start() override;

  // Asks the player to sign in.
  void LoginSequence();
  // Signs in without asking, unless that has happened already.
  void GameCenterLogin();
  // "NotLoggedIn" while signed out. Refreshes onLogin.
  std::string ReturnPlayerID();

  // Writes the record to the cloud slot, and later sets timeChecker. Failures are silent: the caller learns
  // the outcome by reading the slot back.
  void OpenSavedGame();
  // Reads the cloud slot, and later sets playerClaudData.
  void LoadData();

  bool onLogin = false;
  // The save date of the record last sent to the slot.
  DateTime timeChecker;
  // The copy last read; a default record if the slot held none.
  Player playerClaudData;

 private:
  void SignInSilently();
  void ProcessAuthentication(bool success);
  void OnSavedGameOpened(bool opened);
  static void SaveGame(const std::string& content);
  void OnSavedGameDataRead(const std::optional<std::string>& content);
};

}  // namespace gorvik
