#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/signal.h"
#include "engine/stepper.h"
#include "engine/tween.h"

namespace gorvik {

class Assets;
class Audio;
class Camera;
class Fonts;
class Graphic;
class Painter;
class Pictures;

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;
inline constexpr float kFixedTime = 0.02f;
// The canvas is never smaller than this; it grows along one axis to fit the window.
inline constexpr Vec2 kReferenceCanvas{720, 1280};

struct Scene {
  // Sprites and bodies, seen through the camera.
  Node& world;
  // The interface, drawn over the world.
  Node& canvas;
};

// A graphic as a frame paints it.
struct DrawnGraphic {
  const Graphic* graphic;
  // From the frame of its node onto the canvas.
  Affine toCanvas;
  // The fade of the groups above it.
  float alpha;
  // What the masks above it leave of the canvas.
  Rect clip;
  // The nearest node above it, or its own, that is drawn whole; none if there is none.
  const Node* whole = nullptr;
};

// The scene tree and its clock. It knows no window: whoever owns it feeds `input()`, calls Step sixty times
// per second of game time and calls Draw when it wants a picture. One engine lives at a time.
class Engine {
 public:
  Engine(const std::filesystem::path& assetFolder, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();

  void RegisterScene(const std::string& name, std::function<void(Scene)> build);
  // The present scene is replaced when the next frame begins.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }
  const std::string& sceneName() const { return sceneName_; }
  Node& world() const { return *world_; }
  Node& canvas() const { return *canvas_; }
  // The parent of the objects that outlive a change of scene. They are not drawn.
  Node& persistent() const { return *persistent_; }
  Camera& camera() const { return *camera_; }
  int CountNodes() const;

  void Step();
  void Draw(Painter& painter) const;
  // What Draw paints, from back to front.
  std::vector<DrawnGraphic> Frame() const;
  std::int64_t frame() const { return frame_; }
  double time() const { return static_cast<double>(frame_) / kFramesPerSecond; }
  // How far the frame lies between the last fixed step and the next, from 0 to 1.
  float FixedStepProgress() const;
  bool StepsNextFrame() const;

  void SetWindowSize(Vec2 pixels);
  Vec2 canvasSize() const { return canvasSize_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The part of the canvas that no cut-out covers: on a desktop, all of it.
  Rect safeArea() const { return {{}, canvasSize_}; }

  // Tells every running FocusListener.
  void SetFocus(bool focused);
  bool hasFocus() const { return focused_; }
  // The owner of the engine answers with an orderly quit.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Raised before the scene is switched off for another, while it is still whole.
  Signal onSceneEnding;
  // Raised after the scene has been switched off and before its objects are freed.
  Signal onSceneEnded;
  // Raised by the owner of the engine at an orderly quit, after the loss of focus.
  Signal onQuit;
  // While set the window may draw seldom; the game steps as usual.
  bool savesPower = false;
  // Whether the owner draws the frames it steps. Without a drawing to overlap with, a physics step on a
  // thread of its own would only add the wait for that thread, so it is taken at once.
  bool drawsFrames = true;

  Assets& assets() const { return *assets_; }
  Pictures& pictures() const { return *pictures_; }
  Fonts& fonts() const { return *fonts_; }
  Audio& audio() const { return *audio_; }

  Input input;
  Random random;
  Random cosmeticRandom;
  Stepper stepper;
  Sequences sequences;
  Tweens tweens;

 private:
  friend class Node;

  void SwitchScene();
  void CreateSceneRoots();
  void DropScene();

  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Audio> audio_;

  std::map<std::string, std::function<void(Scene)>> builders_;
  std::string sceneName_;
  std::string nextScene_;
  std::unique_ptr<Node> persistent_;
  std::unique_ptr<Node> world_;
  std::unique_ptr<Node> canvas_;
  Camera* camera_ = nullptr;
  // Holds the destroyed nodes, switched off, until the frame ends.
  std::unique_ptr<Node> graveyard_;

  std::int64_t frame_ = 0;
  std::int64_t fixedSteps_ = 0;
  Vec2 canvasSize_ = kReferenceCanvas;
  float pixelsPerUnit_ = 1;
  bool focused_ = true;
  bool quitRequested_ = false;
};

// A component that also derives from this hears of the window's focus while it is running.
class FocusListener {
 public:
  virtual void OnApplicationFocus(bool focused) = 0;

 protected:
  ~FocusListener() = default;
};

}  // namespace gorvik
