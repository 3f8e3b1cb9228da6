#pragma once

#include "engine/component.h"
#include "research/estate_rules.h"

namespace gorvik {

class Animator;
class Image;

// A building as it stands in its cluster's picture.
class BuildingObject : public Component {
 public:
  static constexpr const char* kPoolKey = "BuildingObject";

  // Takes on the building's picture, and its place in the cluster's.
  void SetImage(const Building& building);
  // How far across its cluster's picture the building stands.
  float ShareOfWidth() const;
  void SetGauge(float share) const;
  // Shows a payout, if the building can be seen.
  void CallEffect() const;
  void OnDisable() override;

  const Building* row = nullptr;
  Image* myImg = nullptr;
  // "show" raises the building out of the ground.
  Animator* myAnim = nullptr;
  Node* particle = nullptr;
  // Carries the gauge.
  Node* clusterBone = nullptr;
  Image* gauge = nullptr;
  Node* effectAnim = nullptr;
};

}  // namespace gorvik
