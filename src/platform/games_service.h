#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/completion.h"

namespace gorvik {

struct SavedGame {
  std::string content;
  std::string description;
  // Of two versions written on different devices, the service keeps the one played longer.
  double playedSeconds = 0;
};

// Sign-in, cloud saves, leaderboard and achievements. Everything but signing in fails while signed out.
class GamesService {
 public:
  // Nothing if the slot could not be read, and empty content if it was never written.
  using SlotReader = std::function<void(const std::optional<std::string>& content)>;

  virtual ~GamesService() = default;

  virtual void SignInSilently(Completion done) = 0;
  virtual void SignInInteractively(Completion done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string PlayerId() const = 0;

  virtual void OpenSlot(const std::string& slot, Completion done) = 0;
  virtual void WriteSlot(const std::string& slot, const SavedGame& game, Completion done) = 0;
  virtual void ReadSlot(const std::string& slot, SlotReader done) = 0;

  virtual void ReportScore(const std::string& leaderboard, int score, Completion done) = 0;
  virtual void UnlockAchievement(const std::string& achievement, Completion done) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace gorvik
