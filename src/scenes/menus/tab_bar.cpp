/*
 * Builds the bottom tab bar: five page tabs and, in the last column, the tech hub's tab, from one
 * table. A tab carries a plain face and a hidden, larger one on a gold plate, then the notice dot
 * and the hidden lock over them. The tabs go into the manager by page number and into the size
 * fitter from left to right.
 */
#include <array>

#include "scenes/kit/kit.h"
#include "scenes/menus/menu_builders.h"
#include "ui/bottom_line_size_fitter.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

using kit::Tone;

struct TabLook {
  const char* picture;
  int caption;
};

// The pages from 1 on, and then the tech hub.
constexpr std::array<TabLook, 6> kTabs{{{"menu_trash", 1040001},
                                        {"2002_icon", 1040002},
                                        {"icon_5101", 1040003},
                                        {"menu_vehicle", 1040004},
                                        {"4002", 1040005},
                                        {"menu_research", 1040006}}};
constexpr int kTabCount = kTabs.size();

Image& Face(Node& parent, const TabLook& look, float iconSize) {
  Image& icon = kit::Icon(parent, Place::Bottom(0, 38, iconSize + 16, iconSize), look.picture);
  kit::Label(parent, Place::BottomBar(8, 32, 0), Tr(look.caption), kit::kCaption.Sized(22));
  return icon;
}

BottomMenuButton& BuildTab(Node& bar, int column) {
  const TabLook& look = kTabs[column];
  Node& node = kit::Group(bar, Place::Column(column, kTabCount));
  auto& tab = node.Add<BottomMenuButton>();
  // Centred on the border between two columns: 3 wide, starting 1.5 to the left of it. The first
  // tab has no neighbour there.
  if (column > 0) kit::Rounded(node, Place::Left(-1.5f, -2, 3, 72), kit::kInk.WithAlpha(0.45f), 1);
  Face(BIND(tab, myBtn, kit::BareButton(node, Place::Fill())).node(), look, 66);

  Node& sign = BIND(tab, enableSign, kit::Hidden(kit::BareButton(node, Place::Fill()))).node();
  kit::Plate(sign, Place::Fill(-2, -10, -2, -30), kit::Finish::Glossy, Tone::Gold, 26);
  kit::PopIn(Face(sign, look, 80).node());
  BIND(tab, noticeIcon, kit::Dot(node, {-14, -12}));

  const kit::LockView lock = kit::Lock(node, Place::Fill(0, 4, 0, 0), 2, Place::Center(0, 0, 80, 80), true);
  BIND(tab, unableSign, kit::Hidden(lock.shade));
  return tab;
}

}  // namespace

void BuildTabBar(OnPlayScene& scene) {
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  kit::Panel(scene.hud.tabBar, Place::Fill(-30, 0, -30, -30), Tone::Navy, 20);
  Node& bar = kit::CenterStrip(scene.hud.tabBar);
  // A null entry for page 0 keeps index and page number equal: column 0 goes to index 1, column 4
  // to index 5. The resize then sets the length to kPageCount, with null in the slots it adds,
  // which is why the fitter's loop tests for null.
  menu.bottomMenuButtons.push_back(nullptr);
  for (int column = 0; column + 1 < kTabCount; ++column)
    BIND_NEXT(menu, bottomMenuButtons, BuildTab(bar, column));
  menu.bottomMenuButtons.resize(BottomMenuManager::kPageCount);
  BIND(menu, techBottomBtn, BuildTab(bar, kTabCount - 1));
  BIND(menu, techEnableBtn, menu.techBottomBtn->enableSign->node());

  auto& fitter = BIND(menu, lineSizeFitter, bar.Add<BottomLineSizeFitter>());
  for (BottomMenuButton* tab : menu.bottomMenuButtons) {
    if (tab != nullptr) fitter.buttons.push_back(tab);
  }
  fitter.buttons.push_back(menu.techBottomBtn);
}

}  // namespace gorvik
