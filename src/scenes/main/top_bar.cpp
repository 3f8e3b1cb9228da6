/*
 * Fills the top bar's level, coin and gem slots and the theme's name plate. The level button, the
 * gauge and the counters are bound to or registered with the hub, which has the values to show,
 * while the name plate watches the bin on the field by itself. The reward effects are added as
 * managers and are given the icons in the bar as their targets.
 */
#include "core/reward_effects.h"
#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

using kit::Tone;

// Names the theme and the bin on the field, whatever changes them.
class StageLabel : public Component {
 public:
  StageLabel(Text& number, Text& name) : number_(number), name_(name) {}

  void LateUpdate() override {
    const int bin = TrashCanChanger::ReturnBinOnField();
    if (bin == shownBin_) return;
    // Stored before the theme is looked up, so a bin without a theme is tried once, not every
    // frame, and the previous name stays until the bin changes.
    shownBin_ = bin;
    const Themes& themes = Data().theme;
    const Themes::Theme* theme = themes.ReturnToID(themes.ReturnIdToBinID(bin));
    if (!theme) return;
    // A theme of order 3 with the bin at index 2 reads "3-2".
    number_.SetText(Format("{0}-{1}", theme->order, themes.ReturnIndexToBinID(bin)));
    name_.SetText(Tr(theme->theme_name));
  }

 private:
  Text& number_;
  Text& name_;
  // While the bin on the field is 0 it counts as already shown, and both texts stay empty as
  // built.
  int shownBin_ = 0;
};

void BuildLevel(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  const kit::ButtonView button = kit::BlankButton(scene.hud.level, Place::Fill(0, 4, 0, 4), Tone::Blue, 24);
  BIND(hub, onInfoBtn, button.button);
  BIND(hub, playerLevelText,
       kit::Label(button.face, Place::TopRight(6, 1, 96, 38), "", kit::kBold.Sized(27)));
  BIND(hub, expBar, kit::Gauge(button.face, Place::BottomRight(8, 4, 92, 24), Tone::Green).fill);

  hub.expEffect = &AddManager<EXPEffect>(scene);
  hub.expEffect->topCoinIcon = &kit::Icon(button.face, Place::Left(2, 0, 58, 58), "exp").node();
  hub.expEffect->count = 5;
  // Added after the icon, gauge and level text, so that the shade covers them when it is shown.
  BIND(hub, infoLock,
       kit::Hidden(kit::Lock(button.face, Place::Fill(0, 0, 0, -4), 24, Place::Left(2, 0, 58, 58)).shade));
}

// Returns the counter's effect so that the caller can store it in the hub and tune it; the icon it
// is given here is the one in this slot.
SellingCoinEffect& BuildCounter(OnPlayScene& scene, Node& slot, Counter counter, const std::string& picture,
                                const std::string& name) {
  const kit::PriceView view = kit::Counter(slot, Place::Fill(12, 16, 0, 16), picture);
  view.label.SetStyle(view.label.style().Sized(31));
  scene.hub.AddCounter(counter, view.label, name);
  auto& effect = AddManager<SellingCoinEffect>(scene);
  effect.topCoinIcon = &view.icon.node();
  return effect;
}

void BuildStageName(Node& slot) {
  Node& plate = kit::Plate(slot, Place::Fill(), kit::Finish::Raised, Tone::Cream, kit::kPill).node();
  Text& number = kit::Badge(plate, Place::Left(9, 2, 96, 38), "");
  Text& name = kit::Label(plate, Place::Fill(110, 4, 18, 9), "", kit::kHeading.Sized(24));
  plate.Add<StageLabel>(number, name);
}

}  // namespace

void BuildTopBar(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  BuildLevel(scene);
  hub.coinEffect = &BuildCounter(scene, scene.hud.coins, Counter::Coins, "coin", "playerMoneyText");
  hub.coinEffect->count = 12;
  hub.gemEffect = &BuildCounter(scene, scene.hud.gems, Counter::Gems, "gem", "playerGemText");
  hub.gemEffect->coinCheck = false;
  hub.gemEffect->x = hub.gemEffect->y = 60;
  BuildStageName(scene.hud.themeName);
}

}  // namespace gorvik
