/*
 * Builds the pages that slide up above the tab bar: trash, bins, guardians with their foot and
 * artifact sub-pages, vehicles and skills. Each page is a sheet, that is a header strip, a close
 * button and a scrolling list whose rows come from the builder function passed in as the prefab.
 * The page builders then fill the header with their own controls and bind these to the page or to
 * the menu manager, which runs them. The manager's page list must have its full size before the
 * first page is added, and the guardian page must exist before its sub-pages.
 */
#include "scenes/kit/kit.h"
#include "scenes/main/layout.h"
#include "scenes/menus/menu_builders.h"
#include "scenes/menus/row_templates.h"
#include "ui/bottom_menu_manager.h"
#include "ui/bottom_menu_page.h"
#include "ui/infinite_scroll.h"
#include "ui/large_count_touch.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

using kit::Tone;
using Menu = BottomMenuManager;

constexpr int kGuardiansText = 1040010;
constexpr int kFeetText = 1040011;
constexpr int kArtifactsText = 1040012;
constexpr int kSkillsTitleText = 1040013;
constexpr int kRecordsText = 1040014;

constexpr float kHeaderHeight = 92;
constexpr float kControlHeight = 72;
constexpr TextStyle kPageTitle = kit::kHeading.Sized(30);

struct Sheet {
  BottomMenuPage& page;
  // The strip above the list, up to the close button.
  Node& header;
};

// A header and a list, filling `node`.
Sheet BuildSheet(Menu& menu, Node& node, int num, ContentsBar& (*prefab)(Node&)) {
  BottomMenuPage& page = AddMenuPage(menu, node, num);
  Node& content = kit::Group(node);
  // Covers this sheet's own header and list but not the node itself. The guardian page's sub-pages
  // hang on the same node beside this group, so it can be dimmed or blocked without touching them.
  page.ownContent = &content.Add<CanvasGroup>();

  auto& list = BIND(page, infiniteScroll, content.Add<InfiniteScroll>());
  list.menuIndex = num;
  list.prefab = prefab;
  BIND(list, scroll, kit::ScrollArea(content, Place::Fill(12, kHeaderHeight + 4, 12, -24)));
  // The rows end above the chosen tab, which stands higher than the tab bar.
  list.scroll->node().SetPlace(Place::Fill(0, 4, 0, 36));
  list.scroll->node().HeldBy(page, "myScrollRect");
  BIND(page, contentsParents, list.scroll->content());

  Node& top = kit::Group(content, Place::TopBar(6, kHeaderHeight - 4, 10));
  BIND(page, closeButton, kit::CloseButton(top, Place::Right(0, 0, 88, 88)).button);
  // The strip stops 88 short of the right edge, the width of the close button, so controls placed
  // from its right side never run under that button.
  return {page, kit::Group(top, Place::Fill(0, 0, 88, 0))};
}

// The panel reaches below the page, so that no gap opens when it slides in too far.
Sheet BuildBasePage(OnPlayScene& scene, int num, ContentsBar& (*prefab)(Node&)) {
  // Built hidden. The panel is added before the sheet and so lies behind its header and list.
  Node& node = kit::Hidden(kit::Group(scene.bottomPages, layout::kBottomPage));
  kit::Panel(node, Place::Fill(-4, 0, -4, -110));
  return BuildSheet(*scene.hub.bottomMenuManager, node, num, prefab);
}

void BuildQuantitySelector(const Sheet& sheet) {
  auto& selector = BIND(sheet.page, largeMenu, sheet.header.Add<LargeCountTouch>());
  const kit::ButtonView main =
      kit::TextButton(sheet.header, Place::Right(2, 0, 104, kControlHeight), "", Tone::Blue);
  BIND(selector, mainButton, main.button);
  BIND(selector, nowCountText, *main.label);

  // The choices slide out from behind the main button, over the title.
  Node& window = kit::Group(sheet.header, Place::Fill(0, -2, 108, -2));
  // Clips the sliding body. The window ends 108 from the right and the main button takes 2 + 104 =
  // 106, so the choices vanish 2 short of the button instead of showing past it.
  window.masksChildren = true;
  Node& body =
      BIND(selector, subMenuBody, kit::Panel(window, Place::Fill(0, 2, 0, 2), Tone::Navy, 26).node());
  body.SetAnchoredPosition({selector.closePos, 0});
  Node& row = kit::Group(body, Place::Fill(10, 9, 10, 11));
  // The mode is also the column number, and buttons are appended in the same order, so a button's
  // place in btns follows its mode. Reordering the modes moves the buttons with them.
  for (int mode = kBuyMaximum; mode <= kBuyOne; ++mode) {
    const kit::ButtonView view = kit::TextButton(row, Place::Column(mode, kBuyOne + 1, 6), "", Tone::Blue);
    auto& choice = BIND_NEXT(selector, btns, view.button.node().Add<LargeCountButton>());
    BIND(choice, myBtn, view.button);
    BIND(choice, myText, *view.label);
    BIND(choice, activeBtn,
         kit::Plate(*view.face.parent(), Place::Fill(), kit::Finish::Glossy, Tone::Gold, 26));
    // The gold plate was added after the face and would hide the caption, so the face is moved
    // back in front.
    view.face.SetAsLastSibling();
  }
}

