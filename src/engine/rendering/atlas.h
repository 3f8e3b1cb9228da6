#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/drawing/bitmap.h"
#include "engine/geometry.h"
#include "engine/owned.h"

namespace gorvik {

// Where a bitmap lies on the graphics card.
struct Slot {
  SDL_Texture* texture = nullptr;
  // Texture coordinates, so `min` is the top left corner.
  Rect uv;
  // The pixels that it takes, padding included.
  SDL_Rect area{};
  // It shares its texture with no other.
  bool isAlone = false;
  // A big picture lies in several slots, as bands from its top down. This one ends at this share of the
  // picture's height, and its `uv` reaches beyond the texture, to where the whole picture would.
  float bandEnd = 1;
};

// The textures. Small bitmaps share pages, so that pictures and texts are drawn in one batch; a large one
// gets a texture to itself.
class Atlas {
 public:
  explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Without `mayGrow` it gives none rather than begin a page.
  std::optional<Slot> Reserve(int width, int height, bool mayGrow);
  std::optional<Slot> ReserveAlone(int width, int height);
  // The pixels wait for Upload, because the driver may have to finish the last frame before it takes them.
  void Fill(const Slot& slot, Bitmap bitmap);
  void Upload();
  void Remove(const Slot& slot);
  // Draws nothing visible with a texture of each kind that a frame may hold, on the present target.
  void WarmUpDriver();

  std::size_t largeBytes() const { return largeBytes_; }
  std::size_t TotalBytes() const;

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  // A strip across a page for bitmaps of about its height. The shelves of a page cover all of it.
  struct Shelf {
    int top = 0;
    int height = 0;
    // From left to right.
    std::vector<SDL_Rect> taken;
  };

  struct Page {
    std::optional<SDL_Rect> Reserve(int width, int height);
    void Release(const SDL_Rect& area);

    Texture texture;
    std::vector<Shelf> shelves;
  };

  Texture CreateTexture(int width, int height) const;
  static std::optional<Slot> ReserveOn(Page& page, int width, int height);

  SDL_Renderer& renderer_;
  std::list<Page> pages_;
  std::vector<Texture> large_;
  std::size_t largeBytes_ = 0;
  std::vector<std::pair<Slot, Bitmap>> uploads_;
};

}  // namespace gorvik
