/*
 * Lays out the estate as a rail of cluster pictures, changes pages, and moves and zooms the
 * picture in view. `blocks` is in table order, so a cluster's index there is its id minus one.
 * nowPage counts from 1, while railPage() gives the index into `blocks` and `skies`. A new move of
 * a picture replaces the one under way, so page changes and entrances stop zoom_ first and keep
 * the player's input out while they run.
 */
#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/bind.h"
#include "engine/format.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/widgets/scroll_rect_click_check.h"
#include "research/building_block.h"
#include "research/building_game_manager.h"
#include "research/building_object.h"
#include "ui/clips.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr float kMinScale = 1;
constexpr float kMaxScale = 5;
constexpr float kZoomPerNotch = 1.15f;
// The share of the way to the fingers that the view goes in a frame.
constexpr float kFollow = 10.0f / 60;

constexpr float kMoveSeconds = 0.5f;
constexpr float kBeforeSlideSeconds = 1.25f;
constexpr float kRiseSeconds = 1;
// The first cluster opens with the third theme, and one more with each theme after it.
constexpr int kThemesWithoutCluster = 2;

Vec2 ZoomFor(const Building& building) {
  const float zoom = ReturnViewScale(building.height_rate);
  return {zoom, zoom};
}

// How large one cluster looks beside another.
Vec2 Proportion(int index, int beside) {
  const auto& rows = Data().cluster.listclusterRow;
  return {static_cast<float>(rows[index].cluster_max_width / rows[beside].cluster_max_width),
          static_cast<float>(rows[index].cluster_max_height / rows[beside].cluster_max_height)};
}

}  // namespace

BuildingBlock& BuildingGameManager::PictureOf(const Building& building) const {
  return *blocks.at(building.cluster_id - 1);
}

void BuildingGameManager::SetBuildings() {
  for (int index = 0; index < Count(Data().cluster.listclusterRow); ++index) {
    auto& picture = BIND_NEXT(*this, blocks, PoolManager::inst->GetPoolItem<BuildingBlock>(kClusterPoolKey));
    picture.node().SetParent(*themesParent);
    picture.SetCluster(index);
    picture.SetActive(index == 0);
  }
  // A later building in the same cluster sets the zoom again, so the last one in the record
  // decides how close the view starts.
  for (int id : Record().unlocked_Building) {
    const Building& building = *Data().building.ReturnToID(id);
    PlaceBuilding(building);
    PictureOf(building).SetZoom(ZoomFor(building).x);
  }
}

// Each building is taller than the one before, and goes behind it.
BuildingObject& BuildingGameManager::PlaceBuilding(const Building& building) {
  BuildingBlock& picture = PictureOf(building);
  auto& object = PoolManager::inst->GetPoolItem<BuildingObject>(BuildingObject::kPoolKey);
  picture.contents.at(building.order_in_cluster - 1) = &object;
  object.HeldBy(picture, Format("contents[{0}]", building.order_in_cluster - 1));
  object.node().SetParent(*picture.buildingsParent);
  object.node().SetSiblingIndex(0);
  object.SetImage(building);
  object.SetActive(true);
  return object;
}

void BuildingGameManager::AddNewBuilding(const Building& building) {
  noticeIcon->SetActive(false);
  Menu().SetTechNotice(BottomMenuManager::TechEntry::RealEstate, false);
  Record().otherData.clusterTimer.at(Data().building.ReturnIndex(building.id)) = 0;
  Hub().PopSound(clip::kUpgrade);
  StartSequence(Entrance(PlaceBuilding(building)));
}

Sequence BuildingGameManager::Entrance(const BuildingObject& object) {
  // Drag and pinch would cut the view's glide short, so input stays off until the wait below is
  // over: 1 + 0.5 = 1.5 seconds.
  onScroll = false;
  buildingCheck = true;
  // A glide still waiting from SetViewPivot would otherwise take the view away from the new
  // building.
  zoom_.Stop();
  object.myAnim->SetTrigger("show");
  UpdateContetns();
  UpdateMission();
  PictureOf(*object.row).LookAt(object.ShareOfWidth(), ZoomFor(*object.row), kMoveSeconds);
  Hub().PopSound(clip::kBuild);
  co_await Wait(kRiseSeconds + kMoveSeconds);
  onScroll = true;
  buildingCheck = false;
}

void BuildingGameManager::SetViewPivot(int id) {
  const Building& building = *Data().building.ReturnToID(id);
  zoom_.Stop();
  zoom_ = After(kMoveSeconds, [&building, &picture = PictureOf(building)] {
    picture.LookAt(picture.MiddleOfBuildings(), ZoomFor(building), kMoveSeconds);
  });
}

void BuildingGameManager::SetPositionTheme() const {
  for (BuildingBlock* picture : blocks) picture->Recenter();
}

