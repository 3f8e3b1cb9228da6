#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/tween.h"

namespace gorvik {

class MaxtimumLine;
class TrashChecker;
class TrashObject;

// A pooled bin, and the load that lies below its fill line. The bin in use keeps the sell button up to date.
class TrashCan : public Component {
 public:
  static constexpr const char* kPoolKey = "TrashCan";
  static constexpr const char* kTag = "Can";
  static constexpr float kAnchorScale = 1.327f;
  // The fill zone's height is counted from the rim; the floor is this far below it.
  static constexpr float kDepth = 2;

  // An empty bin from the pool, set up and still switched off.
  static TrashCan& Take(int binId);
  // Shows it in the middle of `parent`.
  void PlaceUnder(Node& parent);

  void Update() override;

  // Empties the bin and gives it the picture, the scale and the fill line of its `id`.
  void SetTrashCan();
  // Slides the fill line to the height of the bin's present level.
  void UpdataTrashCan();

  void AddNewTrash(TrashObject& item);
  void RemoveTrash(TrashObject& item);
  // Sends the load back to the pool. What lies above the line stays.
  void ReturnAllMyTrash();

  // The weight of the load with all bonuses, and as much of that as the vehicles carry.
  double EffectiveWeight() const;
  double CarriedWeight() const;
  double ReturnTotalSellingPrice() const;
  // What a sale pays, before the coin bonuses.
  double ReturnTotalSellingPriceMaximum() const;
  void ScreenSetter() const;

  int id = 0;
  // The items in the fill zone, and the sum of their weights before bonuses.
  std::vector<TrashObject*> trashs;
  double totalWeight = 0;

  Node* anchor = nullptr;
  Image* canImage = nullptr;
  Animator* myShake = nullptr;
  // Holds every item that was dropped for this bin, in the fill zone or not.
  Node* trashParent = nullptr;
  TrashChecker* checker = nullptr;
  // Marks the fill line, for the tutorial's spotlight.
  Node* maxtimumLine = nullptr;
  // Hidden until the tutorial shows it.
  MaxtimumLine* tutorialLine = nullptr;

 private:
  float FillHeight() const;

  float lineGoal_ = 0;
  Tween lineMove_;
  double refreshFrom_ = 0;
};

}  // namespace gorvik
