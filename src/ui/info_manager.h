#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class EquipItemBox;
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

  void Start() override;

  void SetStatus();
  void ExitPage();

  // By Row.
  std::vector<StatusItem*> status;
  Image* playerCharacter = nullptr;
  EquipItemBox* equip_FootSlot = nullptr;
  // The frames of the grades, by colour.
  std::vector<const Picture*> itemBoxs;
  Image* guardianSprite = nullptr;
  Text* guardianGrade = nullptr;
  Node* noGuardian = nullptr;
  // The lower half shows the rows above or the hall of fame.
  Button* statusBtn = nullptr;
  Button* rankingBtn = nullptr;

 private:
  void SetBonusRows() const;
  void SetLockableRows() const;
  void SetEquipment() const;
};

}  // namespace gorvik
