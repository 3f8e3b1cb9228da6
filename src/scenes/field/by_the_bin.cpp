#include "core/game_manager.h"
#include "engine/engine.h"
#include "scenes/field/field.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik::field {
namespace {

class ByTheBin : public Component {
 public:
  ByTheBin(Vec2 corner, Vec2 away) : corner_(corner), away_(away) {}

  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  // The camera puts the bin's picture where the framing wants it, so this follows the framing, and not the
  // bin as it hops at a sale or gives under a blow. An open page covers it where it stood by the bin with
  // the pages closed, as the tutorial, which keeps it in view, opens and closes them.
  void Follow() {
    if (GameManager::instance != nullptr && Hub().bottomMenuManager->onBottomPage) return;
    const Rect picture =
        Camera::main().WorldToCanvas().Bounds({{-kBinPictureSize / 2, kBinPictureBottomY},
                                               {kBinPictureSize / 2, kBinPictureBottomY + kBinPictureSize}});
    const Vec2 shift = picture.min + picture.Size() * corner_ + away_ - node().WorldRect().Center();
    node().SetAnchoredPosition(node().anchoredPosition() + shift);
  }

  Vec2 corner_;
  Vec2 away_;
};

}  // namespace

void StandByTheBin(Node& node, Vec2 corner, Vec2 away) {
  node.Add<ByTheBin>(corner, away);
}

}  // namespace gorvik::field