struct ThemeHeader {
  Button& left;
  Text& title;
  Button& right;
};

ThemeHeader BuildThemeHeader(const Sheet& sheet) {
  Node& header = sheet.header;
  const auto control = [](float left) { return Place::Left(left, 0, 70, kControlHeight); };
  // The well runs from 40 to 384, under the inner halves of both arrows (4 to 74 and 350 to 420).
  // The title, from 80 to 344, keeps 6 clear of each arrow.
  kit::Well(header, Place::Left(40, 1, 344, 62));
  const ThemeHeader controls{kit::IconButton(header, control(4), "arrow_left", Tone::Green).button,
                             kit::Label(header, Place::Left(80, 0, 264, 60), "", kPageTitle.Sized(27)),
                             kit::IconButton(header, control(350), "arrow_right", Tone::Green).button};
  const kit::ButtonView home = kit::IconButton(header, control(430), "menu_home", Tone::Gold);
  BIND(sheet.page, returnButton, home.button);
  // Lies over the home button when it cannot be used. It blocks touches, so they do not reach the
  // button beneath, and carries its own faded icon because it hides the real one.
  Image& cover = kit::Plate(*home.face.parent(), Place::Fill(), kit::Finish::Glossy, Tone::Gray, 26);
  cover.touchRule = TouchRule::Block;
  BIND(sheet.page, returnUnable, cover);
  kit::Icon(cover.node(), Place::Center(0, 3, 42, 42), "menu_home").color.a = 0.55f;
  // Comes last so that the choices slide out in front of the arrows, the title and the home
  // button.
  BuildQuantitySelector(sheet);
  return controls;
}

void BuildThemePages(OnPlayScene& scene, Menu& menu) {
  const ThemeHeader trash = BuildThemeHeader(BuildBasePage(scene, Menu::kTrashPage, BuildTrashRow));
  BIND(menu, trashMenuLeftBtn, trash.left);
  BIND(menu, trashHeadText, trash.title);
  BIND(menu, trashMenuRightBtn, trash.right);
  const ThemeHeader bins = BuildThemeHeader(BuildBasePage(scene, Menu::kBinPage, BuildBinRow));
  BIND(menu, canMenuLeftBtn, bins.left);
  BIND(menu, canHeadText, bins.title);
  BIND(menu, canMenuRightBtn, bins.right);
}

// Every sheet of the group has its own row of three tabs, so this runs three times. A tab is bound
// as a way to its page on the two sheets where it is not the chosen one, which gives guardianBtn,
// footBtn and artifactBtn two buttons apiece.
void BuildSubTabs(Menu& menu, const Sheet& sheet, int chosen) {
  const std::vector<kit::TabView> tabs = kit::Tabs(sheet.header, Place::Fill(4, 8, 4, 8),
                                                   {Tr(kGuardiansText), Tr(kFeetText), Tr(kArtifactsText)});
  tabs[chosen].chosen.SetActive(true);
  // The dots of all three sheets are kept on the guardian page, one list per sheet in the order
  // they are built, with the tabs in order inside it. The guardian page must therefore be
  // registered already.
  std::vector<Node*>& dots = menu.bottomMenuPages[Menu::kGuardianPage]->items.emplace_back();
  for (const kit::TabView& tab : tabs) dots.push_back(&tab.dot);
  if (chosen != Menu::kGuardianTab) BIND_NEXT(menu, guardianBtn, tabs[Menu::kGuardianTab].button);
  if (chosen != Menu::kFootTab) BIND_NEXT(menu, footBtn, tabs[Menu::kFootTab].button);
  Button& artifacts = tabs[Menu::kArtifactTab].button;
  if (chosen != Menu::kArtifactTab) {
    BIND_NEXT(menu, artifactBtn, artifacts);
  } else {
    // Tapped once more, the chosen tab explains its page. Its sign stands in the tab, beside the caption.
    BIND(menu, artifactGuideBtn, artifacts);
    const kit::TabView& tab = tabs[Menu::kArtifactTab];
    // The sign takes 8 to 42, so the caption now starts at 46.
    tab.caption.node().SetPlace(Place::Fill(46, 2, 22, 2));
    Node& mark = kit::Plate(*tab.caption.node().parent(), Place::Left(8, 0, 34, 34), kit::Finish::Flat,
                            Tone::Blue, kit::kPill)
                     .node();
    kit::Icon(mark, Place::Fill(6), "question");
  }
}

