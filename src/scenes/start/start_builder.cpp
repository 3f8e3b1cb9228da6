/*
 * Builds what the player meets before the game itself: the title page, the splash over it, a
 * loading cover and the start-up dialogs, bound to one DatabaseManager. BuildStartUp places them
 * on the title layer in order, and later ones lie over earlier ones.
 */
#include "data/text.h"
#include "engine/rig.h"
#include "platform/device.h"
#include "scenes/builders.h"
#include "scenes/field/field.h"
#include "scenes/kit/guardian.h"
#include "scenes/kit/kit.h"
#include "scenes/start/start_pieces.h"
#include "services/database_manager.h"
#include "services/option_manager.h"
#include "services/player_initialize_manager.h"
#include "ui/cheat_closer.h"

namespace gorvik {
namespace {

constexpr int kTapToStartText = 1030001;
// The logo over the middle of the bin's rim, and the guardian at its foot.
constexpr Vec2 kCrestOverTheRim{0, 200};
constexpr Vec2 kGuardianFromBin{-16, 68};

// The play field shows through, and a tap anywhere starts the game.
void BuildTitlePage(Node& titleCanvas, DatabaseManager& client) {
  Node& page = BIND(client, mainPage, kit::Hidden(kit::Group(titleCanvas)));
  // The page itself is the button, so its whole area answers. The client is captured by reference
  // and has to live as long as the page.
  page.Add<Button>().onClick.AddListener([&client] { client.OnPage(); });

  // StandByTheBin places the crest, and the bobbing is put on the logo inside it, so the two do
  // not fight over one node's position.
  Node& crest = kit::PopIn(kit::Group(page, Place::Top(0, 70, 646, 361)));
  field::StandByTheBin(crest, {0.5f, 1}, kCrestOverTheRim);
  kit::Rays(crest, Place::Center(0, -20, 860, 860), kit::kWhite.WithAlpha(0.55f));
  kit::Bob(AddLogo(crest, Place::Fill()), {0, 7}, 2.6f);

  // Added before the strip, so the shade lies behind the guardian and the prompt.
  page.AddChild(Place::BottomBar(0, 400)).Add<Image>().SetPicture("title_shade");
  Node& strip = kit::CenterStrip(page);
  Node& guardian = BIND(client, guardian, kit::Guardian(strip, Place::Center(-256, -222, 190, 226))).node();
  field::StandByTheBin(guardian, {0, 0}, kGuardianFromBin);

  Node& prompt =
      kit::Plate(strip, Place::Bottom(0, 92, 480, 104), kit::Finish::Glossy, kit::Tone::Green, kit::kPill)
          .node();
  // The pulse is on the plate, and the label is its child, so both swell together.
  kit::Label(kit::Pulse(prompt, 0.04f, 1.2f), Place::Fill(34, 8, 34, 16), Tr(kTapToStartText), kit::kTitle);
  kit::Label(strip, Place::Bottom(0, 24, 240, 34),
             Format(OptionManager::format_Version, Device::AppVersion()), kit::kLight.Sized(22));
}

// Keeps touches off the title page while the menus are being built.
Node& AddLoadingCover(Node& parent) {
  // Hidden until the client shows it through its loading field.
  Node& cover = kit::Hidden(kit::Cover(parent, 0.5f).node());
  kit::Spin(kit::Icon(cover, Place::Sized(110, 110), "junk").node(), 1.2f);
  return kit::FadeIn(cover);
}

}  // namespace

void BuildStartUp(OnPlayScene& scene) {
  auto& client = AddManager<DatabaseManager>(scene);
  client.player = &client.node().Add<PlayerInitializeManager>();
  client.closer = &client.node().Add<CheatCloser>();

  // The order sets what covers what: title page, splash, loading cover, then the dialogs, with the
  // gift dialog added last of all. Moving a line here changes which one is seen and takes the
  // touch.
  BuildTitlePage(kit::Group(scene.title), client);
  const SplashView splash = AddSplash(scene.title);
  BIND(client, splash, splash.root);
  BIND(client, loadingGauge, splash.gauge);
  BIND(client, loading, AddLoadingCover(scene.title));
  BuildStartPopups(scene, client);

  BuildLeaderBoard(scene);
  BuildPushReward(scene);
}

}  // namespace gorvik
