/*
 * Registers with the pool a builder for each item in the trash table, keyed by the item's id, and
 * one for the text that flashes up with a ripple. A builder gets a root node and hangs on it the
 * component, the pictures and, for an item, the physics. The tables must be loaded and the pool's
 * instance must exist before registration, which uses both at once.
 */
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"

namespace gorvik::field {
namespace {

// With this size, an item is to the inside of its bin as their widths are in the tables.
constexpr float kItemSize = kBinInnerWidth / (100 * TrashObject::kScalePerWidth * TrashCan::kAnchorScale);

void BuildTrash(Node& root, int id, const std::string& picture) {
  auto& item = root.Add<TrashObject>();
  item.id = id;
  auto& body = root.Add<Rigidbody>();
  body.linearDamping = 0.5f;
  body.angularDamping = 1.5f;

  Node& shape = root.AddChild();
  Image& halo = kit::Icon(shape, Place::Sized(kItemSize * 2.6f, kItemSize * 2.6f), "glow");
  halo.color = kit::kYellow;
  item.feverGlow = &halo.node();
  item.mySprite = &kit::Icon(shape, Place::Sized(kItemSize, kItemSize), picture);
  item.myCol = &shape.Add<Collider>();
  item.myCol->tag = TrashObject::kTag;
  item.myCol->friction = 0.3f;
  item.myCol->bounce = 0.12f;
  // The outline is taken at the size the picture is drawn, so that items touch where they seem to.
  // An item without a picture gets no hull.
  if (item.mySprite->picture()) item.myCol->SetHull(*item.mySprite->picture(), {kItemSize, kItemSize});
}

void BuildTapText(Node& root) {
  constexpr float kSeconds = DiscountTimerEffect::kSeconds;
  auto& effect = root.Add<DiscountTimerEffect>();
  Image& ripple = kit::Icon(root, Place::Sized(130, 130), "ring");
  Text& text = BIND(effect, myText,
                    kit::Label(root, Place::Sized(220, 56), "", kit::kTitle.Sized(36).Colored(kit::kSky)));
  // The ripple grows from a fifth to its full size and is gone after 0.3 seconds, while the text
  // stays opaque for half the clip and then fades. The curves are copied into the clip, which
  // outlives this function.
  const Curve spread{{0, 0.2f}, {0.3f, 1, Ease::OutCubic}};
  const Curve rippleAlpha{{0.05f, 0.9f}, {0.3f, 0}};
  const Curve textAlpha{{kSeconds / 2, 1}, {kSeconds, 0}};
  root.Add<Animator>().AddDefaultClip("tap", kSeconds, [&, spread, rippleAlpha, textAlpha](float t) {
    ripple.node().SetScale(spread(t));
    ripple.color.a = rippleAlpha(t);
    text.color.a = textAlpha(t);
  });
}

}  // namespace

void RegisterTrashTemplates() {
  PoolManager& pool = *PoolManager::inst;
  for (const Trashs::Trash& row : Data().trash.listtrashRow) {
    pool.Register(PoolManager::TrashKey(row.id),
                  [id = row.id, picture = row.img_name](Node& root) { BuildTrash(root, id, picture); });
  }
  pool.Register(DiscountTimerEffect::kPoolKey, BuildTapText);
}

}  // namespace gorvik::field