void BuildEquipmentPages(OnPlayScene& scene, Menu& menu) {
  const Sheet guardians = BuildBasePage(scene, Menu::kGuardianPage, BuildGuardianRow);
  BuildSubTabs(menu, guardians, Menu::kGuardianTab);
  const auto addSubPage = [&](int num, int subTab, ContentsBar& (*prefab)(Node&)) {
    // Sub-pages hang under the guardian page's node and are hidden until chosen. They use
    // BuildSheet directly, with no panel of their own, since the guardian page's panel is already
    // behind them.
    const Sheet sheet = BuildSheet(menu, kit::Hidden(kit::Group(guardians.page.node())), num, prefab);
    BuildSubTabs(menu, sheet, subTab);
    guardians.page.brotherPages.push_back(&sheet.page);
  };
  addSubPage(Menu::kFootPage, Menu::kFootTab, BuildFootRow);
  addSubPage(Menu::kArtifactPage, Menu::kArtifactTab, BuildArtifactRow);
}

void BuildVehiclePage(OnPlayScene& scene, Menu& menu) {
  Node& header = BuildBasePage(scene, Menu::kVehiclePage, BuildVehicleRow).header;
  // The best-sale guide puts its button between these two.
  Node& well = kit::Well(header, Place::Left(6, 1, 322, 62)).node();
  kit::Icon(well, Place::Left(10, 0, 44, 44), "weight");
  BIND(menu, vehicleHeadText,
       kit::Label(well, Place::Fill(62, 4, 12, 2), "",
                  kPageTitle.Sized(28).Left().ShrinkingTo(kit::kCounterShrink)));
  const kit::ButtonView records = kit::PriceButton(header, Place::Right(2, 0, 200, kControlHeight),
                                                   "menu_trophy", Tr(kRecordsText), Tone::Blue);
  BIND(menu, sellPriceBtn, records.button);
  // High on the corner, over neither the caption, the close button nor the guide's button.
  BIND(menu, sellPriceNotice, kit::Dot(*records.face.parent(), {-10, 12}));
}

void BuildSkillPage(OnPlayScene& scene) {
  const Sheet sheet = BuildBasePage(scene, Menu::kSkillPage, BuildSkillRow);
  // All four skills fit without scrolling.
  sheet.page.infiniteScroll->boxHeight = 133;
  // The 120 on the right leaves room for the quantity button, which takes 106.
  kit::Label(sheet.header, Place::Fill(18, 10, 120, 10), Tr(kSkillsTitleText), kPageTitle.Sized(34).Left());
  BuildQuantitySelector(sheet);
}

}  // namespace

BottomMenuPage& AddMenuPage(BottomMenuManager& menu, Node& node, int num) {
  auto& page = node.Add<BottomMenuPage>();
  // Indexing does not grow the list, so it must already hold more than `num` entries.
  menu.bottomMenuPages[num] = &page;
  page.HeldBy(menu, Format("bottomMenuPages[{0}]", num));
  return page;
}

void BuildBottomPages(OnPlayScene& scene) {
  Menu& menu = *scene.hub.bottomMenuManager;
  menu.enableMaxFloat = layout::kBottomPage.anchoredPosition.y;
  // This is -669 / 2 = -334.5, half a page below the bottom edge, which puts a page placed by its
  // centre just out of sight.
  menu.unableMaxFloat = -layout::kBottomPageHeight / 2;
  menu.skillBarLift = layout::kBottomPageHeight;
  menu.bottomMenuPages.resize(Menu::kPageCount);
  BuildThemePages(scene, menu);
  BuildEquipmentPages(scene, menu);
  BuildVehiclePage(scene, menu);
  BuildSkillPage(scene);
}

}  // namespace gorvik
