#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace gorvik {

class Assets;
struct Bitmap;

// The edges of a picture that keep their size when the rest is stretched.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool Any() const { return left + top + right + bottom > 0; }
};

// A drawing that can be shown sharply at any size. It is rasterised when it is first painted.
class Picture {
 public:
  virtual ~Picture() = default;

  virtual const std::string& key() const = 0;
  // The size of the drawing's own box.
  virtual Vec2 size() const = 0;
  virtual const Borders& borders() const = 0;
  // A convex polygon of at most eight corners around what is visible, anticlockwise, in a box from -0.5 to
  // 0.5.
  virtual const std::vector<Vec2>& Hull() const = 0;
  // The drawing stretched over this many pixels. It may be called on any thread.
  virtual Bitmap Rasterise(int width, int height) const = 0;
  // The rows from `top` of what Rasterise gives, likewise.
  virtual Bitmap RasteriseRows(int width, int height, int top, int rows) const;
};

// Every picture by key: the stem of an SVG file below the assets' art folder, or a line of an emoji.txt
// there. A picture lives as long as the engine.
class Pictures {
 public:
  explicit Pictures(const Assets& assets);
  ~Pictures();

  bool Has(const std::string& key) const;
  // None for an unknown key, which is then listed in `missing`.
  const Picture* Find(const std::string& key);
  // Registers a picture made in code. With borders it is drawn sliced. A key keeps its first picture.
  const Picture& Define(const std::string& key, std::string svg, const Borders& borders = {});
  const std::set<std::string>& missing() const;
  // Sorted. An alias whose target does not exist is listed too.
  std::vector<std::string> Keys() const;

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace gorvik
