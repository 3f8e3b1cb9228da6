/*
 * Builds the gacha screen and hands its parts to a single GatchaManager: the entry button on the
 * HUD, the page with a card for each machine, the popup of odds and the page of results. The
 * manager is added first, because the later steps bind nodes to it. Prize cells are not built
 * here; only their builder is registered with the pool.
 */
#include "data/pool_manager.h"
#include "scenes/builders.h"
#include "scenes/gacha/gacha_pieces.h"
#include "shop/gatcha_manager.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kGachaText = 1090001;

void BuildEntry(OnPlayScene& scene, GatchaManager& manager) {
  const kit::ButtonView entry = kit::HudButton(scene.hud.gachaButton, Place::Fill(), "gacha", Tr(kGachaText));
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  BIND(menu, gachaBtn, entry.button);
  BIND(manager, notice, kit::Dot(entry.button.node(), kit::kStackedDot));
  BIND(manager, adNotice, kit::VideoDot(entry.button.node(), kit::kStackedVideoDot));
}

// Each tier adds one icon and one label, so the same index in icons and items belongs to the same
// tier. The labels start empty.
void BuildOdds(Node& parent, GatchaManager& manager) {
  const kit::PopupView popup = kit::Popup(parent, Tr(kGachaText), {620, 800}, Tone::Purple);
  auto& panel = BIND(manager, percentagePanel, popup.root.Add<PercentagePanel>());
  BIND(panel, title, popup.title);
  BIND(panel, exitBtn, *popup.close);
  LayoutGroup& lines = kit::Column(popup.body, Place::Fill(), 8);
  lines.verticalAlign = Align::Center;
  for (int tier = 0; tier < kGachaTierCount; ++tier) {
    Node& line = kit::Well(lines.node(), Place::Sized(560, 90)).node();
    BIND_NEXT(panel, icons, kit::Icon(line, Place::Left(14, 0, 78, 78)));
    BIND_NEXT(panel, items, kit::Label(line, Place::Fill(110, 4, 14, 4), "", kit::kBody.Left()));
  }
}

}  // namespace

void BuildGacha(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  auto& manager = AddManager<GatchaManager>(scene);
  hub.gachaManager = &manager;
  BuildEntry(scene, manager);

  const kit::PageView page = kit::Page(scene.pages, Tr(kGachaText), Tone::Night);
  BIND(manager, gachaPage, page.root);
  BIND(manager, exitBtn, page.close);
  hub.AddCounter(Counter::Gems, kit::HeaderCounter(page, "gem"), "playerGemTextGacha");

  LayoutGroup& cards = kit::Column(page.body, Place::Fill(0, 6, 0, 6), 12);
  cards.verticalAlign = Align::Center;
  BIND(manager, eventText,
       kit::Hidden(
           kit::Label(cards.node(), Place::Sized(690, 36), "", kit::kBold.Sized(26).Colored(kit::kYellow))));
  // In order of machine number, so that a card's index in the manager's list is its machine.
  for (int machine = 0; machine < gacha::kMachines; ++machine)
    BuildMachineCard(cards.node(), manager, machine);
  // Added to the page after its cards, so that the popup opens over them.
  BuildOdds(page.root, manager);

  BuildGachaResults(scene, manager);
  PoolManager::inst->Register(EquipItemBox::kPoolKey, BuildGachaCell);
}

}  // namespace gorvik
