#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class Picture;

class StatusItem : public Component {
 public:
  Text* title = nullptr;
  Text* data = nullptr;
  // Stands in for `data` until the row's feature is unlocked.
  Node* locked = nullptr;
};

// The status page, which sums up the player's strength.
class InfoManager : public Component {
 public:
  enum Row {
    kPressPower,
    kChargeTime,
    kWeightBonus,
    kSpawnTime,
    kCriticalPower,
    kCriticalChance,
    kSuperCriticalPower,
    kSuperCriticalChance,
    kRealEstate,
  };

  void SetStatus();
  void ExitPage();

  // By Row.
  std::vector<StatusItem*> status;
  Image* playerCharacter = nullptr;
  Image* footBox = nullptr;
  Image* footSprite = nullptr;
  Text* footGrade = nullptr;
  // The frames of the grades, by colour.
  std::vector<const Picture*> itemBoxs;
  Image* guardianSprite = nullptr;
  Text* guardianGrade = nullptr;
  Node* noGuardian = nullptr;

 private:
  void SetBonusRows() const;
  void SetLockableRows() const;
  void SetEquipment() const;
};

}  // namespace gorvik
