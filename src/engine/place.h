#pragma once

#include "engine/geometry.h"

namespace gorvik {

// Where a rectangle sits in its parent. The anchors are fractions of the parent's rectangle; `sizeDelta` is
// added to the span between them. The named forms measure gaps inward from the parent's edges to the
// rectangle's nearest edges, and all keep the pivot in the centre.
struct Place {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  Vec2 pivot{0.5f, 0.5f};

  static Place Center(float x, float y, float width, float height);
  static Place Top(float x, float top, float width, float height);
  static Place Bottom(float x, float bottom, float width, float height);
  static Place Left(float left, float y, float width, float height);
  static Place Right(float right, float y, float width, float height);
  static Place TopLeft(float left, float top, float width, float height);
  static Place TopRight(float right, float top, float width, float height);
  static Place BottomLeft(float left, float bottom, float width, float height);
  static Place BottomRight(float right, float bottom, float width, float height);

  // For the children of a layout group, which chooses their positions.
  static Place Sized(float width, float height) { return Center(0, 0, width, height); }

  // These stretch with the parent.
  static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  static Place Fill(float left, float top, float right, float bottom);
  static Place TopBar(float top, float height, float sideMargin = 0);
  static Place BottomBar(float bottom, float height, float sideMargin = 0);
  // Column `index` of `count` equal ones that are `gap` apart.
  static Place Column(int index, int count, float gap = 0);

  // The same rectangle, turning and scaling about another point.
  Place WithPivot(Vec2 newPivot) const;
};

}  // namespace gorvik
