#include "core/money_effect.h"

#include <algorithm>

#include "data/currency.h"
#include "data/pool_manager.h"
#include "engine/camera.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

// As large as an amount grows when it pops in.
constexpr float kPopScale = 1.25f;
constexpr int kMostLifts = 8;
// The room left between two texts in one column, as a share of the height of a line.
constexpr float kLineGapShare = 0.25f;
// How far below a title that it must not cross an amount begins to fade out.
constexpr float kFadeReach = 12;

Rect Letters(const Text& text) {
  const TextLayout& layout = text.Layout();
  return layout.ink().Intersection(layout.bounds());
}

// Where the letters are now on the canvas.
Rect LettersOnCanvas(const Text& text) {
  const Rect letters = Letters(text);
  const Vec2 center = text.node().rect().Center();
  Affine toCanvas = text.node().toWorld();
  for (const Node* up = &text.node(); up; up = up->parent()) {
    if (up == &Engine::current().world()) toCanvas = Camera::main().WorldToCanvas() * toCanvas;
  }
  return toCanvas.Bounds({letters.min + center, letters.max + center});
}

// Where the letters are now, at the size that they reach.
Rect LettersOnScreen(const Text& text, float scale) {
  const Rect letters = Letters(text);
  const Vec2 center = text.node().rect().Center();
  const Rect now = text.node().toWorld().Bounds({letters.min + center, letters.max + center});
  return Rect::Around(now.Center(), letters.Size() * scale);
}

// A text in the same column that is not wholly below the box, with room to spare: a new one that started
// under it would rise faster and catch it up.
bool Blocks(const Rect& other, const Rect& box, float gap) {
  return other.min.x < box.max.x && other.max.x > box.min.x && other.max.y + gap > box.min.y;
}

}  // namespace

Vec2 ClearOfTextsInTheAir(Vec2 point, const Text& text, const std::vector<const Text*>& inTheAir,
                          float scale) {
  Rect box = Rect::Around(point, Letters(text).Size() * scale);
  const float gap = box.Size().y * kLineGapShare;
  for (int lift = 0; lift < kMostLifts; ++lift) {
    const auto covered = std::ranges::find_if(inTheAir, [&](const Text* other) {
      return other != &text && Blocks(LettersOnScreen(*other, scale), box, gap);
    });
    if (covered == inTheAir.end()) break;
    const float up = LettersOnScreen(**covered, scale).max.y + gap - box.min.y;
    box = {box.min + Vec2{0, up}, box.max + Vec2{0, up}};
  }
  return {point.x, box.Center().y};
}

MoneyEffect& MoneyEffect::Show(const std::string& key, Node& parent, double price) {
  auto& effect = PoolManager::inst->GetPoolItem<MoneyEffect>(key);
  effect.key_ = key;
  effect.keepBelow = nullptr;
  effect.riseShare = 1;
  effect.myText->SetText(Currency::ToCurrencyString(price));
  Node& node = effect.node();
  node.SetParent(parent);
  node.SetPosition(Camera::main().WorldToScreenPoint({}));
  node.SetScale(1);
  node.SetActive(true);
  return effect;
}

void MoneyEffect::PlaceAt(Vec2 point) {
  std::vector<const Text*> inTheAir;
  for (const Node* sibling : node().parent()->Children()) {
    const auto* other = sibling->Find<MoneyEffect>();
    if (sibling->activeSelf() && other && other != this && other->key_ == key_)
      inTheAir.push_back(other->myText);
  }
  node().SetPosition(ClearOfTextsInTheAir(point, *myText, inTheAir, kPopScale * node().scale().y));
}

float MoneyEffect::ShareBelowTitle() const {
  if (keepBelow == nullptr || !keepBelow->node().activeInHierarchy()) return 1;
  const Rect title = LettersOnCanvas(*keepBelow);
  const Rect own = LettersOnCanvas(*myText);
  if (own.max.x <= title.min.x || own.min.x >= title.max.x) return 1;
  return std::clamp((title.min.y - own.max.y) / kFadeReach, 0.0f, 1.0f);
}

void MoneyEffect::ReturnObject() {
  PoolManager::inst->ReturnPoolObject(key_, node());
}

}  // namespace gorvik
