/*
 * Packs small bitmaps onto square pages that are cut into shelves, and gives a large one its own
 * texture. A slot is reserved, then filled, and its pixels reach the texture only at the next
 * Upload. That must come before a Remove of the same slot, or it could write to a destroyed
 * texture. Remove looks for the slot's texture among the large ones first, then among the pages,
 * and drops a page once nothing lies on it.
 */
#include "engine/rendering/atlas.h"

#include <algorithm>

namespace gorvik {
namespace {

constexpr int kPageSide = 2048;
constexpr int kBytesPerPixel = 4;

std::size_t Bytes(int width, int height) {
  return static_cast<std::size_t>(width) * height * kBytesPerPixel;
}

bool IsLarge(int width, int height) {
  // The side limits come first and keep the product from overflowing. A bitmap of 1000 by 300 is
  // within them but exceeds 262144 pixels, so it is large.
  return width > 1536 || height > 640 || width * height > 512 * 512;
}

// Few different heights, so that a freed place suits the next bitmap.
int ShelfHeightFor(int height) {
  // A height of 22 becomes 24, 65 becomes 80 and 200 becomes 256.
  const int step = height <= 64 ? 8 : height <= 192 ? 16 : 64;
  return (height + step - 1) / step * step;
}

// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the page.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    // Three rows are read as 0, 0, 1, 2, 2; there must be at least one.
    const std::uint32_t* from = bitmap.Row(std::clamp(y - 1, 0, bitmap.height - 1));
    std::uint32_t* to = padded.Row(y);
    std::copy_n(from, bitmap.width, to + 1);
    to[0] = from[0];
    to[padded.width - 1] = from[bitmap.width - 1];
  }
  return padded;
}

Vec2 PagePoint(int x, int y) {
  return Vec2{static_cast<float>(x), static_cast<float>(y)} / kPageSide;
}

}  // namespace

std::optional<SDL_Rect> Atlas::Page::Reserve(int width, int height) {
  const int shelfHeight = ShelfHeightFor(height);
  for (Shelf& shelf : shelves) {
    if (shelf.height != shelfHeight) continue;
    int left = 0;
    auto next = shelf.taken.begin();
    // Finds the first gap that is wide enough: with 0 to 100 and 150 to 200 taken, a width of 40
    // goes to 100 and a width of 60 to 200. Inserting there keeps the order.
    for (; next != shelf.taken.end() && next->x - left < width; ++next) left = next->x + next->w;
    if (left + width <= kPageSide) return *shelf.taken.insert(next, {left, shelf.top, width, height});
  }
  const auto empty = std::ranges::find_if(
      shelves, [&](const Shelf& shelf) { return shelf.taken.empty() && shelf.height > shelfHeight; });
  if (empty == shelves.end()) return {};
  const SDL_Rect area{0, empty->top, width, height};
  empty->top += shelfHeight;
  empty->height -= shelfHeight;
  shelves.insert(empty, {area.y, shelfHeight, {area}});
  return area;
}

void Atlas::Page::Release(const SDL_Rect& area) {
  // A shelf that holds anything never moves, so the y of an area still names its shelf.
  Shelf& shelf = *std::ranges::find(shelves, area.y, &Shelf::top);
  std::erase_if(shelf.taken, [&](const SDL_Rect& other) { return other.x == area.x; });
  if (!shelf.taken.empty()) return;
  for (auto lower = shelves.end() - 1; lower != shelves.begin(); --lower) {
    const auto upper = lower - 1;
    if (!upper->taken.empty() || !lower->taken.empty()) continue;
    upper->height += lower->height;
    lower = shelves.erase(lower);
  }
}

std::optional<Slot> Atlas::Reserve(int width, int height, bool mayGrow) {
  if (IsLarge(width, height)) return ReserveAlone(width, height);
  for (Page& page : pages_) {
    if (auto slot = ReserveOn(page, width, height)) return slot;
  }
  if (!mayGrow) return {};
  Texture texture = CreateTexture(kPageSide, kPageSide);
  if (!texture) return {};
  // One empty shelf covers the new page, and a padded bitmap is at most 1538 by 642, so the retry
  // finds room.
  pages_.push_back({std::move(texture), {{0, kPageSide}}});
  return ReserveOn(pages_.back(), width, height);
}

void Atlas::Fill(const Slot& slot, Bitmap bitmap) {
  // A slot on a page is two pixels wider than its bitmap, and a lone one is not.
  if (slot.area.w > bitmap.width) bitmap = Padded(bitmap);
  uploads_.emplace_back(slot, std::move(bitmap));
}

void Atlas::Upload() {
  for (const auto& [slot, bitmap] : uploads_) {
    SDL_UpdateTexture(slot.texture, &slot.area, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
  }
  uploads_.clear();
}

void Atlas::Remove(const Slot& slot) {
  if (std::erase_if(large_, [&](const Texture& texture) { return texture.get() == slot.texture; }) > 0) {
    largeBytes_ -= Bytes(slot.area.w, slot.area.h);
    return;
  }
  const auto page =
      std::ranges::find_if(pages_, [&](const Page& other) { return other.texture.get() == slot.texture; });
  page->Release(slot.area);
  // One shelf left means that all have merged: no bitmap is high enough to fill a page alone.
  if (page->shelves.size() == 1) pages_.erase(page);
}

// llvmpipe compiles a shader, in up to 50 ms, for each mix of sides that are and are not powers of two. The
// pages are square powers of two, and most textures of their own have neither side one, but a band of a
// picture may have one. So the first frame, under the title page, meets every mix.
void Atlas::WarmUpDriver() {
  for (const auto& [width, height] : {std::pair{2, 3}, std::pair{3, 2}}) {
    const Texture texture = CreateTexture(width, height);
    if (!texture) continue;
    const SDL_Vertex corners[] = {{{0, 0}, {}, {0, 0}}, {{1, 0}, {}, {1, 0}}, {{0, 1}, {}, {0, 1}}};
    SDL_RenderGeometry(&renderer_, texture.get(), corners, 3, nullptr, 0);
  }
}

std::size_t Atlas::TotalBytes() const {
  return largeBytes_ + pages_.size() * Bytes(kPageSide, kPageSide);
}

Atlas::Texture Atlas::CreateTexture(int width, int height) const {
  Texture texture(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  // Gives the source plus the target times one less the source's alpha, so colours must come
  // already multiplied by their alpha.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_SetTextureBlendMode(texture.get(), premultiplied);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

std::optional<Slot> Atlas::ReserveAlone(int width, int height) {
  Texture texture = CreateTexture(width, height);
  if (!texture) return {};
  largeBytes_ += Bytes(width, height);
  return Slot{large_.emplace_back(std::move(texture)).get(), {{0, 0}, {1, 1}}, {0, 0, width, height}, true};
}

std::optional<Slot> Atlas::ReserveOn(Page& page, int width, int height) {
  const std::optional<SDL_Rect> area = page.Reserve(width + 2, height + 2);
  if (!area) return {};
  // At the page's left edge a bitmap 100 wide takes columns 0 to 101 and is drawn from 1/2048 to
  // 101/2048.
  return Slot{page.texture.get(),
              {PagePoint(area->x + 1, area->y + 1), PagePoint(area->x + area->w - 1, area->y + area->h - 1)},
              *area};
}

}  // namespace gorvik
