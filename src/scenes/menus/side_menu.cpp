/*
 * Builds the burger menu: an opener button in the HUD slot, and over the pages a backdrop button,
 * a close button and a folder of four entries. Those last three start hidden one by one, so
 * opening the menu means showing all three. The manager is added first because the rest is bound
 * into it, and the notice dots come after the entries whose nodes they hang on.
 */
#include "scenes/kit/kit.h"
#include "scenes/main/layout.h"
#include "scenes/menus/menu_builders.h"
#include "ui/bottom_menu_manager.h"
#include "ui/burger_menu.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kAttendanceText = 1040050;
constexpr int kMailText = 1040051;
constexpr int kOptionsText = 1040052;
constexpr int kRankingText = 1040053;

Button& BuildEntry(Node& list, const std::string& picture, int caption) {
  const kit::ButtonView entry = kit::BlankButton(list, Place::Sized(330, 104), Tone::White);
  kit::Icon(entry.face, Place::Left(14, 0, 70, 70), picture);
  kit::Label(entry.face, Place::Fill(98, 4, 14, 4), Tr(caption), kit::kHeading.Left());
  return entry.button;
}

void BuildOpener(BurgerMenu& burger, Node& slot) {
  const kit::ButtonView opener = kit::BlankButton(slot, Place::Fill(5), Tone::Blue, 22);
  BIND(burger, myBtn, opener.button);
  for (const float y : {-14.0f, 0.0f, 14.0f})
    kit::Rounded(opener.face, Place::Center(0, y, 40, 8), kit::kWhite, 4);
  BIND(burger, locked,
       kit::Hidden(kit::Lock(opener.face, Place::Fill(0, 0, 0, -4), 22, Place::Fill(4)).shade));
  BIND(burger, mainNotice, kit::Dot(slot, {-8, -8}));
  BIND(burger, mainAdNotice, kit::VideoDot(slot, {-10, -10}));
}

}  // namespace

void BuildSideMenu(OnPlayScene& scene) {
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  auto& burger = AddManager<BurgerMenu>(scene);
  menu.burgerMenu = &burger;
  BuildOpener(burger, scene.hud.sideMenuButton);
  burger.myBtn->node().HeldBy(menu, "burgerMenu.myBtn");

  // Added before the strip, so the close button and the folder lie over it and stay in reach of
  // touches.
  Node& backdrop = kit::Hidden(kit::Group(scene.pages));
  BIND(burger, background, backdrop.Add<Button>());
  kit::FadeIn(kit::Solid(backdrop, Place::Fill(), kit::kInk.WithAlpha(0.6f)).node());

  Node& strip = kit::CenterStrip(scene.pages);
  Node& topBar = kit::Group(strip, layout::kTopBar);
  BIND(burger, myEnableBtn, kit::Hidden(kit::CloseButton(topBar, layout::kSideMenuButton).button));

  // The width is an entry's 330 plus 20 on both sides. Four entries of 104, three gaps of 10 and
  // the two margins take 486 of the 494 height, so a fifth entry needs a taller panel.
  const Place underTopBar = Place::TopRight(10, layout::kTopBarHeight + 6, 370, 494).WithPivot({1, 1});
  Node& folder = BIND(burger, folder, kit::Hidden(kit::PopIn(kit::Panel(strip, underTopBar).node())));
  Node& list = kit::Column(folder, Place::Fill(20), 10).node();
  BIND(burger, dailyBtn, BuildEntry(list, "menu_attendance", kAttendanceText));
  BIND(burger, postBtn, BuildEntry(list, "menu_mail", kMailText));
  BIND(burger, rankingBtn, BuildEntry(list, "menu_trophy", kRankingText));
  BIND(burger, optionBtn, BuildEntry(list, "menu_options", kOptionsText));
  BIND(burger, dailyNotice, kit::Dot(burger.dailyBtn->node(), {-4, -4}));
  BIND(burger, dailyAdNotice, kit::VideoDot(burger.dailyBtn->node(), {-4, -4}));
  BIND(burger, postNotice, kit::Dot(burger.postBtn->node(), {-4, -4}));
}

}  // namespace gorvik
