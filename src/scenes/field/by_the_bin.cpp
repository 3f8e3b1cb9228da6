#include "engine/engine.h"
#include "scenes/field/field.h"

namespace gorvik::field {
namespace {

class ByTheBin : public Component {
 public:
  explicit ByTheBin(Vec2 fromBin) : fromBin_(fromBin) {}

  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }

 private:
  // The camera puts the bin's picture where the framing wants it, so this follows the framing, and not the
  // bin as it hops at a sale or gives under a blow.
  void Place() {
    const Camera& camera = Camera::main();
    const Rect picture =
        camera.WorldToCanvas().Bounds({{-kBinPictureSize / 2, kBinPictureBottomY},
                                       {kBinPictureSize / 2, kBinPictureBottomY + kBinPictureSize}});
    const Vec2 away = picture.Center() + fromBin_ * camera.zoom - node().WorldRect().Center();
    node().SetAnchoredPosition(node().anchoredPosition() + away);
  }

  Vec2 fromBin_;
};

}  // namespace

void StandByTheBin(Node& node, Vec2 fromBin) {
  node.Add<ByTheBin>(fromBin);
}

}  // namespace gorvik::field
