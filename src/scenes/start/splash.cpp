/*
 * Draws the splash picture and sets up the loading scene around it. BuildSplash first makes sure
 * the long-lived services exist, then adds the picture and a BaseLoadingSystem on its root.
 * AddSplash and AddLogo are also used by the start-up of the play scene, so a change to either
 * shows in both places.
 */
#include "data/text.h"
#include "engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/start/start_pieces.h"
#include "services/ad_manager.h"
#include "services/base_loading_system.h"
#include "services/firebase_manager.h"
#include "services/time_watcher.h"
#include "services/title_changer.h"

namespace gorvik {
namespace {

constexpr int kLoadingText = 1030000;
constexpr int kMottoText = 1030002;

// An empty gauge would look stuck while the server is being asked.
constexpr float kGaugeHeadStart = 0.2f;

// The pivot lies near the foot, so the bin squashes towards the ground and not towards its middle.
void AddHoppingBin(Node& parent, const Place& place) {
  Node& bin = kit::Icon(parent, place.WithPivot({0.5f, 0.05f}), "splash_bin").node();
  const Curve squash{{0, 1}, {0.3f, 0.88f}, {0.45f, 1.07f, Ease::OutQuad}, {0.62f, 0.98f}, {0.8f, 1}};
  bin.Add<Animator>()
      .AddDefaultClip("hop", 1,
                      [&bin, squash](float time) {
                        // Width is the inverse of height, so the bin seems to keep its volume: at
                        // 0.88 high it is about 1.14 wide. The curve begins and ends at 1, which
                        // lets the loop repeat without a jump.
                        bin.SetScale({1 / squash(time), squash(time)});
                      })
      .Loop();
}

// A restart of the game comes through this scene again and finds them there.
template <class Service>
void KeepForTheRun() {
  if (!Service::inst) Engine::current().persistent().AddChild().Add<Service>();
}

}  // namespace

// The icon is given no picture here; the two names go to the TitleChanger instead.
Node& AddLogo(Node& parent, const Place& place) {
  Node& logo = kit::Icon(parent, place).node();
  auto& changer = logo.Add<TitleChanger>();
  changer.kr = "title_logo_ko";
  changer.en = "title_logo_en";
  return logo;
}

// The view holds references into the tree, so it must not be used after these nodes are gone.
// Progress is returned visible, with the gauge at its head start.
SplashView AddSplash(Node& parent) {
  Node& root = kit::Group(parent);
  root.Add<Image>().SetPicture("splash_sky");
  kit::Icon(root, Place::Center(0, 270, 980, 980), "rays").color = kit::kSky.WithAlpha(0.3f);
  Node& logo = AddLogo(root, Place::Center(0, 290, 646, 361));
  kit::Label(root, Place::Center(0, 64, 640, 48), Tr(kMottoText), kit::kBold);
  AddHoppingBin(root, Place::Center(0, -190, 306, 323));

  Node& progress = kit::Group(root, Place::Center(0, -480, 520, 110));
  Image& gauge = kit::Gauge(progress, Place::TopBar(0, 44)).fill;
  gauge.fillAmount = kGaugeHeadStart;
  kit::Label(progress, Place::BottomBar(6, 44), Tr(kLoadingText), kit::kLight);
  return {root, logo, progress, gauge};
}

void BuildSplash(Scene scene) {
  KeepForTheRun<TimeWatcher>();
  KeepForTheRun<FirebaseManager>();
  KeepForTheRun<AdManager>();

  const SplashView view = AddSplash(scene.canvas);
  kit::PopIn(view.logo);
  auto& loading = view.root.Add<BaseLoadingSystem>();
  // Starts hidden and is handed to the loading system, whereas the play scene leaves the same part
  // showing.
  BIND(loading, loadingPage, kit::Hidden(view.progress));
}

}  // namespace gorvik
