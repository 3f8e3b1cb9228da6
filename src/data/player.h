#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields.h"
#include "data/other_data.h"
#include "data/tables/equipment_tables.h"

namespace gorvik {

// The save record: everything that one player has reached. The names and the order of the fields are the
// format of the save file, the server's copy and the cloud slot.
struct Player {
  // Version 0 kept ids where later versions keep row indexes; it is converted at start.
  FIELD(int, dataTypeVersion);
  FIELD(std::string, joinDate);
  FIELD(std::string, store);
  FIELD(std::string, nowVersion);
  FIELD(bool, isTest);
  FIELD(std::string, lastEventKey, "0");
  FIELD(bool, tutorialClearCheck);
  FIELD(bool, noAdsCheck);
  FIELD(bool, adjustCheck1);

  // What is equipped, by id.
  FIELD(int, nowUsedFootId);
  FIELD(int, nowUsedTheme);
  FIELD(int, nowUsedBin);
  FIELD(int, nowUsedGuardian, kNone);
  FIELD(std::vector<int>, nowUsedArtifacts, std::vector<int>(6));

  FIELD(int, nowMission, 1);
  FIELD(int, missionClearCount);
  FIELD(int, level, 1);

  // Coins, diamonds, metal, experience toward the next level, uncollected and collected chew.
  FIELD(double, money);
  FIELD(double, gem);
  FIELD(double, junk);
  FIELD(double, exp);
  FIELD(double, nowBuildingMoney);
  FIELD(double, gum);

  // Tokens and currencies of the mini-games. The hearts in use are heart_2048.
  FIELD(double, tongs);
  FIELD(double, magnet);
  FIELD(int, heart);
  FIELD(int, heart_2048);
  FIELD(double, eventCoin_Toothpaste);
  FIELD(int, star_Suika);
  FIELD(double, eventCoin_Suika);
  FIELD(int, token_Snake);
  FIELD(double, eventCoin_Snake);
  FIELD(int, token_Book);
  FIELD(double, eventCoin_Book);

  FIELD(int, ticketGuardian);
  FIELD(int, ticketFoot);
  FIELD(int, ticketArtifact);
  FIELD(int, ticketTalisman);

  // The sum over the unlocked vehicles, kept by DataManager::SetPlayerStatus. Sales use
  // ReturnMaximumSellingWeight, which adds the bonuses.
  FIELD(double, maxtimumSellingWeight);

  // The heaviest and the dearest sale, and lifetime totals.
  FIELD(double, maximizeWeight);
  FIELD(double, maximumSellPrice);
  FIELD(double, accumulatedPrice);
  FIELD(double, accumulatedWeight);
  FIELD(int, accumulatedGatchaFoot);
  FIELD(int, accumulatedGatchaGuardian);
  FIELD(int, accumulatedGatchaArtifact);
  FIELD(int, accumulatedGatchaTalisman);

  FIELD(int, gachaLevelGuardian);
  FIELD(int, gachaLevelFoot);
  FIELD(int, gachaLevelUpCountGuardian);
  FIELD(int, gachaLevelUpCountFoot);

  // Progress toward the current guide mission.
  FIELD(int, checkCount);
  FIELD(int, criticalCount);
  FIELD(double, damageCheck);
  FIELD(double, sellPriceCheck);
  FIELD(double, checkWeight);
  FIELD(double, accumulatedWeightCheck);
  FIELD(int, tutorialCnt);

  FIELD(std::string, saveDate);
  FIELD(bool, unlocked_RealEstate);

  // Row indexes, except for skills, themes and buildings, which are listed by id.
  FIELD(std::vector<int>, unlocked_Trash);
  FIELD(std::vector<int>, unlocked_Bin);
  FIELD(std::vector<int>, unlocked_Vehicle);
  FIELD(std::vector<int>, unlocked_Foot);
  FIELD(std::vector<int>, unlocked_Skill);
  FIELD(std::vector<int>, unlocked_Theme);
  FIELD(std::vector<int>, unlocked_Guardian);
  FIELD(std::vector<int>, unlocked_Artifact);
  FIELD(std::vector<int>, unlocked_BuildingTheme);
  FIELD(std::vector<int>, unlocked_Building);

  // One level per table row; for the collections, one per set.
  FIELD(std::vector<int>, upgrade_Trash);
  FIELD(std::vector<int>, upgrade_TrashSpeed);
  FIELD(std::vector<int>, upgrade_Bin);
  FIELD(std::vector<int>, upgrade_Vehicle);
  FIELD(std::vector<int>, upgrade_Foot);
  FIELD(std::vector<int>, upgrade_Skill);
  FIELD(std::vector<int>, upgrade_Guardian);
  FIELD(std::vector<int>, upgrade_Artifact);
  FIELD(std::vector<int>, upgrade_Building);
  FIELD(std::vector<int>, upgrade_Techtree);
  FIELD(std::vector<int>, upgrade_CollectionTrash);
  FIELD(std::vector<int>, upgrade_CollectionBin);

  // Pieces owned, per table row.
  FIELD(std::vector<int>, count_Foot);
  FIELD(std::vector<int>, count_Artifact);
  FIELD(std::vector<int>, count_Guardian);

  // Packages bought, per set of the shop and of the weekly packs.
  FIELD(std::vector<int>, shopChecker);
  FIELD(std::vector<int>, shop3Checker);

  // Doublings bought for the chew store.
  FIELD(int, chewCargoSizer);

  // The income rates of the last five sales.
  FIELD(std::vector<double>, averageIncome, std::vector<double>(5));

  FIELD(OtherData, otherData);

  static bool ReturnUnlockCheck(const std::vector<int>& list, int id);
  bool ReturnHaveTrash(int id) const;
  bool ReturnHaveBin(int id) const;
  bool ReturnHaveTheme(int id) const;
  static int ReturnThemeIndex(int id);

  // The row index of the newest vehicle.
  int ReturnVehicle() const;

  // The best piece ever obtained, or the first row.
  const Guardians::Guardian& ReturnLastGuardian() const;
  const Foots::Foot& ReturnLastFoot() const;

  // The first row of which a piece is owned, or 0.
  int ReturnHaveGuardian() const;
  int ReturnHaveFoot() const;

  static int ReturnUpgradeCount(const std::vector<int>& list);
  static int FindMaxNumber(const std::vector<int>& list);
  double ReturnAverageIncome() const;

  // The capacity of one sale in grams, with research and the talisman.
  double ReturnMaximumSellingWeight() const;

  // Removes repeated ids from unlocked_Theme.
  void CheckThemeID();

  // A record without a theme or a bin in use was never a player's.
  bool IsDamaged() const { return nowUsedTheme == 0 || nowUsedBin == 0; }
};

std::string PlayerToJson(const Player& player);

// Nothing if the text is not a record. Members that the text lacks keep their initial values.
std::optional<Player> PlayerFromJson(std::string_view text);

}  // namespace gorvik
