/*
 * Builds the status page and binds its widgets to one InfoManager: a portrait with two equipment
 * slots, the level-up reward, and a lower half where a status sheet and a ranking sheet share the
 * same room. BuildStatusPage creates the InfoManager and hands it to the menu, which must exist by
 * then, before the helpers fill it. The status rows are appended to the manager's list, whose size
 * also gives the next row its index, so the order of the calls decides where a row stands.
 */
#include "scenes/builders.h"
#include "scenes/kit/grades.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_builders.h"
#include "scenes/status/hall_of_fame.h"
#include "shop/gacha_contents_box.h"
#include "ui/bottom_menu_manager.h"
#include "ui/bottom_menu_page.h"
#include "ui/info_manager.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr int kTitleText = 1050100;
constexpr int kFootText = 1050101;
constexpr int kGuardianText = 1050102;
constexpr int kPressPowerText = 1050103;
constexpr int kChargeTimeTitleText = 1050104;
constexpr int kWeightText = 1050105;
constexpr int kSpawnTimeText = 1050106;
constexpr int kCriticalChanceText = 2004002;
constexpr int kCriticalPowerText = 2004003;

constexpr int kTabTexts[] = {1120100, 1120101};

constexpr float kRowHeight = 56;
// Nine rows of 56 and a margin of 8 above and below make 520. BuildRows has to add as many rows as
// are counted here, or the sheet overflows or ends in a gap.
constexpr float kListHeight = 9 * kRowHeight + 16;

// The frame of an equipped piece, with its caption below and room for its grade in a corner.
kit::SlotView EquipmentSlot(Node& stage, float x, int caption, Tone tone) {
  // The slot is 150 high around y = 18, so its lower edge is at -57. The caption, 34 high around
  // -82, begins 8 units below that, and must be moved along if the slot changes.
  const kit::SlotView slot = kit::Slot(stage, Place::Center(x, 18, 150, 150), "", "", tone);
  slot.amount.node().SetPlace(Place::TopLeft(10, 4, 90, 42));
  slot.amount.SetStyle(kit::kBold.Left().Colored(kit::kYellow));
  kit::Label(stage, Place::Center(x, -82, 180, 34), Tr(caption), kit::kCaption.Sized(23));
  return slot;
}

void BuildPortrait(Node& body, InfoManager& info) {
  Node& stage = kit::Plate(body, Place::TopBar(0, 250), Finish::Flat, Tone::Blue, 26).node();
  Node& light = kit::Group(stage, Place::Fill(8));
  // The rays are 520 high, but the strip inside the margins has just 250 - 16 = 234, so without
  // the mask they would spill over the page.
  light.masksChildren = true;
  kit::Rays(light, Place::Sized(520, 520), kit::kWhite.WithAlpha(0.55f));
  kit::Rounded(stage, Place::Bottom(0, 12, 140, 22), kit::kInk.WithAlpha(0.3f), kit::kPill);
  kit::Bob(BIND(info, playerCharacter, kit::Icon(stage, Place::Center(0, 2, 220, 220))).node(), {0, 3});

  const kit::SlotView foot = EquipmentSlot(stage, -204, kFootText, Tone::White);
  auto& footSlot = BIND(info, equip_FootSlot, foot.frame.node().Add<EquipItemBox>());
  BIND(footSlot, box, foot.frame);
  BIND(footSlot, item, foot.icon);
  BIND(footSlot, grade, foot.amount);
  // Made for the height of the slot built above, so the frames follow when the slot is resized.
  info.itemBoxs = kit::GradeFrames(foot.frame.node().size().y);

  const kit::SlotView guardian = EquipmentSlot(stage, 204, kGuardianText, Tone::Cream);
  BIND(info, guardianSprite, guardian.icon);
  BIND(info, guardianGrade, guardian.amount);
  BIND(info, noGuardian, kit::Icon(guardian.frame.node(), Place::Fill(40), "question")).color.a = 0.5f;
}

