/*
 * Builds two popups with scrolling lists, one for building rewards and one for sale records, and
 * two illustrated guides. Both lists come from BuildList, which gives the list a recipe for its
 * boxes and returns the popup, so that each caller can bind the root and the close button to its
 * own manager. CloseButtonOther opens and closes the sale records and the guides, while the
 * building rewards belong to the BuildingGameManager. The hub must already hold that manager and
 * the bottom menu.
 */
#include <array>

#include "engine/widgets/scroll_rect_resizer.h"
#include "research/building_game_manager.h"
#include "research/close_button_other.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "research/sell_price_infinite_scroll.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "scenes/real_estate/estate_builders.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kClaimText = 1081030;
constexpr int kBuildingsTitleText = 1081031;
constexpr int kBuildingsStoryText = 1081032;
constexpr int kRecordsTitleText = 1081033;
constexpr int kRecordsStoryText = 1081034;
constexpr int kRecordGuideTitleText = 1081040;
// BuildGuide takes exactly three texts, so a fourth entry here would not compile until its
// signature changes too.
constexpr std::array kRecordGuideTexts = {1081041, 1081042, 1081043};
constexpr int kArtifactGuideTitleText = 1081050;
constexpr std::array kArtifactGuideTexts = {1081051, 1081052, 1081053};

// Lays out one box for either list and returns its SellPriceItem with the parts bound. The texts
// that differ from box to box are left for the list to fill.
SellPriceItem& BuildBox(Node& node, const std::string& picture, Tone tone) {
  auto& box = node.Add<SellPriceItem>();
  const kit::RowView row = kit::ListRow(node, 170, tone);
  BIND(box, weight, row.title);
  // Moves the title up to the band from 4 to 48, which leaves the lower part of the row to the
  // reward counter.
  row.title.node().SetPlace(Place::TopBar(4, 44));
  row.title.SetStyle(row.title.style().Sized(31));
  BIND(box, goalIcon, row.icon).SetPicture(picture);
  const kit::PriceView reward = kit::Counter(row.details, Place::BottomLeft(12, 8, 150, 48), "gem");
  BIND(box, icon, reward.icon);
  BIND(box, sellPrice, reward.label);

  // The progress, the check mark and the claim button share the action area, one for each state of
  // the reward. The progress sits in a group so that its lock and gauge can be switched together.
  BIND(box, progress, kit::Group(row.action));
  kit::Icon(*box.progress, Place::Center(0, 20, 50, 50), "lock");
  box.progressBar = &kit::Gauge(*box.progress, Place::Center(0, -28, 150, 28), Tone::Green).fill;
  // The button hides the mark until the reward is claimed.
  BIND(box, check, kit::Icon(row.action, Place::Sized(68, 68), "check"));
  // Must stay after the check mark: at 170 by 92 it covers the mark, which is 68 square.
  BIND(box, getBtn, kit::TextButton(row.action, Place::Sized(170, 92), Tr(kClaimText), Tone::Gold).button);
  return box;
}

// What sets one list apart from the other; title and story are text numbers.
struct ListLook {
  int title;
  int story;
  // For boxes whose goal has no picture of its own.
  const char* box;
  // Colours the popup as well as its boxes.
  Tone tone;
};

kit::PopupView BuildList(OnPlayScene& scene, MilestoneList& list, const ListLook& look) {
  const kit::PopupView popup = kit::Popup(scene.popups, Tr(look.title), {680, 960}, look.tone);
  Node& art = kit::Group(popup.body, Place::TopLeft(0, -8, 130, 130));
  kit::Rays(art, Place::Fill(-14));
  kit::Icon(art, Place::Fill(14), "menu_trophy");
  kit::Label(popup.body, Place::TopRight(76, 0, 406, 116), Tr(look.story), kit::kBody.Sized(25).Left());
  // From under the story to the bottom of the popup, a little wider than its body.
  constexpr float kListTop = 130;
  // Anchored to the middle of the body with the pivot at the top edge, so the offset is half the
  // height less 130. In a body 800 tall that is 270 above the middle, or 130 below the top. The
  // width is the body's plus 16, or 8 more on either side. The height starts at 0 and is left to
  // the resizer below.
  const Place hanging{.anchorMin = {0, 0.5f},
                      .anchorMax = {1, 0.5f},
                      .anchoredPosition = {0, popup.body.size().y / 2 - kListTop},
                      .sizeDelta = {16, 0},
                      .pivot = {0.5f, 1}};
  BIND(list, scroll, kit::ScrollArea(popup.body, hanging));
  // The scroll sits inside the well, and it is the well that has to grow, so the resizer is put
  // there and targets its own node.
  Node& well = *list.scroll->node().parent();
  well.Add<ScrollRectResizer>().targetRectTransform = &well;
  // Copies the look, because the list keeps this function while the callers pass a temporary that
  // is gone once BuildList returns. The return type is spelled out because the lambda would
  // otherwise return a copy of the item.
  list.prefab = [look](Node& node) -> SellPriceItem& { return BuildBox(node, look.box, look.tone); };
  return popup;
}

