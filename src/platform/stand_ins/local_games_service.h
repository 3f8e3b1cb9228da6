#pragma once

#include <string>

#include "platform/games_service.h"
#include "platform/stand_ins/stand_in.h"

namespace gorvik {

// Draws the service's two screens, from BestScore and IsUnlocked.
class GamesPresenter {
 public:
  virtual ~GamesPresenter() = default;
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
  virtual void ShowAchievements() = 0;
};

// One local profile with a random id. All that it stores is in a folder of its own, which stands for the
// cloud: it is there again when the saved game has been deleted.
class LocalGamesService : public StandIn, public GamesService {
 public:
  static constexpr const char* kFolder = "GamesService";

  explicit LocalGamesService(Platform& platform);

  void SignInSilently(Completion done) override { SignInInteractively(std::move(done)); }
  void SignInInteractively(Completion done) override;
  bool IsAuthenticated() const override { return !playerId_.empty(); }
  std::string PlayerId() const override { return playerId_; }
  void SignOut() { playerId_.clear(); }

  void OpenSlot(const std::string& slot, Completion done) override;
  void WriteSlot(const std::string& slot, const SavedGame& game, Completion done) override;
  void ReadSlot(const std::string& slot, SlotReader done) override;

  void ReportScore(const std::string& leaderboard, int score, Completion done) override;
  void UnlockAchievement(const std::string& achievement, Completion done) override;
  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAchievements() override;

  int BestScore(const std::string& leaderboard) const;
  bool IsUnlocked(const std::string& achievement) const;

  // Whoever sets this clears it before going.
  GamesPresenter* presenter = nullptr;

 private:
  // Runs `work` at the next Pump if the player is signed in, and reports its result.
  void Request(std::function<bool()> work, Completion done);

  std::string playerId_;
};

}  // namespace gorvik
