/*
 * Brings the save record from storage into a playable state and writes it back. The constructor
 * sets the global instance, loads a stored copy or creates a fresh record, then runs OnStart,
 * which fits the record to the tables and derives its bonuses; RestartGame repeats that pass on
 * the record in memory. Saves stamp version and local time before serialising.
 */
#include "data/data_manager.h"

#include <utility>

#include "data/record_repair.h"
#include "data/stored_copies.h"
#include "data/tables/row_search.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

constexpr int kFirstBinId = 2001;
constexpr int kFirstThemeId = 3001;
constexpr int kFirstFootId = 5001;

// From this level on there is enough progress to be worth a backup at every start.
constexpr int kBackUpLevel = 5;

// Returns row indexes, not ids: initial_open values of 1, 0, 1 give 0 and 2.
template <class Row>
std::vector<int> InitiallyOpen(const std::vector<Row>& rows) {
  std::vector<int> indexes;
  for (int index = 0; index < Count(rows); ++index) {
    if (rows[index].initial_open == 1) indexes.push_back(index);
  }
  return indexes;
}

}  // namespace

DataManager* DataManager::instance = nullptr;

DataManager::DataManager(const DataOptions& options)
    : DataManager(options, LoadJsonData(options.assetsFolder)) {}

DataManager::DataManager(const DataOptions& options, Tables tables)
    : Tables(std::move(tables)), country(CountryCode(options.countrySetting)), options_(options) {
  instance = this;
  LoadData();
  OnStart();
}

DataManager::~DataManager() {
  instance = nullptr;
}

void DataManager::LoadData() {
  std::optional<Player> stored = ReadBestCopy();
  // With dataCheckMode off any version passes, and OnStart converts version 0 later; with it on, a
  // record below version 3 is replaced by a new one.
  if (stored && isDataPass(stored->dataTypeVersion)) {
    player = std::move(*stored);
    player.store = "Android";
    if (player.level >= kBackUpLevel) SaveEmaData();
  } else {
    // Must come before the next two calls, which delete all preferences and write over the main
    // copies.
    SetCopiesAside();
    CreateNewPlayer();
    SaveData();
  }
  dataLoadCompleate = true;
  // A restart that was still pending has just happened.
  Preferences& preferences = Platform::current().preferences;
  if (preferences.GetInt("Restart") == 1) preferences.SetInt("Restart", 0);
}

void DataManager::OnStart() {
  LiftCaps();
  // Conversion has to precede DataBalanceChecker, which returns at once while the version is still
  // 0 and would leave the lists unsized.
  if (player.dataTypeVersion == 0) VersionConvert0to1();
  DataBalanceChecker();
  player.otherData.DataBalancer();
  RepairRecord(player, *this);
  SetPlayerStatus();
  SetPlayerTechBonus();
  onNow = true;
}

std::string DataManager::StampedText() {
  player.nowVersion = Device::AppVersion();
  player.saveDate = Platform::current().device.LocalNow().ToText();
  return PlayerToJson(player);
}

void DataManager::SaveData() {
  ReturnPlayerData();
}

std::string DataManager::ReturnPlayerData() {
  player.isTest = !Platform::current().settings.LiveMode();
  std::string text = StampedText();
  WriteMainCopies(text);
  return text;
}

void DataManager::SaveEmaData() {
  WriteBackUpCopies(StampedText());
}

void DataManager::CreateNewPlayer() {
  Platform::current().preferences.DeleteAll();
  player = Player();
  // Set before SetBasePlayerSetting: at version 0 DataBalanceChecker would skip the resizing that
  // the count_Foot and count_Guardian writes rely on.
  player.dataTypeVersion = dataVersion;
  player.store = "Android";
  player.adjustCheck1 = true;
  player.nowUsedBin = kFirstBinId;
  player.nowUsedFootId = kFirstFootId;
  player.nowUsedTheme = kFirstThemeId;
  player.unlocked_Theme = {kFirstThemeId};
  player.tongs = common.SG_initial_max_try_count;
  player.heart_2048 = common.EVENT_initial_heart_count;
  SetBasePlayerSetting();
}

void DataManager::SetBasePlayerSetting() {
  DataBalanceChecker();
  player.otherData.DataBalancer();
  player.unlocked_Bin = InitiallyOpen(bin.listbinRow);
  player.unlocked_Vehicle = InitiallyOpen(vehicle.listvehicleRow);
  player.unlocked_Foot = InitiallyOpen(foot.listfootRow);
  player.unlocked_Guardian = InitiallyOpen(guardian.listguardianRow);
  player.unlocked_Artifact = InitiallyOpen(artifact.listartifactRow);
  // Skills are unlocked by id, while the lists above hold row indexes.
  for (int index : InitiallyOpen(skill.listskillRow))
    player.unlocked_Skill.push_back(skill.listskillRow[index].id);
  for (int index : player.unlocked_Foot) player.count_Foot[index] = 1;
  for (int index : player.unlocked_Guardian) {
    player.count_Guardian[index] = 1;
    player.nowUsedGuardian = guardian.listguardianRow[index].id;
  }
}

void DataManager::ResetAll() {
  CreateNewPlayer();
  // The backup is overwritten too, so that it does not keep the wiped progress.
  SaveEmaData();
  SaveData();
  RestartGame();
}

void DataManager::RestartGame() {
  LeaveScene();
  OnStart();
}

}  // namespace gorvik
