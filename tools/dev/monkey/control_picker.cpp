#include "dev/monkey/control_picker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dev/widgets.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ui.h"

namespace gorvik {
namespace {

struct Candidate {
  const Node* node;
  std::size_t place;
  // The lowest is tried first.
  double turn = 0;
};

void Collect(const Node& node, std::size_t place, std::vector<Candidate>& candidates) {
  constexpr std::size_t kHashPrime = 1'000'003;
  if (!node.activeSelf() || (node.group && node.group->alpha <= 0)) return;
  if (node.trigger) candidates.push_back({&node, place});
  for (int i = 0; i < node.childCount(); ++i) Collect(node.child(i), place * kHashPrime + i + 1, candidates);
}

bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

}  // namespace

std::optional<Vec2> ControlPicker::Pick(Kind kind) {
  const Engine& engine = Engine::current();
  std::vector<Candidate> candidates;
  Collect(engine.canvas(), 0, candidates);
  if (kind == Kind::Draggable)
    std::erase_if(candidates, [](const Candidate& c) { return !c.node->trigger->onDrag.HasListeners(); });
  for (Candidate& candidate : candidates)
    candidate.turn = -std::log(1 - random_.Value()) * (1 + timesPicked_[candidate.place]);

  while (!candidates.empty()) {
    const auto first = std::ranges::min_element(candidates, {}, &Candidate::turn);
    const Candidate candidate = *first;
    candidates.erase(first);
    const Rect area = candidate.node->WorldRect().Intersection({{}, engine.canvasSize()});
    if (area.IsEmpty()) continue;
    const Vec2 point =
        area.min + Vec2{area.Size().x * random_.Range(0.1f, 0.9f), area.Size().y * random_.Range(0.1f, 0.9f)};
    const Hit hit = HitTest(engine.canvas(), point);
    if (kind == Kind::Any ? hit.trigger != candidate.node->trigger : !IsWithin(hit.node, *candidate.node))
      continue;
    if (timesPicked_[candidate.place]++ == 0) namesPicked_.insert(NearestName(*candidate.node));
    return CanvasToPixels(point);
  }
  return std::nullopt;
}

}  // namespace gorvik
