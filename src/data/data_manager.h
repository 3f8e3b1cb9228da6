#pragma once

#include <set>
#include <string>
#include <string_view>

#include "data/content_caps.h"
#include "data/player.h"
#include "data/tables.h"
#include "data/tech_bonus.h"

namespace gorvik {

class Image;

struct DataOptions {
  std::string assetsFolder;
  // The code of a fixed language, or empty to follow the device.
  std::string countrySetting;
  // Wipes a record of an older format at load.
  bool dataCheckMode = false;
};

// Owns the tables and the save record for the whole run, across scenes. It needs the Platform.
class DataManager : public Tables {
 public:
  static constexpr int dataVersion = 3;
  // The seconds that a tap takes off every spawn countdown, before research.
  static constexpr float clickSpawnDiscount = 0.1f;

  static DataManager* instance;

  // Loads the tables, then loads or creates the record and runs OnStart.
  explicit DataManager(const DataOptions& options);
  DataManager(const DataOptions& options, Tables tables);
  ~DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // Converts the record if it is old, makes it fit the tables and derives the bonuses.
  void OnStart();

  // A save that fails is logged and leaves the stored copies whole; the next one tries again.
  void SaveData();
  // Refreshes the backup copy.
  void SaveEmaData();
  // Saves, and returns the text that was saved.
  std::string ReturnPlayerData();

  // Wipes all progress and restarts.
  void ResetAll();
  // Returns to the loading scene with the record in memory, which may have been replaced.
  void RestartGame();
  bool isDataPass(int version) const { return version >= dataVersion || !options_.dataCheckMode; }

  // Makes the record's lists as long as their tables.
  void DataBalanceChecker();
  // Recomputes the vehicles' capacity.
  void SetPlayerStatus();
  void SetPlayerTechBonus();
  // Raises the level while the experience suffices.
  void LevelUpCheck();

  // Holds back the rows that the server has not released, until the next OnStart, but none that the player
  // has already reached. `caps` is left with the counts that are in force.
  void UpdateDataBalancer(bool handshakeSucceeded, ContentCaps& caps);
  // All 0 before the handshake.
  const ContentCaps& Caps() const { return caps_; }

  // The ids that were asked for and have no text in the current language.
  void NoteMissingText(int id) { missingTexts_.insert(id); }
  const std::set<int>& MissingTexts() const { return missingTexts_; }

  // Shows the picture with this key. A key that is empty, unknown or holds "-999" changes nothing. The
  // picture is rasterised when it is first drawn, so the latest request always decides.
  static void LoadSpriteAsync(const std::string& key, Image& target);

  static std::string GetCountryCode();
  static bool IsEuropeanOrUKCountry();

  Player player;
  TechBonus techBonus;
  // The code of a selectable language in kLanguages.
  std::string country;
  bool dataLoadCompleate = false;
  // OnStart has run.
  bool onNow = false;

 private:
  static std::string CountryCode(const std::string& setting);

  void LoadData();
  void CreateNewPlayer();
  void SetBasePlayerSetting();
  void VersionConvert0to1();
  void LiftCaps();
  void LeaveScene();
  std::string StampedText();

  DataOptions options_;
  ContentCaps caps_;
  // The rows that the caps have taken off the ends of their tables.
  Tables heldBack_;
  std::set<int> missingTexts_;
};

inline DataManager& Data() {
  return *DataManager::instance;
}

inline Player& Record() {
  return Data().player;
}

}  // namespace gorvik
