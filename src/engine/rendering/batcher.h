#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/drawing/painter.h"
#include "engine/rendering/raster_cache.h"

namespace gorvik {

// Turns a frame into as few runs of triangles as its textures allow. Clipping is done here and adding light
// is a colour without alpha, so neither ends a run.
class Batcher final : public Painter {
 public:
  explicit Batcher(SDL_Renderer& renderer) : renderer_(renderer), rasters_(renderer) {}

  // `exact` and `starved` are as for RasterCache.
  void BeginFrame(Vec2 canvasSize, float pixelsPerUnit, bool exact, bool starved = false);
  void Submit();

  void DrawQuads(const Picture* picture, Vec2 shownSize, std::span<const Quad> quads, Color tint,
                 Blend blend) override;
  void DrawText(const std::shared_ptr<const TextLayout>& text, const Affine& toCanvas, Color tint) override;
  void SetClip(const Rect& clip) override;
  void BeginWhole(const void* key) override;
  void EndWhole() override;
  void Painting(const void* graphic) override;
  // The graphics of the last frame that lacked a raster, or that were left out with the node drawn whole
  // that holds them.
  const std::vector<const void*>& leftOut() const { return leftOut_; }

  int batchCount() const { return static_cast<int>(batches_.size()); }
  int triangleCount() const { return static_cast<int>(vertices_.size() / 3); }
  const RasterCache& rasters() const { return rasters_; }

 private:
  struct Batch {
    SDL_Texture* texture;
    int first;
    int count = 0;
  };

  // What is being painted has no raster yet.
  void LeaveOut();
  // The nearest corner of a pixel.
  Vec2 Snapped(Vec2 point) const;
  bool IsVisible(const Quad& quad) const;
  void Add(const Quad& quad, std::span<const Slot> slots, SDL_Color color);
  void AddPolygon(std::span<const Vertex> corners, const Slot& slot, SDL_Color color);

  SDL_Renderer& renderer_;
  RasterCache rasters_;
  Vec2 canvasSize_;
  float pixelsPerUnit_ = 1;
  Rect clip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Batch> batches_;
  bool firstSubmit_ = true;

  // What was drawn before the node that is drawn whole, to go back to if a piece of it is not ready.
  struct Whole {
    const void* key = nullptr;
    std::size_t vertices = 0;
    std::size_t batches = 0;
    int lastBatchCount = 0;
    bool lacksAPiece = false;
  };
  Whole whole_;
  const void* painting_ = nullptr;
  std::vector<const void*> paintedInWhole_;
  std::vector<const void*> leftOut_;
  // How many frames in a row each node that is drawn whole has been left out, and whether it was drawn in the
  // present frame; one that is not is forgotten at the next.
  struct Withheld {
    int frames = 0;
    bool seen = false;
  };
  std::unordered_map<const void*, Withheld> withheld_;
};

}  // namespace gorvik
