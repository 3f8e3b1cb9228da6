#include "dev/monkey/control_picker.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "dev/widgets.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ui.h"

namespace gorvik {
namespace {

constexpr const char* kWaysOut[] = {"close", "Close", "exit", "Cancel", "background", "giveup", "enableSign"};
constexpr double kReluctanceToLeave = 6;
constexpr std::size_t kTrailLength = 12;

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

ControlPicker::Control& ControlPicker::ControlAt(std::size_t place, const Node& node) {
  const auto [entry, isNew] = controls_.try_emplace(place);
  if (isNew) {
    const std::string name = NearestName(node);
    entry->second.leadsOut =
        std::ranges::any_of(kWaysOut, [&](const char* word) { return name.find(word) != std::string::npos; });
  }
  return entry->second;
}

void ControlPicker::NotePicked(Control& control, const Node& node) {
  if (!std::exchange(control.picked, true) && namesPicked_.insert(NearestName(node)).second) {
    for (Control* step : trail_) step->staleness = std::max(step->staleness / 2, 0.5);
  }
  ++control.staleness;
  trail_.push_back(&control);
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::optional<Vec2> ControlPicker::Pick(Kind kind) {
  const Engine& engine = Engine::current();
  std::vector<Candidate> candidates;
  Collect(engine.canvas(), 0, candidates);
  if (kind == Kind::Draggable)
    std::erase_if(candidates, [](const Candidate& c) { return !c.node->trigger->onDrag.HasListeners(); });
  for (Candidate& candidate : candidates) {
    const Control& control = ControlAt(candidate.place, *candidate.node);
    candidate.turn =
        -std::log(1 - random_.Value()) * control.staleness * (control.leadsOut ? kReluctanceToLeave : 1);
  }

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
    NotePicked(controls_.at(candidate.place), *candidate.node);
    return CanvasToPixels(point);
  }
  return std::nullopt;
}

}  // namespace gorvik
