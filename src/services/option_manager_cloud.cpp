/*
 * Saves the record to the cloud slot or loads it from there, after a question to the player. The
 * account's calls return no result, so the sequences here poll: ReadUntil requests the slot again
 * and again and inspects the copy that the account holds. A save counts as done once the copy read
 * back bears the date of the record sent. A load replaces the local record, saves it and restarts
 * the game.
 */
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "services/database_manager.h"
#include "services/firebase_manager.h"
#include "services/option_manager.h"
#include "services/player_initialize_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kLevelText = 210010;
constexpr int kSaveQuestionText = 210013;
constexpr int kLoadQuestionText = 210014;
constexpr int kNoCopyText = 210027;
constexpr int kSavedText = 900024;
constexpr int kSaveFailedText = 900025;

constexpr int kReadAttempts = 10;
constexpr int kReadBackAttempts = 15;
constexpr int kLeastLevelOfACopy = 2;
constexpr double kLoadSeconds = 2;

PlayerInitializeManager& Account() {
  return *DatabaseManager::inst->player;
}

Player& CloudCopy() {
  return Account().playerClaudData;
}

// A copy must pass all four tests; one at level 1, for instance, is treated as no copy.
bool IsUsable(const Player& copy) {
  return copy.level >= kLeastLevelOfACopy && copy.money != 0 && Data().isDataPass(copy.dataTypeVersion) &&
         !copy.IsDamaged();
}

// The copy held is the very record that was last written.
bool IsReadBack() {
  // A date that does not parse gives an empty optional, which equals no DateTime, not even a
  // default timeChecker.
  return DateTime::TryParse(CloudCopy().saveDate) == Account().timeChecker;
}

// Asks for the slot once a second, until the copy held is the one wanted.
Sequence ReadUntil(bool (*isWanted)(), int attempts) {
  for (bool last = false; !last && attempts > 0; --attempts) {
    Account().LoadData();
    // The reply comes by callback, so this may still see the result of an earlier request. The
    // wait follows even a match: ten attempts take about ten seconds, and a match on the first
    // takes one.
    last = isWanted();
    co_await Wait(1);
  }
}

std::string LevelLine(const Player& record) {
  return Tr(kLevelText) + " " + ToText(record.level);
}

}  // namespace

void OptionManager::WireCloudCopy() {
  // These two play their own click, so they bypass Wire; OpenSavePage does so only once its checks
  // have passed.
  dataSaveLoad->onClick.SetListener([this] { OpenSavePage(); });
  backupCloseBtn->onClick.SetListener([this] { ExitSavePage(); });
  Wire(saveBtn, [this] { Confirm(kSaveQuestionText, &OptionManager::SaveToCloud); });
  Wire(loadBtn, [this] { Confirm(kLoadQuestionText, &OptionManager::LoadFromCloud); });
  Wire(checkCancelBtn, [this] { checkPopup->SetActive(false); });
}

void OptionManager::OpenSavePage() {
  GameManager& game = Hub();
  if (!IsOnline()) return game.CallPopup(Tr(kNoInternetText));
  if (!RequireSignIn()) return;
  game.PopSound(clip::kClick);
  game.SetUIBoolean([this] { ExitSavePage(); });
  StartSequence(SetLoadPage());
}

void OptionManager::ExitSavePage() {
  Hub().PopSound(clip::kClick);
  Hub().PopBackStack();
  dataBackupPopup->SetActive(false);
  checkPopup->SetActive(false);
}

Sequence OptionManager::SetLoadPage() {
  // The cover stays until UpdateSaveLoadPopup lifts it.
  Hub().SetLoading(true);
  co_await ReadUntil([] { return CloudCopy().level >= kLeastLevelOfACopy; }, kReadAttempts);
  UpdateSaveLoadPopup();
}

void OptionManager::UpdateSaveLoadPopup() {
  deviceLevel->SetText(LevelLine(Record()));
  // On the clock that stamps the saves, so that the two dates can be compared.
  deviceDate->SetText(Platform::current().device.LocalNow().ToText());

  const Player& copy = CloudCopy();
  const bool usable = IsUsable(copy);
  serverLevel->SetText(usable ? LevelLine(copy) : Tr(kNoCopyText));
  serverDate->SetPlainText(usable ? copy.saveDate : "");
  unableBtn->SetActive(!usable);
  dataBackupPopup->SetActive(true);
  Hub().SetLoading(false);
}

void OptionManager::Confirm(int question, Sequence (OptionManager::*flow)()) {
  descript->SetText(Tr(question));
  // Wired anew for each question, replacing the previous flow, so the button runs only the one
  // last asked about.
  Wire(checkBtn, [this, flow] { StartSequence((this->*flow)()); });
  checkPopup->SetActive(true);
}

Sequence OptionManager::SaveToCloud() {
  Hub().SetLoading(true);
  CloudCopy() = Player();
  // Or an earlier save, still in the slot, would pass for this one.
  Account().timeChecker = DateTime();
  if (IsOnline()) {
    // timeChecker is set in the callback of this call, and the wait gives it time to arrive.
    // Offline, nothing is sent and the read-back alone decides the message.
    Account().OpenSavedGame();
    co_await Wait(1);
  }
  Platform::current().files.Remove("Save.json");
  co_await ReadUntil(IsReadBack, kReadBackAttempts);
  // Tested again, because the last reply may have come during the loop's closing wait.
  Hub().ErrorPopup(Tr(IsReadBack() ? kSavedText : kSaveFailedText));
  UpdateSaveLoadPopup();
  checkPopup->SetActive(false);
}

// The record changes hands only at the last moment, so that the scene never plays on with another's record.
Sequence OptionManager::LoadFromCloud() {
  // A copy by value, since a read still under way could replace the shared one during the wait.
  Player copy = CloudCopy();
  Hub().SetLoading(true);
  co_await Wait(kLoadSeconds);
  Hub().DropRewardsInFlight();
  // Must come before the assignment, which overwrites the push gifts of the current record.
  copy.otherData.KeepPushGiftsOf(Record().otherData);
  Record() = copy;
  Platform::current().preferences.SetInt("Restart", 1);
  Data().SaveData();
  FirebaseManager::inst->isLoadComplete = false;
  Data().RestartGame();
}

}  // namespace gorvik
