/*
 * Keeps a player's profile, slots, scores and achievements as separate files, named by kind and
 * encoded id. Storage calls go through Request, which waits for the next Pump and does the work if
 * the service is up and the player signed in. The result of the work becomes the answer, so a
 * failed write reaches the caller as a failure.
 */
#include "platform/stand_ins/local_games_service.h"

#include "engine/numbers.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

// Ids come from the settings; encoding keeps each to one file inside the folder.
std::string FileOf(const std::string& kind, const std::string& id) {
  // Kind "slot" with id "main" gives "GamesService/slot-main".
  return LocalGamesService::kFolder + ("/" + kind + "-" + UrlEncode(id));
}

}  // namespace

LocalGamesService::LocalGamesService(Platform& platform) : StandIn(platform) {
  std::error_code ignored;
  std::filesystem::create_directory(platform.files.Folder() / kFolder, ignored);
}

void LocalGamesService::SignInInteractively(Completion done) {
  Later([=, this](bool up) {
    if (up) playerId_ = LoadOrCreateId(platform_.files, FileOf("profile", "id"));
    done(up);
  });
}

void LocalGamesService::Request(std::function<bool()> work, Completion done) {
  Later([work = std::move(work), done = std::move(done), this](bool up) {
    // The sign-in is tested when the request runs. Requests run in the order they were made, so
    // one queued right behind a sign-in already finds the player signed in.
    done(up && IsAuthenticated() && work());
  });
}

void LocalGamesService::OpenSlot(const std::string& /*slot*/, Completion done) {
  Request([] { return true; }, std::move(done));
}

// With a single device there is never a conflict for the played time to settle.
void LocalGamesService::WriteSlot(const std::string& slot, const SavedGame& game, Completion done) {
  Request([=, this] { return platform_.files.Write(FileOf("slot", slot), game.content); }, std::move(done));
}

void LocalGamesService::ReadSlot(const std::string& slot, SlotReader done) {
  OpenSlot(slot, [=, this](bool opened) {
    // No value means that the slot could not be opened; an opened slot without a readable file
    // gives empty text instead.
    if (!opened) return done(std::nullopt);
    done(platform_.files.Read(FileOf("slot", slot)).value_or(""));
  });
}

void LocalGamesService::ReportScore(const std::string& leaderboard, int score, Completion done) {
  Request(
      [=, this] {
        // A score that does not beat the best is a success without a write: 300 after 500 leaves
        // 500 in the file.
        return score <= BestScore(leaderboard) ||
               platform_.files.Write(FileOf("score", leaderboard), ToText(score));
      },
      std::move(done));
}

void LocalGamesService::UnlockAchievement(const std::string& achievement, Completion done) {
  Request(
      [=, this] {
        // The file has no content, since its existence is the whole record. A second unlock
        // succeeds without writing.
        return IsUnlocked(achievement) || platform_.files.Write(FileOf("achievement", achievement), "");
      },
      std::move(done));
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboard) {
  if (presenter && IsAuthenticated()) presenter->ShowLeaderboard(leaderboard);
}

void LocalGamesService::ShowAchievements() {
  if (presenter && IsAuthenticated()) presenter->ShowAchievements();
}

int LocalGamesService::BestScore(const std::string& leaderboard) const {
  return ParseInt(platform_.files.Read(FileOf("score", leaderboard)).value_or(""));
}

bool LocalGamesService::IsUnlocked(const std::string& achievement) const {
  return platform_.files.Exists(FileOf("achievement", achievement));
}

}  // namespace gorvik
