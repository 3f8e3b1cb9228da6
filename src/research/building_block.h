#pragma once

#include <array>

#include "engine/component.h"
#include "engine/tween.h"

namespace gorvik {

class BuildingObject;

// One cluster's street. The pictures stand side by side on a rail; each zooms about a point on its ground.
class BuildingBlock : public Component {
 public:
  static constexpr int kPlots = 5;
  // What the places in the building table are measured against.
  static constexpr Vec2 kSize{600, 557.2766f};
  static constexpr float kPitch = 1000;
  static constexpr float kGroundY = 130;

  // Takes on the land of a cluster row, and its place on the rail.
  void SetCluster(int index);
  // Puts the picture back on its own place of the rail, with its middle in view. The zoom stays.
  void Recenter();
  // Glides to a zoom, with this share of the picture's width in the middle of the view.
  void LookAt(float share, Vec2 zoom, float seconds);
  // The mean place of the buildings that stand, as a share of the width. There must be one.
  float MiddleOfBuildings() const;

  // These follow the player's fingers, and so end a glide.
  void SetZoom(float zoom);
  void SetX(float x);

  // By plot; null where nothing stands yet.
  std::array<BuildingObject*, kPlots> contents{};
  Image* land = nullptr;
  Node* buildingsParent = nullptr;
  // How far the land reaches to either side of its middle. The view is as wide as the land.
  float reach = 0;

 private:
  float HomeX() const { return kPitch * static_cast<float>(index_); }
  void Pose(float share, Vec2 zoom, float x);

  int index_ = 0;
  Tween glide_;
};

}  // namespace gorvik
