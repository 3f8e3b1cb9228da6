/*
 * Builds a panel of buttons for developers, with cheats for progress and money and some aids for
 * testing. Everything hangs under one root, which starts hidden and is handed to the closer's list
 * of cheat items. Under the root, the DEV button opens and shuts the panel, whose grid AddCheats
 * and AddAids fill. The listeners keep references to the hub, the cheats and the nodes, so these
 * must live as long as the buttons.
 */
#include <functional>
#include <string>
#include <utility>

#include "core/developer_cheats.h"
#include "progression/mission_manager.h"
#include "progression/skill_manager.h"
#include "research/building_game_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "services/database_manager.h"
#include "services/time_watcher.h"
#include "ui/cheat_closer.h"
#include "ui/developer_aids.h"

namespace gorvik {
namespace {

using kit::Tone;

// A record that a developer has put into the data folder.
constexpr const char* kCustomData = "CustomData.json";

// No player sees these buttons, so their captions are not in the string table.
void AddButton(Node& grid, const std::string& caption, Tone tone, std::function<void()> action) {
  const kit::ButtonView view = kit::BlankButton(grid, Place::Sized(216, 88), tone);
  kit::Label(view.face, Place::Fill(6, 2, 6, 2), caption, kit::kCaption.Wrapped());
  view.button.onClick.AddListener(std::move(action));
}

// Flips the state the node has at the time of the press, so it stays right when other code has
// shown or hidden the node meanwhile.
std::function<void()> Toggle(Node& node) {
  return [&node] { node.SetActive(!node.activeSelf()); };
}

// The managers are looked up in the hub when a button is pressed and not when it is built. Their
// builders may therefore run after this one, but they must have run before the press.
void AddCheats(Node& grid, GameManager& hub, DeveloperCheats& cheats) {
  AddButton(grid, "Coins", Tone::Green, [&cheats] { cheats.CheatMod(); });
  AddButton(grid, "Diamonds", Tone::Green, [&cheats] { cheats.CheatGemMod(); });
  AddButton(grid, "Metal", Tone::Green, [&cheats] { cheats.CheatJunkMod(); });
  AddButton(grid, "Chews", Tone::Green, [&cheats] { cheats.CheatChewMod(); });
  AddButton(grid, "Toothpaste", Tone::Green, [&cheats] { cheats.CheatToothMod(); });
  AddButton(grid, "No coins", Tone::Red, [&cheats] { cheats.MoneyZeroCheat(); });
  // A static method, passed as it is because it needs no object.
  AddButton(grid, "All equipment", Tone::Blue, DeveloperCheats::CheatAllEquips);
  AddButton(grid, "Next theme", Tone::Blue, DeveloperCheats::CheatNextStage);
  AddButton(grid, "Back to the first newspaper", Tone::Red, DeveloperCheats::NewCheat);
  AddButton(grid, "Wipe progress", Tone::Red, [&hub] { hub.ResetAll(); });
  AddButton(grid, "Finish mission", Tone::Blue, [&hub] { hub.missionManager->QuestClear(); });
  AddButton(grid, "Balloon", Tone::Blue, DeveloperCheats::CheatMode);
  AddButton(grid, "Lost-trash penalty", Tone::Purple, [&hub] { hub.skillManager->SetMode(); });
  AddButton(grid, "Instant chews", Tone::Purple, [&hub] { hub.buildingGameManager->SetCheatMod(); });
  AddButton(grid, "Interface", Tone::Purple, [&cheats] { cheats.TogleUI(); });
  AddButton(grid, "Clock to 23:59:45", Tone::Blue, [] { TimeWatcher::inst->SetCheatTime(); });
}

void AddAids(Node& grid, Node& root) {
  // On a plate of its own, since it lies over the buttons of the play field.
  Node& plate = kit::Hidden(
      kit::Rounded(root, Place::BottomLeft(10, 124, 540, 72), kit::kInk.WithAlpha(0.85f), 16).node());
  Text& memory = kit::Label(plate, Place::Fill(10, 4, 10, 4), "", kit::kCaption.Left());
  // Sits on the label's own node, so it is switched together with the plate.
  auto& stats = memory.node().Add<MemoryStatsScript>();
  BIND(stats, statsText, memory);
  // The plate belongs to the root and not to the panel, so the figures stay on screen after the
  // panel is shut.
  AddButton(grid, "Memory", Tone::Purple, Toggle(plate));
  // The handler gets a child node to itself, because hiding the root instead would take the whole
  // panel with it.
  AddButton(grid, "Log touches", Tone::Purple,
            Toggle(kit::Hidden(root.AddChild().Add<UIRaycastHandler>()).node()));
  auto& coupons = root.Add<CouponManager>();
  AddButton(grid, "Test coupon", Tone::Blue, [&coupons] { coupons.TestCode(); });
  AddButton(grid, "Server's copy", Tone::Blue, [] { DatabaseManager::inst->PostDataBaseSaveData(); });
  AddButton(grid, "Upload " + std::string(kCustomData), Tone::Blue,
            [] { DatabaseManager::inst->PostCustomData(kCustomData); });
}

}  // namespace

void BuildDeveloperPanel(OnPlayScene& scene) {
  auto& cheats = AddManager<DeveloperCheats>(scene);
  // Copies the canvas pointer now, so the hub's mainCanvas must be set before this call.
  cheats.groups = {scene.hub.mainCanvas};
  Node& root = kit::Hidden(kit::Group(scene.popups));
  // DatabaseManager::inst and its closer must exist already. Nothing in this builder shows the
  // root.
  DatabaseManager::inst->closer->cheatItems.push_back(&root);

  // Hidden apart from the root, so that showing the root brings up only the DEV button. The grid
  // has 21 buttons in 3 columns, and 7 rows need 7 * 88 + 6 * 8 = 664 of the 692 - 24 = 668 there
  // are. One more row needs a taller panel.
  Node& panel = kit::Hidden(kit::Panel(root, Place::Center(0, -40, 700, 692), Tone::Navy).node());
  Node& grid = kit::Grid(panel, Place::Fill(12), 3, 8).node();
  AddCheats(grid, scene.hub, cheats);
  AddAids(grid, root);

  // A child of the root and not of the panel, or it would vanish with the panel it has to reopen.
  Button& opener = kit::TextButton(root, Place::Top(0, 244, 110, 64), "DEV", Tone::Purple).button;
  opener.HeldBy(cheats, "openBtn");
  opener.onClick.AddListener(Toggle(panel));
}

}  // namespace gorvik
