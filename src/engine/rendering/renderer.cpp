/*
 * Draws an engine's frames through SDL's accelerated renderer in two steps: preparing has the
 * engine draw into a batcher, then drawing clears a target and submits that batch to it. The
 * target is the window, or a texture of the canvas's size in pixels when there is no window or a
 * capture is taken. Present shows whatever was prepared last, so a Prepare comes before it, while
 * Capture prepares for itself and leaves its own batch behind.
 */
#include "engine/rendering/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/drawing/cairo_tools.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rendering/batcher.h"
#include "engine/rendering/video.h"

namespace gorvik {
namespace {

constexpr SDL_Color kBackdrop{0x23, 0x28, 0x50, 0xff};

SDL_Renderer* CreateSdlRenderer(SDL_Window& window, bool waitsForMonitor) {
  // Asking for acceleration rules out SDL's software renderer, which cannot blend premultiplied colours.
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (waitsForMonitor ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, flags);
  if (renderer == nullptr) throw std::runtime_error(std::string("Cannot start OpenGL: ") + SDL_GetError());
  return renderer;
}

}  // namespace

// The order of the members matters. The offscreen window is built before the renderer that draws
// on it, and destruction runs backwards, so the texture and the batcher go before the renderer,
// and the renderer before its window.
struct Renderer::Device {
  // A null window makes the device open a hidden one of its own, and such a device does not wait
  // for the monitor.
  Device(const Engine& shownEngine, SDL_Window* window)
      : engine(shownEngine),
        offscreen(window == nullptr ? std::make_unique<Video>(Video::Output::Offscreen, "") : nullptr),
        renderer(CreateSdlRenderer(offscreen ? offscreen->window() : *window, !offscreen)),
        batcher(*renderer) {}

  void Prepare(bool exact, bool starved = false) {
    batcher.BeginFrame(engine.canvasSize(), engine.pixelsPerUnit(), exact, starved);
    engine.Draw(batcher);
  }

  SDL_Point PixelSize() const {
    const Vec2 size = engine.canvasSize() * engine.pixelsPerUnit();
    // A canvas 100.4 units wide at 1.5 pixels per unit comes to 150.6, so 151 pixels. The lower
    // bound of 1 is there because SDL refuses to create an empty texture.
    return {std::max(1, ToInt(std::round(size.x))), std::max(1, ToInt(std::round(size.y)))};
  }

  // A texture that stands in for the window.
  SDL_Texture* Sheet() {
    const SDL_Point size = PixelSize();
    // The texture is kept from frame to frame and remade when the size changes. If creation fails,
    // the sheet is left null, so the next call tries again.
    if (!sheet || size.x != sheetSize.x || size.y != sheetSize.y) {
      sheet.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    size.x, size.y));
      if (!sheet) throw std::runtime_error(std::string("Cannot draw at this size: ") + SDL_GetError());
      sheetSize = size;
    }
    return sheet.get();
  }

  // None is the window.
  void DrawOn(SDL_Texture* target) {
    // The target stays set afterwards, which is what Read relies on. Passing null also leads back
    // to the window after a capture has drawn on the sheet.
    SDL_SetRenderTarget(renderer.get(), target);
    SDL_SetRenderDrawColor(renderer.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(renderer.get());
    batcher.Submit();
  }

  // The top left part of what was last drawn on.
  Bitmap Read(int width, int height) const {
    Bitmap bitmap(width, height);
    const SDL_Rect area{0, 0, width, height};
    // The rows are packed, so the pitch is four bytes for each pixel of the width. This format
    // gives each pixel as one 32-bit number 0xAARRGGBB, as Screenshot promises.
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             width * 4) != 0) {
      throw std::runtime_error(std::string("Cannot read the frame: ") + SDL_GetError());
    }
    return bitmap;
  }

  const Engine& engine;
  std::unique_ptr<Video> offscreen;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Batcher batcher;
  Owned<SDL_Texture, SDL_DestroyTexture> sheet;
  SDL_Point sheetSize{};
};

Renderer::Renderer(const Engine& engine) : device_(std::make_unique<Device>(engine, nullptr)) {}

Renderer::Renderer(const Engine& engine, SDL_Window& window)
    : device_(std::make_unique<Device>(engine, &window)) {}

Renderer::~Renderer() = default;

void Renderer::Prepare() {
  device_->Prepare(false);
}

void Renderer::Present() {
  if (device_->offscreen) {
    device_->DrawOn(device_->Sheet());
    // With no monitor to wait for, frames would pile up in the driver. Reading waits for this one.
    device_->Read(1, 1);
  } else {
    device_->DrawOn(nullptr);
    SDL_RenderPresent(device_->renderer.get());
  }
}

Screenshot Renderer::Capture() {
  device_->Prepare(true);
  // Even with a window the capture goes to the sheet, so nothing of it is presented. Sheet also
  // sets the sheetSize that the next line reads.
  device_->DrawOn(device_->Sheet());
  Bitmap frame = device_->Read(device_->sheetSize.x, device_->sheetSize.y);
  return {frame.width, frame.height, std::move(frame.pixels)};
}

const std::vector<const void*>& Renderer::PrepareStarved() {
  device_->Prepare(false, true);
  // The list belongs to the batcher, so the reference must not outlive this renderer.
  return device_->batcher.leftOut();
}

RenderStats Renderer::stats() const {
  const Batcher& batcher = device_->batcher;
  return {.drawCalls = batcher.batchCount(),
          .triangles = batcher.triangleCount(),
          .picturesRasterised = batcher.rasters().picturesRasterised(),
          .textsRasterised = batcher.rasters().textsRasterised(),
          .textureBytes = batcher.rasters().TextureBytes()};
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
  Bitmap bitmap(width, height);
  // Cairo gets a surface over a copy, so the screenshot itself stays untouched.
  bitmap.pixels = pixels;
  return cairo_surface_write_to_png(SurfaceOf(bitmap).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace gorvik
