/*
 * Dresses a pooled object as one building: SetImage takes the row and turns its ten-thousandths
 * into place, height and gauge position, and the other methods serve the gauge and the payout
 * effect. ShareOfWidth reads `row`, so SetImage has to run first.
 */
#include "research/building_object.h"

#include "data/data_manager.h"
#include "engine/drawing/image.h"
#include "research/building_block.h"

namespace gorvik {
namespace {

// The table gives places and sizes in ten-thousandths of these.
constexpr float kFullHeight = 500;
constexpr float kGaugeRange = 300;
constexpr float kEffectSeconds = 2;

float Share(double tenThousandths) {
  return static_cast<float>(tenThousandths / 10000);
}

}  // namespace

void BuildingObject::SetImage(const Building& building) {
  row = &building;
  DataManager::LoadSpriteAsync(building.img_name, *myImg);
  // Places count from the picture's middle: a position_rate_x of 7500 gives 0.75 - 0.5, or +0.25
  // of the width.
  node().SetAnchoredPosition({(ShareOfWidth() - 0.5f) * BuildingBlock::kSize.x, 0});
  myImg->node().SetSize({myImg->node().size().x, Share(building.height_rate) * kFullHeight});
  particle->SetScale(Share(building.height_rate));
  clusterBone->SetScale(Share(building.gauge_size));
  clusterBone->SetAnchoredPosition({(Share(building.gauge_x_local) - 0.5f) * kGaugeRange,
                                    (Share(building.gauge_y_global) - 0.5f) * BuildingBlock::kSize.y});
}

float BuildingObject::ShareOfWidth() const {
  return Share(row->position_rate_x);
}

void BuildingObject::SetGauge(float share) const {
  gauge->fillAmount = share;
}

void BuildingObject::CallEffect() const {
  if (!activeInHierarchy()) return;
  effectAnim->SetActive(true);
  After(kEffectSeconds, [this] { effectAnim->SetActive(false); });
}

// An object disabled within the two seconds would otherwise still show its payout when it is
// enabled again.
void BuildingObject::OnDisable() {
  effectAnim->SetActive(false);
}

}  // namespace gorvik