// The next cluster waits for another theme.
bool BuildingGameManager::ReturnThemeUse() const {
  // With four themes two clusters are open: on page 1, 1 >= 4 - 2 is false and the player may go
  // on; on page 2 it is true.
  if (Hub().clusterAllOpenMode) return nowPage > Count(Data().theme.listthemeRow);
  return nowPage >= Count(Record().unlocked_Theme) - kThemesWithoutCluster;
}

// With six clusters the right button goes no further than page 5, or page 6 in clusterAllOpenMode.
void BuildingGameManager::SwipeBuildingButtonSet() {
  // The table's last cluster is held back.
  const int lastPage = Count(blocks) - (Hub().clusterAllOpenMode ? 0 : 1);
  canMenuLeftBtn->SetInteractable(nowPage > 1);
  canMenuRightBtn->SetInteractable(nowPage < lastPage && !ReturnThemeUse());
  headText->SetText(Tr(Data().cluster.listclusterRow[railPage()].cluster_name));
}

void BuildingGameManager::SwipeBuildingPage(Sign sign) {
  nowPage += sign == Sign::right ? 1 : -1;
  UpdateContetns();
  ScrollToWork();
  SwipeBuildingButtonSet();
  zoom_.Stop();
  slide_.Stop();
  slide_ = StartSequence(Slide());
}

// The clusters first take their sizes beside the one to come, which shows how the estate has grown.
Sequence BuildingGameManager::Slide() {
  const int to = railPage();
  for (int index = std::max(0, to - 1); index <= std::min(to + 1, Count(blocks) - 1); ++index) {
    blocks[index]->LookAt(0.5f, Proportion(index, to), kMoveSeconds);
  }
  blocks[to]->SetActive(true);
  co_await Wait(kBeforeSlideSeconds);

  // The old cluster is still active, so both can be seen while the rail moves. Index 2 puts the
  // rail at -2 * kPitch.
  tween::MoveLocalX(*themesParent, -BuildingBlock::kPitch * static_cast<float>(to), kMoveSeconds);
  Image& sky = *skies.at(to);
  // A sky left half faded by a stopped slide goes on from the alpha it has.
  if (!sky.activeSelf()) sky.color.a = 0;
  sky.SetActive(true);
  sky.node().SetAsLastSibling();
  tween::Fade(sky, 1, kMoveSeconds);
  co_await Wait(kMoveSeconds);

  // Covers all clusters, not just the last pair, since a stopped slide can leave others active.
  for (int index = 0; index < Count(blocks); ++index) {
    blocks[index]->SetActive(index == to);
    skies[index]->SetActive(index == to);
  }
}

void BuildingGameManager::Update() {
  const bool held = onScroll && view->pressed() && !slide_.IsRunning();
  const int fingers = held ? Input::current().touchCount() : 0;
  // One finger moves the street, unless the list is being scrolled.
  const bool panning = fingers == 1 && !scrollRectClickCheck->isScrolling;
  // Forgetting the grab makes the next finger start from its own position, so the street does not
  // jump when a pinch ends with one finger left.
  if (!panning) grab_.reset();
  if (fingers < 2) initialDistance_ = 0;
  if (panning) Drag();
  if (fingers >= 2) Pinch();
}

void BuildingGameManager::Drag() {
  BuildingBlock& picture = *blocks[railPage()];
  const float touchX = Input::current().touches()[0].position.x;
  const float x = picture.node().anchoredPosition().x;
  if (!grab_) grab_ = Grab{touchX, x};
  // The picture covers a sixth of the gap in each frame: from x = 0 with a goal of 60 it goes to
  // 10.
  const float goal = grab_->pictureX + (touchX - grab_->touchX) * scrollSpeed;
  if (goal != x) picture.SetX(Lerp(x, goal, kFollow));
}

void BuildingGameManager::Pinch() {
  const std::vector<Touch>& touches = Input::current().touches();
  const float distance = (touches[0].position - touches[1].position).Length();
  if (initialDistance_ == 0) initialDistance_ = distance;
  BuildingBlock& picture = *blocks[railPage()];
  const float zoom = picture.node().scale().x;
  // The ratio applies to the present scale: fingers 300 apart that started at 200, at zoom 2, aim
  // for 3 and reach about 2.17 in this frame.
  const float goal = distance / initialDistance_ * zoom;
  if (goal >= kMinScale && goal <= kMaxScale) picture.SetZoom(Lerp(zoom, goal, kFollow));
}

void BuildingGameManager::ZoomByWheel() {
  if (!onScroll || slide_.IsRunning()) return;
  BuildingBlock& picture = *blocks[railPage()];
  // Notches multiply: two from scale 1 give 1.15 * 1.15, about 1.32, and negative ones zoom out.
  const float goal = picture.node().scale().x * std::pow(kZoomPerNotch, view->pointer().wheelNotches);
  picture.SetZoom(std::clamp(goal, kMinScale, kMaxScale));
}

}  // namespace gorvik
