/*
 * Registers one page that lays every guardian of the data out in a grid, each playing one of seven
 * animations in turn, so that skins and movements can be compared in a single picture.
 */
#include <array>
#include <string>

#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "engine/drawing/image.h"
#include "engine/engine.h"
#include "engine/rig.h"
#include "scenes/kit/guardian.h"

namespace gorvik {
namespace {

// No screen of the game shows every guardian at once, so this lays a sheet of them over whatever is showing.
void ShowEveryGuardian(Driver& driver) {
  constexpr std::array kAnimations = {"idle1", "idle2", "compress", "fever", "sell1", "sell2", "victory"};
  constexpr int kColumns = 4;
  constexpr Vec2 kCell{175, 205};

  Node& sheet = driver.engine().canvas().AddChild(Place::Fill());
  auto& backdrop = sheet.Add<Image>();
  backdrop.solid = true;
  backdrop.color = Color::Hex(0x8fd0f8);

  int index = 0;
  for (const auto& guardian : Data().guardian.listguardianRow) {
    // Fills row by row: index 6 gives column 2 and row 1, so a corner of (350, 205), placed at
    // (360, 225).
    const int column = index % kColumns;
    const int row = index / kColumns;
    const Vec2 corner = kCell * Vec2{static_cast<float>(column), static_cast<float>(row)};
    Rig& rig = kit::Guardian(sheet, Place::TopLeft(10 + corner.x, 20 + corner.y, kCell.x, kCell.y));
    // The first guardian keeps the skin the rig starts with; the others take theirs by id.
    if (index > 0) rig.SetSkin(std::to_string(guardian.id));
    // Wraps round, so index 7 begins again with "idle1".
    rig.Play(kAnimations[index % kAnimations.size()]);
    ++index;
  }
}

const GalleryPages kPages{
    {.name = "guardian-skins", .reach = ShowEveryGuardian, .settle = 0.4, .fromLaunch = true}};

}  // namespace
}  // namespace gorvik
