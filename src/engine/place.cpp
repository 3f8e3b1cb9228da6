/*
 * Turns edge gaps and sizes into anchors, a centre position and a size delta. The fixed forms go
 * through Pinned, while the stretching ones spread their anchors and use the size delta to take
 * margins off. Y points up, so gaps from the top become negative.
 */
#include "engine/place.h"

namespace gorvik {
namespace {

// `offset` leads from the anchor to the rectangle's own point of the same name.
Place Pinned(Vec2 anchor, Vec2 offset, Vec2 size) {
  // TopLeft(10, 20, 100, 50) has anchor (0, 1) and offset (10, -20). Half the size inward adds
  // (50, -25), so the centre is at (60, -45).
  return {anchor, anchor, offset + (Vec2{0.5f, 0.5f} - anchor) * size, size};
}

}  // namespace

Place Place::Center(float x, float y, float width, float height) {
  return Pinned({0.5f, 0.5f}, {x, y}, {width, height});
}

Place Place::Top(float x, float top, float width, float height) {
  return Pinned({0.5f, 1}, {x, -top}, {width, height});
}

Place Place::Bottom(float x, float bottom, float width, float height) {
  return Pinned({0.5f, 0}, {x, bottom}, {width, height});
}

Place Place::Left(float left, float y, float width, float height) {
  return Pinned({0, 0.5f}, {left, y}, {width, height});
}

Place Place::Right(float right, float y, float width, float height) {
  return Pinned({1, 0.5f}, {-right, y}, {width, height});
}

Place Place::TopLeft(float left, float top, float width, float height) {
  return Pinned({0, 1}, {left, -top}, {width, height});
}

Place Place::TopRight(float right, float top, float width, float height) {
  return Pinned({1, 1}, {-right, -top}, {width, height});
}

Place Place::BottomLeft(float left, float bottom, float width, float height) {
  return Pinned({0, 0}, {left, bottom}, {width, height});
}

Place Place::BottomRight(float right, float bottom, float width, float height) {
  return Pinned({1, 0}, {-right, bottom}, {width, height});
}

Place Place::Fill(float left, float top, float right, float bottom) {
  // With left 10 and right 30 the width shrinks by 40 and the centre moves by -10.
  return {{0, 0}, {1, 1}, Vec2{left - right, bottom - top} / 2, {-left - right, -top - bottom}};
}

Place Place::TopBar(float top, float height, float sideMargin) {
  return {{0, 1}, {1, 1}, {0, -top - height / 2}, {-2 * sideMargin, height}};
}

Place Place::BottomBar(float bottom, float height, float sideMargin) {
  return {{0, 0}, {1, 0}, {0, bottom + height / 2}, {-2 * sideMargin, height}};
}

Place Place::Column(int index, int count, float gap) {
  const float from = static_cast<float>(index) / static_cast<float>(count);
  const float to = static_cast<float>(index + 1) / static_cast<float>(count);
  // The gaps are shared out so that all columns stay equally wide. For three columns 12 apart, the
  // first gives up 0 and 8, the middle one 4 and 4, and the last 8 and 0. `count` must not be 0.
  Place place = Fill(gap * from, 0, gap * (1 - to), 0);
  place.anchorMin.x = from;
  place.anchorMax.x = to;
  return place;
}

Place Place::WithPivot(Vec2 newPivot) const {
  // A centred 100 by 50 rectangle given pivot (0, 0) gets position (-50, -25), its lower left
  // corner.
  return {anchorMin, anchorMax, anchoredPosition + (newPivot - pivot) * sizeDelta, sizeDelta, newPivot};
}

}  // namespace gorvik
