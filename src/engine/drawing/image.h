#pragma once

#include <string>

#include "engine/drawing/graphic.h"

namespace gorvik {

class Picture;

enum class FillMethod {
  None,
  // From the left. A sliced picture is shortened rather than cut, so that it keeps its round end.
  Horizontal,
  // From the bottom.
  Vertical,
  // Clockwise from twelve o'clock.
  Radial,
};

// A picture in the rectangle of its node, on the canvas or in the world.
class Image : public Graphic {
 public:
  Image() { touchRule = TouchRule::Take; }

  // An unknown key leaves the picture as it is; an empty one shows nothing.
  void SetPicture(const std::string& key);
  void SetPicture(const Picture* picture) { picture_ = picture; }
  const Picture* picture() const { return picture_; }

  // Fills the rectangle with `color` while there is no picture.
  bool solid = false;
  // Fits the picture into the rectangle instead of stretching it.
  bool preserveAspect = false;
  // Adds the picture to itself this much, from 0 to 1, for a flash or a shine.
  float glow = 0;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;

  void Paint(Painter& painter, const Affine& toCanvas, Color tint) const override;

 private:
  Rect PictureArea() const;

  const Picture* picture_ = nullptr;
};

}  // namespace gorvik
