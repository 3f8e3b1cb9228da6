/*
 * Owns the node trees of the running scene and advances the game frame by frame. A step first
 * switches the scene if one is due, then runs starts, input, fixed updates, updates, sequences,
 * tweens and late updates in that order, and clears the graveyard at the end. One engine exists at
 * a time and is reached through current(). The scene's roots are replaced as a whole, whereas
 * persistent_ stays until the engine is destroyed.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/drawing/fonts.h"
#include "engine/drawing/pictures.h"

namespace gorvik {
namespace {

constexpr int kFixedStepsPerSecond = 50;

Engine* currentEngine = nullptr;

int CountTree(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.childCount(); ++i) count += CountTree(node.child(i));
  return count;
}

void CollectFocusListeners(const Node& node, std::vector<FocusListener*>& listeners) {
  if (!node.activeInHierarchy()) return;
  for (const auto& component : node.components()) {
    auto* listener = dynamic_cast<FocusListener*>(component.get());
    if (listener != nullptr && component->enabled()) listeners.push_back(listener);
  }
  for (int i = 0; i < node.childCount(); ++i) CollectFocusListeners(node.child(i), listeners);
}

}  // namespace

Engine::Engine(const std::filesystem::path& assetFolder, std::uint64_t seed)
    : random(seed),
      cosmeticRandom(~seed),
      assets_(std::make_unique<Assets>(assetFolder)),
      pictures_(std::make_unique<Pictures>(*assets_)),
      fonts_(std::make_unique<Fonts>()),
      audio_(std::make_unique<Audio>(*assets_)),
      persistent_(new Node),
      graveyard_(new Node) {
  assert(currentEngine == nullptr);
  currentEngine = this;
  graveyard_->SetActive(false);
  persistent_->RefreshActivity();
  CreateSceneRoots();
  world_->SetActive(true);
  canvas_->SetActive(true);
}

Engine::~Engine() {
  persistent_->SetActive(false);
  DropScene();
  persistent_.reset();
  // Cleared last, so that the teardown above can still call current().
  currentEngine = nullptr;
}

Engine& Engine::current() {
  assert(currentEngine != nullptr);
  return *currentEngine;
}

void Engine::RegisterScene(const std::string& name, std::function<void(Scene)> build) {
  builders_[name] = std::move(build);
}

int Engine::CountNodes() const {
  return CountTree(*persistent_) + CountTree(*world_) + CountTree(*canvas_);
}

void Engine::Step() {
  if (!nextScene_.empty()) SwitchScene();
  ++frame_;
  stepper.RunStarts();
  input.BeginFrame(*canvas_);
  // The step count follows from the frame number, so it cannot drift. At 60 frames a second, for
  // example, frame 1 runs no fixed step and frames 2 to 6 run one each.
  for (; fixedSteps_ < frame_ * kFixedStepsPerSecond / kFramesPerSecond; ++fixedSteps_)
    stepper.RunFixedUpdates();
  stepper.RunUpdates();
  sequences.Step();
  tweens.Step();
  stepper.RunLateUpdates();
  sequences.Sweep();
  graveyard_->children_.clear();
}

float Engine::FixedStepProgress() const {
  return static_cast<float>(frame_ * kFixedStepsPerSecond % kFramesPerSecond) / kFramesPerSecond;
}

bool Engine::StepsNextFrame() const {
  return (frame_ + 1) * kFixedStepsPerSecond / kFramesPerSecond > fixedSteps_;
}

void Engine::SetWindowSize(Vec2 pixels) {
  if (pixels.x < 1 || pixels.y < 1) return;
  // The smaller ratio fits the whole reference canvas in the window, and the other direction gains
  // units.
  pixelsPerUnit_ = std::min(pixels.x / kReferenceCanvas.x, pixels.y / kReferenceCanvas.y);
  canvasSize_ = pixels / pixelsPerUnit_;
  canvas_->SetSize(canvasSize_);
}

void Engine::SetFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) input.CancelTouches();
  std::vector<FocusListener*> listeners;
  // Listeners are gathered before the first call, because a call may change the tree.
  for (const Node* root : {persistent_.get(), world_.get(), canvas_.get()})
    CollectFocusListeners(*root, listeners);
  for (FocusListener* listener : listeners) listener->OnApplicationFocus(focused);
}

void Engine::SwitchScene() {
  onSceneEnding.Invoke();
  // Emptied before the build, so that a scene may ask for the next one while it is built.
  sceneName_ = std::exchange(nextScene_, {});
  DropScene();
  CreateSceneRoots();
  builders_.at(sceneName_)({*world_, *canvas_});
  // The roots stay inactive during the build and wake only when the scene is complete.
  world_->SetActive(true);
  canvas_->SetActive(true);
}

void Engine::CreateSceneRoots() {
  world_.reset(new Node);
  world_->SetActive(false);
  camera_ = &world_->AddChild().AddChild().Add<Camera>();
  canvas_.reset(new Node);
  canvas_->SetActive(false);
  canvas_->SetPlace({.sizeDelta = canvasSize_, .pivot = {0, 0}});
}

// Deactivation, the clearing of tweens and onSceneEnded all come while the roots still exist. Both
// roots are null afterwards, so CreateSceneRoots must run before they are used again.
void Engine::DropScene() {
  canvas_->SetActive(false);
  world_->SetActive(false);
  sequences.Sweep();
  tweens.Clear();
  onSceneEnded.Invoke();
  graveyard_->children_.clear();
  canvas_.reset();
  world_.reset();
}

}  // namespace gorvik
