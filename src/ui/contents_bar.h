#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/scene_classes.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/research_tables.h"
#include "data/tables/trash_tables.h"
#include "data/tables/upgrade_tables.h"
#include "engine/component.h"

namespace gorvik {

class Picture;
struct UpgradeOffer;
struct UpgradeTerms;

// One row of an upgrade or equipment list. A row is recycled, so drawing it writes every widget and binds
// every action anew. Each kind of row has a template of its own, with only the widgets that the kind uses.
class ContentsBar : public Component {
 public:
  void UpdateBar(const Trashs::Trash& trash);
  void UpdateBar(const Bins::Bin& bin);
  void UpdateBar(const Skills::Skill& skill);
  void UpdateBar(const Vehicles::Vehicle& vehicle);
  void UpdateBar(const Guardians::Guardian& guardian);
  void UpdateBar(const Foots::Foot& foot);
  void UpdateBar(const Artifacts::Artifact& artifact);
  void UpdateBar(const Buildings::Building& building);
  // A ranking row: 0 is the player's own, and those after it wear the medals.
  void UpdateBar(int num) const;

  // Celebrates a purchase.
  void Flash() const;
  // Counts down the rest after a challenge on this bin's button.
  void ShowChallengeRest(double seconds) const;

  // The position in the list, and the id of what is shown there.
  int row = -1;
  int id = 0;

  Text* _name = nullptr;
  Image* icon = nullptr;
  // The icon's frame, and for equipment its picture by grade colour.
  Image* box = nullptr;
  std::vector<const Picture*> itemBoxs;
  // For guardians and press feet, the pieces owned.
  Text* level = nullptr;
  Node* levelBadge = nullptr;
  // Up to two effects, now and after the next purchase.
  Node* options = nullptr;
  Text* nowOption = nullptr;
  Text* upgradeOption = nullptr;
  Text* nowOptionOther = nullptr;
  Text* upgradeOptionOther = nullptr;
  // Stands in for the next values when they would be the same.
  Text* questText = nullptr;
  Animator* myAnim = nullptr;
  Node* noticeIcon = nullptr;

  // Upgrades, merges or enhances, by tap and by hold.
  Button* upgradeBtn = nullptr;
  Node* unActivePanel = nullptr;
  Text* buyPrice_Activity = nullptr;
  // The levels that a tap buys, or the pieces that a merge takes.
  Text* countText = nullptr;
  Node* priceType_Coin = nullptr;
  Node* priceType_Gem = nullptr;
  Node* maxLevel = nullptr;

  // Buys, challenges or passes a spare piece on.
  Button* unlockBtn = nullptr;
  Node* unActiveBuy = nullptr;
  Text* buyPrice_Locked = nullptr;

  Button* setEquipBtn = nullptr;
  // On what is in use, and on every vehicle owned.
  Node* equippedMark = nullptr;

  // Over what is not owned, and over what cannot be had yet.
  Node* closePanel = nullptr;
  Node* questOpenPanel = nullptr;
  // What the lock of `questOpenPanel` says it waits for.
  Text* questOpenText = nullptr;

  Node* playerBackground = nullptr;
  std::vector<Node*> medals;

 private:
  struct EquipmentKind;

  // The action runs on a tap, and again and again while the button is held, until it gives false.
  static void BindRepeatable(Button& button, std::function<bool()> action);

  void ShowIcon(const std::string& key, bool owned, float percent = 100) const;
  void ShowLevel(int now, bool atMaximum) const;
  void ShowOffer(const UpgradeTerms& terms, const UpgradeOffer& offer) const;
  // The value after the purchase, or a word where there is none or it would read like the value `now` shows.
  static std::string NextValueText(const UpgradeOffer& offer, const std::string& next, const Text& now);
  void ShowUnlockPrice(double price) const;
  void ShowOwned(bool owned) const;

  void ShowOwnedTrash(const Trashs::Trash& trash, int index);
  void ShowOwnedBin(const Bins::Bin& bin, int index);
  void ShowLockedBin(const Bins::Bin& bin);
  void ShowEquipment(const EquipmentRow& piece, int index, const EquipmentKind& kind);
  void ShowArtifactButtons(const Artifacts::Artifact& artifact, int index);
};

}  // namespace gorvik
