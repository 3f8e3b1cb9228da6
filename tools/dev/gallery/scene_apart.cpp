#include "dev/gallery/scene_apart.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/trash_can_changer.h"
#include "dev/driver.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

using Flaws = std::vector<std::string>;

constexpr const char* kBin = "TrashCan.canImage";
// How far a guardian's feet and middle may lie from the bin's bottom left corner.
constexpr float kStep = 60;
// The widest gap between a bin beside a page and the press button on it.
constexpr float kBeside = 40;
// The highest that the bin stands over the sell button with the pages closed.
constexpr float kOverTheButtons = 150;

void GuardianAtTheFoot(const Driver& driver, const std::string& guardian, const Rect& bin, Flaws& flaws) {
  if (!driver.IsVisible(guardian)) return;
  const Rect area = driver.Find(guardian).area;
  if (std::abs(area.min.y - bin.min.y) > kStep || std::abs(area.Center().x - bin.min.x) > kStep)
    flaws.push_back(guardian + " stands away from the bin");
}

void BinBesideItsButtons(const Driver& driver, const Rect& bin, Flaws& flaws) {
  if (!driver.IsVisible("skillBtn")) return;
  // Only where the bin has stepped beside the page that the buttons ride on.
  if (bin.min.x < driver.Find("bottomSkillUI").area.max.x) return;
  if (bin.min.x - driver.Find("skillBtn").area.max.x > kBeside)
    flaws.push_back("the bin stands away from its buttons");
}

// With the pages closed, outside the tutorial's smaller world, the bin stands just over its buttons.
void BinOverItsButtons(const Driver& driver, const Rect& bin, Flaws& flaws) {
  if (Hub().onTutorial || !driver.IsVisible("sellingBtn")) return;
  if (bin.min.y - driver.Find("sellingBtn").area.max.y > kOverTheButtons)
    flaws.push_back("the bin stands away from its buttons");
}

void PictureOnce(const Driver& driver, Flaws& flaws) {
  const Rect screen{{}, driver.engine().canvasSize()};
  int shown = 0;
  for (const DrawnGraphic& drawn : driver.engine().Frame()) {
    const auto* image = dynamic_cast<const Image*>(drawn.graphic);
    if (image == nullptr || image->picture() == nullptr) continue;
    // The room beside the picture and the floor below it are drawn again and again.
    if (const std::string& key = image->picture()->key(); key.ends_with("_room") || key.ends_with("_floor"))
      continue;
    bool inBackground = false;
    for (const Node* up = &image->node(); up != nullptr && !inBackground; up = up->parent())
      inBackground = up == Hub().backgroundParent;
    if (inBackground && !drawn.toCanvas.Bounds(image->node().rect()).Intersection(screen).IsEmpty()) ++shown;
  }
  if (shown > 1) flaws.push_back("the world's picture shows " + std::to_string(shown) + " times");
}

}  // namespace

std::vector<std::string> FindSceneApart(const Driver& driver) {
  Flaws flaws;
  if (GameManager::instance == nullptr || !driver.IsVisible(kBin)) return flaws;
  const Rect bin = driver.Find(kBin).area;
  // An open page covers the guardian, and the bin steps away from it.
  if (Hub().bottomMenuManager->onBottomPage) {
    BinBesideItsButtons(driver, bin, flaws);
  } else if (!Hub().trashCanChanger->onNow) {
    // While the bins change, the leaving one is carried off and the guardian waits for the next.
    GuardianAtTheFoot(driver, "guardianParent", bin, flaws);
    GuardianAtTheFoot(driver, "DatabaseManager.guardian", bin, flaws);
    BinOverItsButtons(driver, bin, flaws);
  }
  PictureOnce(driver, flaws);
  return flaws;
}

}  // namespace gorvik
