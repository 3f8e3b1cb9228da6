#pragma once

#include "engine/camera.h"
#include "scenes/main/layers.h"

// The play field. It is drawn in the order in which it is built.
namespace gorvik::field {

// Where things are, in world units from the centre of the screen.
inline constexpr float kGroundY = -2.82f;
// Every bin is a picture of 600 by 600 dots, with the same hollow inside.
inline constexpr float kBinDot = 0.008f;
inline constexpr float kBinFloorY = kGroundY + 70 * kBinDot;
inline constexpr float kBinRimY = kGroundY + 520 * kBinDot;
inline constexpr float kBinCenterY = (kBinFloorY + kBinRimY) / 2;
// Half way up; the bin widens toward its rim.
inline constexpr float kBinInnerWidth = 390 * kBinDot;
// The picture of a bin, with all its trim, is a square that starts a little below the ground.
inline constexpr float kBinPictureDots = 600;
inline constexpr float kBinPictureBottomDots = -10;
inline constexpr float kBinPictureSize = kBinPictureDots * kBinDot;
inline constexpr float kBinPictureBottomY = kGroundY + kBinPictureBottomDots * kBinDot;
// Trash appears at this height, behind the top bar.
inline constexpr float kSpawnY = 7.4f;

inline constexpr float kCanvasUnits = Camera::kCanvasUnitsPerWorldUnit;

// A node of the world whose children are measured in canvas units, so that the kit can be used in it.
inline Node& Scenery(Node& parent, float worldY) {
  Node& node = parent.AddChild(Place::Center(0, worldY, 0, 0));
  node.SetScale(1 / kCanvasUnits);
  return node;
}

void BuildStage(OnPlayScene& scene);
void BuildFeverBackdrop(OnPlayScene& scene);
void BuildFeverTitle(OnPlayScene& scene);
// Yields the animator that squashes the bin and its load under a blow; its trigger is "blow".
Animator& BuildBins(OnPlayScene& scene);
void BuildPress(OnPlayScene& scene, Animator& binSquash);
void BuildVehicles(OnPlayScene& scene);

// The bins' labels are drawn with `labels`, a layer of the interface.
void RegisterBinTemplate(const Node& labels);
void RegisterTrashTemplates();

// Keeps a piece of the interface where it stands by the bin, its middle `away` canvas units from a corner
// of the bin's picture, wherever the window's shape and the pages put the bin and whatever its scale. The
// corner runs from the picture's bottom left (0, 0) to its top right (1, 1).
void StandByTheBin(Node& node, Vec2 corner, Vec2 away);

// How much more of the room a window taller than the reference canvas shows above the bin, in world units.
// What comes into view from above starts that much higher, so that it still starts out of sight.
float HeightAboveTheView();

void BuildSellControls(OnPlayScene& scene);
void BuildSkillButtons(OnPlayScene& scene);
void BuildFraming(OnPlayScene& scene);

}  // namespace gorvik::field
