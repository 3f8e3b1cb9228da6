/*
 * Opens the page with the leaderboard and achievement buttons, and sends the player's progress to
 * the games service. The buttons wired in Start let the service show its own screens, while the
 * static report methods can be called without the page. A report made while signed out is dropped
 * without a message, whereas OnPage shows an error and starts a sign-in.
 */
#include "services/leader_board_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "services/database_manager.h"
#include "services/player_initialize_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kFirstAchievementLevel = 2;

GamesService& Games() {
  return Platform::current().services.games;
}
// Reads the flag kept by PlayerInitializeManager rather than asking the service.
bool IsSignedIn() {
  return DatabaseManager::inst && DatabaseManager::inst->player->onLogin;
}
std::string LeaderboardId() {
  return Platform::current().settings.Text("gamesService.leaderboard");
}

void LogOutcome(bool reported) {
  if (!reported) LogInfo("the games service did not take a report");
}

}  // namespace

LeaderBoardManager::~LeaderBoardManager() {
  // If a newer instance has registered itself, its pointer must stay.
  if (inst == this) inst = nullptr;
}

void LeaderBoardManager::Start() {
  rank->onClick.SetListener(CallBoardAll);
  achievement->onClick.SetListener(CallAchievement);
  closeBtn->onClick.SetListener([this] { ClosePage(); });
}

void LeaderBoardManager::OnPage() {
  GameManager& game = Hub();
  if (!IsSignedIn()) {
    game.ErrorPopup(Tr(PlayerInitializeManager::kSignInFailedText));
    DatabaseManager::inst->player->LoginSequence();
    return;
  }
  popup->SetActive(true);
  game.PopSound(clip::kClick);
  // Registers ClosePage with the hub; ClosePage takes the entry off again with PopBackStack.
  game.SetUIBoolean([this] { ClosePage(); });
}

void LeaderBoardManager::ClosePage() {
  popup->SetActive(false);
  Hub().PopBackStack();
}

void LeaderBoardManager::CallBoardAll() {
  Games().ShowLeaderboard(LeaderboardId());
}
void LeaderBoardManager::CallAchievement() {
  Games().ShowAchievements();
}

void LeaderBoardManager::SetLeaderBoard(int canCount) {
  if (!IsSignedIn()) return;
  // With 40 bin rows, 45 is reported as 40 and -1 as 0.
  const int score = std::clamp(canCount, 0, static_cast<int>(Data().bin.listbinRow.size()));
  Games().ReportScore(LeaderboardId(), score, LogOutcome);
}

void LeaderBoardManager::SetAchievementsTheme(int themeLevel) {
  // The setting keys count from 0: theme level 2 reads "gamesService.achievements.0" and level 3
  // reads ".1". A level whose id is empty is not reported.
  const std::string id = Platform::current().settings.Text("gamesService.achievements." +
                                                           ToText(themeLevel - kFirstAchievementLevel));
  if (IsSignedIn() && !id.empty()) Games().UnlockAchievement(id, LogOutcome);
}

}  // namespace gorvik
