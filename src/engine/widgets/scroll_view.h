#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace gorvik {

class PointerTrigger;

// Shows a larger `content` through the rectangle of its node. The content hangs from the top centre by its
// own top centre, so its anchored y grows from 0 as the player scrolls down. Whoever fills it sets its
// height.
class ScrollView : public Component {
 public:
  bool vertical = true;
  bool horizontal = false;
  // The content has moved, by whatever means.
  Signal onValueChanged;

  Node& content() const { return *content_; }
  PointerTrigger& trigger() const { return *node().trigger; }
  void SetContentHeight(float height);

  // 1 at the top and 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  // 0 at the left and 1 at the right.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);
  // Scrolls at once, as far as the content allows, so that a descendant is in the middle of the view.
  void CenterOn(const Node& descendant);
  void StopMovement() { velocity_ = {}; }

  void OnCreate() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // The anchored positions at which the content still fills the view.
  Rect Limits() const;
  Vec2 Clamped(Vec2 position) const;
  Vec2 AlongAxes(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
  void Drag(Vec2 canvasDelta);
  void Coast();
  void JumpTo(Vec2 position);
  void ReportMove();

  Node* content_ = nullptr;
  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 reported_;
};

}  // namespace gorvik
