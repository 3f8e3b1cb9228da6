#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/fields.h"

namespace gorvik {

// The columns that press feet and guardians share.
struct EquipmentRow {
  FIELD(int, id);
  FIELD(int, order);
  FIELD(std::string, grade);
  // The grade's frame, counted from 1.
  FIELD(int, color);
  FIELD(std::string, img_name);
  FIELD(int, initial_open);
  // Pieces used up by one merge into the next row.
  FIELD(int, next_needs);
};

// A gacha machine draws from this many consecutive rows, starting at the row of its level.
constexpr int kGachaTierCount = 7;

constexpr int TopGachaLevel(int rowCount) {
  return rowCount > kGachaTierCount ? rowCount - kGachaTierCount : 0;
}

struct Foots {
  struct Foot : EquipmentRow {
    using EquipmentRow::VisitField;
    FIELD(TextId, foot_description);
    FIELD(double, foot_gauge);
    FIELD(double, foot_power);
  };

  FIELD(std::vector<Foot>, listfootRow);

  int ReturnIndex(int id) const;
  // The equipped press foot.
  const Foot* ReturnToID() const;
};

struct Guardians {
  struct Guardian : EquipmentRow {
    using EquipmentRow::VisitField;
    FIELD(TextId, guardian_description);
    FIELD(double, guardian_power);
  };

  FIELD(std::vector<Guardian>, listguardianRow);

  int ReturnIndex(int id) const;
  const Guardian* ReturnGuardianFromID(int id) const;
};

// Rows 0 to 6 are the artifacts and rows 7 to 12 the talismans.
struct Artifacts {
  struct Artifact {
    FIELD(int, id);
    // The position in the list; kNone hides the row.
    FIELD(int, order);
    FIELD(TextId, artifact_description);
    FIELD(std::string, img_name);
    FIELD(int, initial_open);
    FIELD(int, talisman_artifact_initial_power);
    FIELD(double, artifact_plus_power);
    FIELD(double, artifact_minus_power);
    // The levels at which the stages of enhancement change, and each stage's chance in ten-thousandths.
    FIELD(std::vector<int>, buildup_rate_change_level);
    FIELD(std::vector<int>, buildup_rate);
    // kNone for no maximum.
    FIELD(int, max_level);
  };

  FIELD(std::vector<Artifact>, listartifactRow);

  std::map<int, int> indexes;
  // The rows that are shown.
  int useCount = 0;
  void SetDictionary();

  int ReturnThisIndex(int id) const;
  const Artifact* ReturnToID(int id) const;

  // The player's talisman factors; 1 while the talisman is not owned.
  double ReturnTalismanChew() const;
  double ReturnTalismanCompress() const;
  double ReturnTalismanOffline() const;
  double ReturnTalismanTrash() const;
  double ReturnTalismanCoin() const;
  double ReturnTalismanSell() const;
};

struct Gacharates {
  struct Gacharate {
    FIELD(int, id);
    // In ten-thousandths.
    FIELD(int, rate);
  };

  FIELD(std::vector<Gacharate>, listgacharateRow);
};

struct Gachalevels {
  struct Gachalevel {
    FIELD(int, id);
    FIELD(int, levelup_try_count);
  };

  FIELD(std::vector<Gachalevel>, listgachalevelRow);
};

}  // namespace gorvik
