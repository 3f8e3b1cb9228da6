/*
 * Places a cluster's picture on its rail and zooms it about a movable pivot. Each move, whether a
 * glide or a step of the fingers, first kills the running glide and then sets its result through
 * Pose, which clamps it.
 */
#include "research/building_block.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/format.h"
#include "research/building_object.h"

namespace gorvik {

void BuildingBlock::SetCluster(int index) {
  index_ = index;
  land->SetPicture(Format("cluster_{0}", index + 1));
  Recenter();
}

void BuildingBlock::Recenter() {
  glide_.Kill();
  Pose(0.5f, node().scale(), HomeX());
}

void BuildingBlock::LookAt(float share, Vec2 zoom, float seconds) {
  glide_.Kill();
  const Place from = node().place();
  const Vec2 fromZoom = node().scale();
  glide_ = tween::Progress(node(), seconds, [=, this](float t) {
    Pose(Lerp(from.pivot.x, share, t), Lerp(fromZoom, zoom, t), Lerp(from.anchoredPosition.x, HomeX(), t));
  });
}

float BuildingBlock::MiddleOfBuildings() const {
  float sum = 0;
  float count = 0;
  for (const BuildingObject* object : contents) {
    if (object == nullptr) continue;
    sum += object->ShareOfWidth();
    ++count;
  }
  return sum / count;
}

void BuildingBlock::SetZoom(float zoom) {
  glide_.Kill();
  Pose(node().place().pivot.x, {zoom, zoom}, node().anchoredPosition().x);
}

void BuildingBlock::SetX(float x) {
  glide_.Kill();
  Pose(node().place().pivot.x, node().scale(), x);
}

// However it is moved, the land's edges stay outside the view.
void BuildingBlock::Pose(float share, Vec2 zoom, float x) {
  // Moving the pivot shifts the picture, so this is the x that keeps its middle at home: a share
  // of 0.75 at zoom 2 gives 300 to the right.
  const float centredX = HomeX() + (share - 0.5f) * kSize.x * zoom.x;
  // At zoom 1 the land just fills the view and cannot move; a reach of 300 at zoom 2 allows 300
  // either way.
  const float slack = std::max(0.0f, reach * (zoom.x - 1));
  Place place = node().place();
  place.pivot = {share, 0};
  place.anchoredPosition = {std::clamp(x, centredX - slack, centredX + slack), kGroundY};
  node().SetPlace(place);
  node().SetScale(zoom);
}

}  // namespace gorvik
