/*
 * Runs timed changes of node properties. The functions in `tween` wrap a property in a closure
 * that takes the eased progress, and Progress hands it as a TweenRun to the engine's Tweens, whose
 * list alone holds the strong reference. Tweens::Step advances the runs and then drops those that
 * have ended or lost their target. The Tween given back is a weak handle, so calls on it after
 * that do nothing.
 */
#include "engine/tween.h"

#include <optional>

#include "engine/drawing/image.h"
#include "engine/engine.h"

namespace gorvik {

// Progress fills the first four fields by position, so their order matters. `target` is checked
// before each step, since `apply` may hold plain references into the node.
struct TweenRun {
  Ref<Node> target;
  float seconds = 0;
  std::function<void(float)> apply;
  double startTime = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::function<void()> onComplete;
  bool ended = false;

  // Times count from `startTime` plus `delay`. With a start at 10, a delay of 0.2 and 0.5 seconds,
  // time 10.2 does nothing, 10.45 applies the eased 0.5, and 10.7 applies exactly 1 and completes.
  void Step(double now) {
    constexpr double kSlack = 1e-5;
    const double elapsed = now - startTime - delay;
    if (elapsed < kSlack) return;
    // Set before the callbacks, so IsRunning is already false when they run for the last time. A
    // length of 0 ends here at once and never reaches the division below.
    ended = elapsed + kSlack >= seconds;
    apply(ended ? 1 : Eased(ease, static_cast<float>(elapsed / seconds)));
    if (ended && onComplete) onComplete();
  }
};

namespace {

// Moves a property from whatever `read` gives on the first step to `to`.
template <class Value, class Read, class Write>
Tween Towards(Node& target, Value to, float seconds, Read read, Write write) {
  // The closure keeps `from` between steps, hence `mutable`. It stays empty through the delay, so
  // changes made to the property meanwhile are taken into account.
  return tween::Progress(target, seconds, [=, from = std::optional<Value>()](float t) mutable {
    if (!from) from = read();
    // Writes `to` itself at the end, so that no rounding in Lerp is left over.
    write(t == 1 ? to : Lerp(*from, to, t));
  });
}

// `property` is held by reference, so it must live as long as `target` does.
Tween Towards(Node& target, float& property, float to, float seconds) {
  return Towards(
      target, to, seconds, [&property] { return property; }, [&property](float value) { property = value; });
}

template <class Value>
Tween Towards(Node& target, Value (Node::*read)() const, void (Node::*write)(Value), Value to,
              float seconds) {
  return Towards(
      target, to, seconds, [&target, read] { return (target.*read)(); },
      [&target, write](Value value) { (target.*write)(value); });
}

Tween MoveAlong(Node& target, float Vec2::*axis, float to, float seconds) {
  return Towards(
      target, to, seconds, [&target, axis] { return target.localPosition().*axis; },
      [&target, axis](float value) {
        // Reads the whole position afresh and replaces one axis, so an x and a y tween can run on
        // one node together.
        Vec2 position = target.localPosition();
        position.*axis = value;
        target.SetLocalPosition(position);
      });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (const auto run = run_.lock()) run->ease = ease;
  return *this;
}

// The delay counts from the creation of the tween, not from this call.
Tween Tween::SetDelay(float seconds) const {
  if (const auto run = run_.lock()) run->delay = seconds;
  return *this;
}

// Replaces an action set earlier.
Tween Tween::OnComplete(std::function<void()> action) const {
  if (const auto run = run_.lock()) run->onComplete = std::move(action);
  return *this;
}

// Only marks the run; the next Tweens::Step erases it. Neither the final value nor onComplete
// follows from a later step.
void Tween::Kill() const {
  if (const auto run = run_.lock()) run->ended = true;
}

// Also true while the delay is still running.
bool Tween::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->ended && run->target;
}

namespace tween {

Tween Progress(Node& target, float seconds, std::function<void(float)> apply) {
  Engine& engine = Engine::current();
  return engine.tweens.Add(
      std::make_shared<TweenRun>(TweenRun{&target, seconds, std::move(apply), engine.time()}));
}

Tween Move(Node& target, Vec2 worldPosition, float seconds) {
  return Towards(target, &Node::position, &Node::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(Node& target, Vec2 localPosition, float seconds) {
  return Towards(target, &Node::localPosition, &Node::SetLocalPosition, localPosition, seconds);
}

Tween MoveLocalX(Node& target, float x, float seconds) {
  return MoveAlong(target, &Vec2::x, x, seconds);
}

Tween MoveLocalY(Node& target, float y, float seconds) {
  return MoveAlong(target, &Vec2::y, y, seconds);
}

Tween MoveAnchored(Node& target, Vec2 anchoredPosition, float seconds) {
  return Towards(target, &Node::anchoredPosition, &Node::SetAnchoredPosition, anchoredPosition, seconds);
}

Tween Scale(Node& target, Vec2 scale, float seconds) {
  return Towards<Vec2>(target, &Node::scale, &Node::SetScale, scale, seconds);
}

Tween Scale(Node& target, float scale, float seconds) {
  return Scale(target, {scale, scale}, seconds);
}

Tween Rotate(Node& target, float degrees, float seconds) {
  return Towards(target, &Node::rotation, &Node::SetRotation, degrees, seconds);
}

Tween Fade(Graphic& target, float alpha, float seconds) {
  return Towards(target.node(), target.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
  return Towards(target.node(), target.alpha, alpha, seconds);
}

Tween Fill(Image& target, float amount, float seconds) {
  return Towards(target.node(), target.fillAmount, amount, seconds);
}

Tween Shake(Node& target, Vec2 strength, float seconds) {
  // Each step takes back its own last offset, so overlapping shakes leave no drift.
  return Progress(target, seconds,
                  [&target, strength, offset = Vec2()](float t) mutable {
                    // The factor reaches 0 at t = 1, so the last step only takes back the previous
                    // offset.
                    const Vec2 next = Direction(CosmeticRng().Range(0.0f, 360.0f)) * strength * (1 - t);
                    target.SetAnchoredPosition(target.anchoredPosition() - offset + next);
                    offset = next;
                  })
      .SetEase(Ease::Linear);
}

void KillAll(const Node& target) {
  Engine::current().tweens.KillAll(target);
}

}  // namespace tween

Tween Tweens::Add(std::shared_ptr<TweenRun> run) {
  return Tween(runs_.emplace_back(std::move(run)));
}

void Tweens::Step() {
  const double now = Engine::current().time();
  // Walks by index and asks for the size each time, because a callback may add a tween and so move
  // the list's storage. `run` refers to the object behind the shared pointer, which does not move.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    TweenRun& run = *runs_[i];
    if (!run.ended && run.target) run.Step(now);
  }
  std::erase_if(runs_, [](const auto& run) { return run->ended || !run->target; });
}

// Marks without erasing, so a callback may call it in the middle of Step's walk.
void Tweens::KillAll(const Node& target) {
  for (const auto& run : runs_) {
    if (run->target.get() == &target) run->ended = true;
  }
}

}  // namespace gorvik
