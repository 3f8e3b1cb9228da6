/*
 * Picks a random point to touch, weighted by how each control has fared so far. Each pick walks
 * the canvas tree afresh, gives every candidate a random turn and then tests them from the lowest
 * turn up until a touch would land on one. What is remembered between picks is keyed by a
 * control's place in the tree rather than by its node, and a successful ordinary pick updates it
 * for the next one.
 */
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
  // Where to touch it, on the canvas.
  Vec2 point;
};

// The place is a hash of the child indices on the way down: the root's third child gets 3, and the
// first child of that one 3 * 1000003 + 1 = 3000010. Overflow merely wraps, as the type is
// unsigned. A node that is inactive or fully transparent takes its whole subtree out.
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

std::vector<Candidate> Candidates(ControlPicker::Kind kind) {
  std::vector<Candidate> candidates;
  Collect(Engine::current().canvas(), 0, candidates);
  if (kind == ControlPicker::Kind::Draggable)
    std::erase_if(candidates, [](const Candidate& c) { return !c.node->trigger->onDrag.HasListeners(); });
  return candidates;
}

// The candidate of the lowest turn that a touch would reach, with the point to touch.
std::optional<Candidate> First(ControlPicker::Kind kind, std::vector<Candidate>& candidates, Random& random) {
  const Engine& engine = Engine::current();
  // Each round removes one candidate, so the loop ends even if none can be reached. A candidate is
  // tried at a single point: if that point is covered, it is dropped for this pick.
  while (!candidates.empty()) {
    const auto first = std::ranges::min_element(candidates, {}, &Candidate::turn);
    Candidate candidate = *first;
    candidates.erase(first);
    const Rect area = candidate.node->WorldRect().Intersection({{}, engine.canvasSize()});
    if (area.IsEmpty()) continue;
    candidate.point =
        area.min + Vec2{area.Size().x * random.Range(0.1f, 0.9f), area.Size().y * random.Range(0.1f, 0.9f)};
    const Hit hit = HitTest(engine.canvas(), candidate.point);
    // A tap must find the very trigger. For a drag it is enough to hit something inside the node,
    // such as a child with a trigger of its own.
    const bool reached = kind == ControlPicker::Kind::Any ? hit.trigger == candidate.node->trigger
                                                          : IsWithin(hit.node, *candidate.node);
    if (reached) return candidate;
  }
  return std::nullopt;
}

}  // namespace

// Whether a control leads out is settled when its place is first seen, by a case-sensitive search
// of the name it has then.
ControlPicker::Control& ControlPicker::ControlAt(std::size_t place, const Node& node) {
  const auto [entry, isNew] = controls_.try_emplace(place);
  if (isNew) {
    const std::string name = NearestName(node);
    entry->second.leadsOut =
        std::ranges::any_of(kWaysOut, [&](const char* word) { return name.find(word) != std::string::npos; });
  }
  return entry->second;
}

// The first pick of a place whose name is new also rewards the controls picked just before it: a
// staleness of 4 falls to 2, and none falls below 0.5. The trail can hold plain pointers because
// an unordered_map keeps its elements where they are when it grows, and nothing is erased from it.
void ControlPicker::NotePicked(Control& control, const Node& node) {
  if (!std::exchange(control.picked, true) && namesPicked_.insert(NearestName(node)).second) {
    for (Control* step : trail_) step->staleness = std::max(step->staleness / 2, 0.5);
  }
  ++control.staleness;
  trail_.push_back(&control);
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::optional<Vec2> ControlPicker::Pick(Kind kind) {
  std::vector<Candidate> candidates = Candidates(kind);
  for (Candidate& candidate : candidates) {
    const Control& control = ControlAt(candidate.place, *candidate.node);
    // This is an exponential draw with the staleness as its mean, and the lowest of such draws
    // belongs to each candidate in inverse proportion to its mean. Against a control of staleness
    // 3, one of staleness 1 comes first three times in four.
    candidate.turn =
        -std::log(1 - random_.Value()) * control.staleness * (control.leadsOut ? kReluctanceToLeave : 1);
  }
  const std::optional<Candidate> chosen = First(kind, candidates, random_);
  if (!chosen) return std::nullopt;
  NotePicked(controls_.at(chosen->place), *chosen->node);
  return CanvasToPixels(chosen->point);
}

std::optional<Vec2> ControlPicker::PickWayOut() {
  std::vector<Candidate> candidates = Candidates(Kind::Any);
  for (Candidate& candidate : candidates) {
    // Dividing turns the preference round: a way out is six times as likely to come first as any
    // one other control.
    candidate.turn = -std::log(1 - random_.Value()) /
                     (ControlAt(candidate.place, *candidate.node).leadsOut ? kReluctanceToLeave : 1);
  }
  const std::optional<Candidate> chosen = First(Kind::Any, candidates, random_);
  if (!chosen) return std::nullopt;
  return CanvasToPixels(chosen->point);
}

}  // namespace gorvik
