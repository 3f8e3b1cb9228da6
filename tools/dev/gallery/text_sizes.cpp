#include "dev/gallery/text_sizes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "dev/widgets.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/widgets/button.h"

namespace gorvik {
namespace {

// Fainter than this, a text is fading in or out.
constexpr float kFaint = 0.5f;
// Sizes closer than this, in canvas units, are one size.
constexpr float kSizeSlack = 0.5f;
// Buttons whose middles and heights differ by no more than this, in canvas units, stand in one row.
constexpr float kRowSlack = 2;

struct DrawnLabel {
  const Text* text;
  // The letters' height as drawn, in canvas units.
  float size;
  // As fitted into its box, whatever the scale that a tile or a popup passes through as it moves.
  float fitted;
  Rect area;
};

std::vector<DrawnLabel> DrawnLabels(const Engine& engine) {
  std::vector<DrawnLabel> labels;
  for (const DrawnGraphic& drawn : engine.Frame()) {
    const auto* text = dynamic_cast<const Text*>(drawn.graphic);
    if (text == nullptr || text->ShownText().empty() || text->color.a * drawn.alpha < kFaint) continue;
    const Rect area = drawn.toCanvas.Bounds(text->node().rect());
    if (area.Intersection(drawn.clip).IsEmpty()) continue;
    const float fitted = text->Layout().size();
    labels.push_back({text, fitted * drawn.toCanvas.Scale().y, fitted, area});
  }
  return labels;
}

std::string Describe(const Text& text) {
  return NearestName(text.node()) + " \"" + text.ShownText() + "\"";
}

std::string Units(float size) {
  return ToText(std::round(size * 10) / 10);
}

struct Control {
  const PointerTrigger* trigger;
  Rect area;
  // The smallest drawn size of its labels, by the size of their style.
  std::map<float, const DrawnLabel*> labels;
};

bool InOneRow(const Control& a, const Control& b) {
  return a.trigger->node().parent() == b.trigger->node().parent() &&
         std::abs(a.area.Center().y - b.area.Center().y) <= kRowSlack &&
         std::abs(a.area.Size().y - b.area.Size().y) <= kRowSlack;
}

}  // namespace

std::vector<std::string> FindSmallTexts(const Engine& engine) {
  std::vector<std::string> flaws;
  for (const DrawnLabel& label : DrawnLabels(engine)) {
    if (label.size < kLeastTextSize - kSizeSlack)
      flaws.push_back("small text " + Describe(*label.text) + " at " + Units(label.size));
  }
  return flaws;
}

std::vector<std::string> FindUnevenLabels(const Engine& engine) {
  const std::vector<DrawnLabel> labels = DrawnLabels(engine);
  std::vector<Control> controls;
  for (const DrawnLabel& label : labels) {
    const PointerTrigger* trigger = label.text->node().FindInParents<PointerTrigger>();
    if (trigger == nullptr || dynamic_cast<const Button*>(trigger) == nullptr) continue;
    auto control = std::ranges::find(controls, trigger, &Control::trigger);
    if (control == controls.end()) {
      const Node& node = trigger->node();
      controls.push_back({trigger, node.toWorld().Bounds(node.rect()), {}});
      control = std::prev(controls.end());
    }
    const DrawnLabel*& kept = control->labels[label.text->style().size];
    if (kept == nullptr || label.fitted < kept->fitted) kept = &label;
  }
  std::vector<std::string> flaws;
  for (auto control = controls.begin(); control != controls.end(); ++control) {
    for (auto other = std::next(control); other != controls.end(); ++other) {
      if (!InOneRow(*control, *other)) continue;
      for (const auto& [style, label] : control->labels) {
        const auto match = other->labels.find(style);
        if (match == other->labels.end() || std::abs(match->second->fitted - label->fitted) <= kSizeSlack)
          continue;
        flaws.push_back("uneven labels in a row: " + Describe(*label->text) + " at " + Units(label->fitted) +
                        " and " + Describe(*match->second->text) + " at " + Units(match->second->fitted));
      }
    }
  }
  return flaws;
}

}  // namespace gorvik