// Hands the button to the pages under the given name and makes a click call the given method on
// them. The listener keeps a reference, so the pages must outlive the button.
void BindButton(CloseButtonOther& pages, Button& button, const std::string& name,
                void (CloseButtonOther::*action)() const) {
  button.HeldBy(pages, name);
  button.onClick.SetListener([&pages, action] { (pages.*action)(); });
}

// Three illustrated steps.
kit::PopupView BuildGuide(OnPlayScene& scene, int title, const std::array<int, 3>& texts,
                          const std::array<const char*, 3>& pictures) {
  const kit::PopupView popup = kit::Popup(scene.popups, Tr(title), {640, 620}, Tone::Purple);
  Node& steps = kit::Column(popup.body, Place::Fill(), 12).node();
  // One index runs through both arrays, so a picture belongs to the text at the same position.
  // Three cards of 162 with gaps of 12 take up 510.
  for (size_t step = 0; step < texts.size(); ++step) {
    Node& card = kit::Card(steps, Place::Sized(584, 162)).node();
    kit::Slot(card, Place::Left(18, 3, 116, 116), pictures[step], "", Tone::Purple);
    kit::Label(card, Place::Fill(152, 10, 18, 16), Tr(texts[step]), kit::kBody.Sized(26).Left());
  }
  return popup;
}

void BuildBuildingRewards(OnPlayScene& scene) {
  auto& list = AddManager<ClusterBonusInfiniteScroll>(scene);
  scene.hub.clusterBonusInfiniteScroll = &list;
  const kit::PopupView popup =
      BuildList(scene, list, {kBuildingsTitleText, kBuildingsStoryText, "", Tone::Teal});
  BuildingGameManager& estate = *scene.hub.buildingGameManager;
  BIND(estate, bonusPage, popup.root);
  BIND(estate, bonusCloseBtn, *popup.close);
}

void BuildSaleRecords(OnPlayScene& scene, CloseButtonOther& pages) {
  auto& list = AddManager<SellPriceInfiniteScroll>(scene);
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  // The menu gets the list as well, so it has to exist before this builder runs.
  menu.sellPriceInfiniteScroll = &list;
  const kit::PopupView popup =
      BuildList(scene, list, {kRecordsTitleText, kRecordsStoryText, "coin", Tone::Blue});
  BIND(pages, sellBonusPage, popup.root);
  BindButton(pages, *popup.close, "sellBonusCloseBtn", &CloseButtonOther::ExitPageSell);
  // This button belongs to the menu, so it just gets a listener and is not handed to the pages.
  menu.sellPriceBtn->onClick.SetListener([&pages] { pages.OnPageSell(); });

  Button& help = kit::IconButton(popup.body, Place::TopRight(0, 24, 68, 72), "question").button;
  BindButton(pages, help, "recordGuideBtn", &CloseButtonOther::OnPageRecord);
  // Opened from the list's own help button, so it is built after the list to lie over it.
  const kit::PopupView guide =
      BuildGuide(scene, kRecordGuideTitleText, kRecordGuideTexts, {"coin", "menu_vehicle", "gem"});
  BIND(pages, recordGuide, guide.root);
  BindButton(pages, *guide.close, "guideCloseBtn", &CloseButtonOther::ExitPageRecord);
}

}  // namespace

void BuildMilestones(OnPlayScene& scene) {
  BuildBuildingRewards(scene);
  // Made before the sale records, whose buttons are wired to it.
  auto& pages = AddManager<CloseButtonOther>(scene);
  BuildSaleRecords(scene, pages);
  const kit::PopupView guide = BuildGuide(scene, kArtifactGuideTitleText, kArtifactGuideTexts,
                                          {"ticket_artifact", "5201", "menu_piece"});
  BIND(pages, artifactGuide, guide.root);
  BindButton(pages, *guide.close, "guideCloseBtn", &CloseButtonOther::ExitPageArtifact);
  // The bottom menu must have its artifact button by now; this gives that button its action.
  scene.hub.bottomMenuManager->artifactGuideBtn->onClick.SetListener([&pages] { pages.OnPageArtifact(); });
}

}  // namespace gorvik
