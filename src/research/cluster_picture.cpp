/*
 * Places one cluster's land and moves the view over it. Every move goes through Pose, which limits
 * x, and first kills glide_, whose next step would otherwise overwrite it.
 */
#include "research/cluster_picture.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/format.h"
#include "research/building_object.h"

namespace gorvik {

void ClusterPicture::SetCluster(int index) {
  index_ = index;
  land->SetPicture(Format("cluster_{0}", index + 1));
  Recenter();
}

void ClusterPicture::Recenter() {
  glide_.Kill();
  Pose(0.5f, node().scale(), HomeX());
}

void ClusterPicture::LookAt(float share, Vec2 zoom, float seconds) {
  glide_.Kill();
  const Place from = node().place();
  const Vec2 fromZoom = node().scale();
  glide_ = tween::Progress(node(), seconds, [=, this](float t) {
    Pose(Lerp(from.pivot.x, share, t), Lerp(fromZoom, zoom, t), Lerp(from.anchoredPosition.x, HomeX(), t));
  });
}

float ClusterPicture::MiddleOfBuildings() const {
  float sum = 0;
  float count = 0;
  for (const BuildingObject* object : contents) {
    if (object == nullptr) continue;
    sum += object->ShareOfWidth();
    ++count;
  }
  // Two buildings at 0.2 and 0.6 give 0.4. The mean needs at least one filled slot.
  return sum / count;
}

void ClusterPicture::SetZoom(float zoom) {
  glide_.Kill();
  Pose(node().place().pivot.x, {zoom, zoom}, node().anchoredPosition().x);
}

void ClusterPicture::SetX(float x) {
  glide_.Kill();
  Pose(node().place().pivot.x, node().scale(), x);
}

// However it is moved, the land's edges stay outside the view.
void ClusterPicture::Pose(float share, Vec2 zoom, float x) {
  // The x at which the land stays centred although its pivot has moved: at share 0.75 and zoom 2
  // that is half of kSize.x beyond home.
  const float centredX = HomeX() + (share - 0.5f) * kSize.x * zoom.x;
  // Zoom 1 leaves no play; below it, max keeps std::clamp's low bound from passing the high one.
  const float slack = std::max(0.0f, reach * (zoom.x - 1));
  Place place = node().place();
  place.pivot = {share, 0};
  place.anchoredPosition = {std::clamp(x, centredX - slack, centredX + slack), kGroundY};
  node().SetPlace(place);
  node().SetScale(zoom);
}

}  // namespace gorvik
