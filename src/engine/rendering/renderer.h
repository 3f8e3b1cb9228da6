#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Window;

namespace gorvik {

class Engine;

struct RenderStats {
  // Of the last frame.
  int drawCalls = 0;
  int triangles = 0;
  // Since the renderer was made.
  int picturesRasterised = 0;
  int textsRasterised = 0;
  std::size_t textureBytes = 0;
};

// Rows from the top, each pixel 0xAARRGGBB.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
  bool SavePng(const std::filesystem::path& file) const;
};

// Draws an engine's frames with OpenGL, at the size given to Engine::SetWindowSize. It must be destroyed
// before that engine. The constructors throw std::runtime_error when there is no OpenGL.
class Renderer {
 public:
  // Needs no display.
  explicit Renderer(const Engine& engine);
  Renderer(const Engine& engine, SDL_Window& window);
  ~Renderer();

  // All of a frame's work before the GL driver. What cannot be rasterised in time is drawn coarsely,
  // or left to the next frames.
  void Prepare();
  // Hands the prepared frame to the driver and shows it.
  void Present();
  // Draws the frame with every picture at full sharpness, however long that takes.
  Screenshot Capture();
  // Prepares a frame as the slowest machine would, with no time to rasterise anything new, and gives the
  // graphics that it leaves out.
  const std::vector<const void*>& PrepareStarved();

  RenderStats stats() const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace gorvik
