/*
 * Fills the dialogue box and places it on the screen. KeepClearOf uses the height stored by
 * SetLine, so SetLine comes first.
 */
#include "tutorial/dialog_popup.h"

#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "data/text.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr float kDropBelowHeight = 50;

}  // namespace

void DialogPopup::SetLine(const Speaker& speaker, int scriptKey, float heightPercent) {
  const bool hasPortrait = speaker.pictureKey != nullptr;
  heightPercent_ = heightPercent;
  name->SetText(speaker.nameKey == kNone ? std::string() : Tr(speaker.nameKey));
  script->SetText(hasPortrait ? Tr(scriptKey) : std::string());
  centerScript->SetText(hasPortrait ? std::string() : Tr(scriptKey));
  if (hasPortrait) DataManager::LoadSpriteAsync(speaker.pictureKey, *picture);
  speakerParts->SetActive(hasPortrait);
  speakerAnim->SetTrigger("show");
}

void DialogPopup::KeepClearOf(const Rect& area) const {
  const float screen = Engine::current().canvasSize().y;
  const float half = popup->size().y / 2;
  const float above = area.max.y + half;
  const float below = area.min.y - half;
  // Heights count from the bottom. On a screen of 1000, 50 percent gives 450. With a box 200 high
  // and an area from 400 to 500, above is 600 and below 300. Both are 150 away, and the tie goes
  // above. If neither fits, the box stays at its height.
  float y = heightPercent_ / 100 * screen - kDropBelowHeight;
  if (!area.IsEmpty() && y > below && y < above) {
    const bool fitsAbove = above + half <= screen;
    const bool fitsBelow = below - half >= 0;
    if (fitsAbove && (!fitsBelow || above - y <= y - below)) {
      y = above;
    } else if (fitsBelow) {
      y = below;
    }
  }
  popup->SetAnchoredPosition({0, y - screen / 2});
}

}  // namespace gorvik