// A row without a title gets one from the page, which knows whether it is locked.
void AddRow(Node& list, InfoManager& info, const std::string& picture, const std::string& title = "") {
  // Read before BIND_NEXT adds this row: the first row gets index 0 and starts at 8, the ninth
  // gets index 8, starts at 456 and ends at 512.
  const auto index = static_cast<float>(info.status.size());
  Node& row = kit::Group(list, Place::TopBar(8 + index * kRowHeight, kRowHeight, 8));
  if (info.status.size() % 2 == 0) kit::Rounded(row, Place::Fill(), kit::kWhite.WithAlpha(0.65f), 14);
  StatusItem& item = BIND_NEXT(info, status, row.Add<StatusItem>());
  kit::Icon(row, Place::Left(8, 0, 48, 48), picture);
  // The margins keep the title off its neighbours. The picture ends at 56 and the title begins at
  // 68; the value takes 14 + 166 = 180 from the right, and the title stops at 184.
  BIND(item, title, kit::Label(row, Place::Fill(68, 8, 184, 8), title, kit::kHeading.Sized(25).Left()));
  BIND(item, data,
       kit::Label(row, Place::Right(14, 0, 166, 42), "",
                  kit::kHeading.Sized(28).Right().Colored(kit::kDeepGreen)));
  // The lock has the same right edge as the value, so the two would overlap if both were shown.
  BIND(item, locked, kit::Hidden(kit::Icon(row, Place::Right(14, 0, 40, 40), "lock")));
}

void BuildRows(Node& list, InfoManager& info) {
  AddRow(list, info, "4001", Tr(kPressPowerText));
  AddRow(list, info, "5206", Tr(kChargeTimeTitleText));
  AddRow(list, info, "weight", Tr(kWeightText));
  AddRow(list, info, "clock", Tr(kSpawnTimeText));
  AddRow(list, info, "4003", Tr(kCriticalPowerText));
  AddRow(list, info, "4002", Tr(kCriticalChanceText));
  AddRow(list, info, "4005");
  AddRow(list, info, "4004");
  AddRow(list, info, "gum");
}

struct Sheet {
  Node& list;
  // The tab that leads to the other sheet.
  Button& other;
};

// `chosen` must be 0 or 1. With 0 the first tab is lit and 1 - 0 picks the second one as the way
// out; a third tab would need another rule.
Sheet BuildSheet(Node& node, int chosen) {
  const std::vector<kit::TabView> tabs =
      kit::Tabs(node, Place::TopBar(0, 68), {Tr(kTabTexts[0]), Tr(kTabTexts[1])});
  tabs[chosen].chosen.SetActive(true);
  return {kit::Well(node, Place::BottomBar(0, kListHeight)).node(), tabs[1 - chosen].button};
}

void BuildLowerHalf(Node& body, BottomMenuManager& menu, InfoManager& info) {
  // The 76 above the list hold the tab bar of 68 and a gap of 8.
  Node& half = kit::Group(body, Place::BottomBar(0, kListHeight + 76));
  BottomMenuPage& playerPage = AddMenuPage(menu, half, BottomMenuManager::kPlayerPage);
  // A sibling of the ranking page below and not its parent, so the alpha of this CanvasGroup
  // leaves the ranking sheet untouched.
  Node& own = kit::Group(half);
  playerPage.ownContent = &own.Add<CanvasGroup>();
  const Sheet status = BuildSheet(own, 0);
  BIND(info, rankingBtn, status.other);
  BuildRows(status.list, info);

  BottomMenuPage& rankingPage =
      AddMenuPage(menu, kit::Hidden(kit::Group(half)), BottomMenuManager::kRankingPage);
  playerPage.brotherPages.push_back(&rankingPage);
  const Sheet ranking = BuildSheet(rankingPage.node(), 1);
  BIND(info, statusBtn, ranking.other);
  BuildHallOfFame(ranking.list, rankingPage);
}

}  // namespace

void BuildStatusPage(OnPlayScene& scene) {
  const kit::PopupView page = kit::Popup(scene.pages, Tr(kTitleText), {670, 1126});
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  auto& info = page.root.Add<InfoManager>();
  menu.info = &info;
  page.root.HeldBy(menu, "info");
  page.close->HeldBy(info, "exitBtn");
  page.close->onClick.AddListener([&info] { info.ExitPage(); });
  BuildPortrait(page.body, info);
  BuildLevelUpReward(scene, kit::Group(page.body, Place::TopBar(262, 150)));
  BuildLowerHalf(page.body, menu, info);
}

}  // namespace gorvik
