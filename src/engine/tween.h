#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"

namespace gorvik {

class CanvasGroup;
class Graphic;
class Image;
class Node;
struct TweenRun;

// A handle to a running change. A tween reads its starting value when its delay is over, goes on while its
// target is hidden, and ends without completing when the target is destroyed or the scene changes.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRun> run) : run_(std::move(run)) {}

  // Ease::OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween OnComplete(std::function<void()> action) const;
  void Kill() const;
  bool IsRunning() const;

 private:
  std::weak_ptr<TweenRun> run_;
};

namespace tween {

// Calls `apply` every frame with the eased progress, the last time with 1.
Tween Progress(Node& target, float seconds, std::function<void(float)> apply);

Tween Move(Node& target, Vec2 worldPosition, float seconds);
Tween MoveLocal(Node& target, Vec2 localPosition, float seconds);
Tween MoveLocalX(Node& target, float x, float seconds);
Tween MoveLocalY(Node& target, float y, float seconds);
Tween MoveAnchored(Node& target, Vec2 anchoredPosition, float seconds);
Tween Scale(Node& target, Vec2 scale, float seconds);
Tween Scale(Node& target, float scale, float seconds);
Tween Rotate(Node& target, float degrees, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fill(Image& target, float amount, float seconds);
// Jitters the target by up to `strength`, dying away, and leaves it where it was.
Tween Shake(Node& target, Vec2 strength, float seconds);

void KillAll(const Node& target);

}  // namespace tween

class Tweens {
 public:
  Tween Add(std::shared_ptr<TweenRun> run);
  void Step();
  void KillAll(const Node& target);
  void Clear() { runs_.clear(); }

 private:
  std::vector<std::shared_ptr<TweenRun>> runs_;
};

}  // namespace gorvik
