/*
 * Shows one theme's background at a time and scales it to suit the bin and the window.
 * ThemeChanger switches the active holder, loads a background if the holder has none and zooms at
 * once, while ThemeViewChanger glides to its view. Both end in Zoom, which notes the background,
 * view and canvas size so that Update can refit after a resize. SizeCheckerSet must have filled
 * sizeCheck before either is called, because ViewOf looks up its zoom there.
 */
#include "progression/theme_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "engine/camera.h"
#include "engine/drawing/graphic.h"
#include "engine/engine.h"
#include "events/event_page.h"
#include "research/building_game_manager.h"
#include "services/database_manager.h"
#include "services/leader_board_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

// Every tenth entry of the zoom table; those between are interpolated.
constexpr double kSizes[] = {1850, 3300, 6500, 7800, 8700, 9100, 9500, 9700, 9850, 10000};
constexpr int kEntriesPerSize = 10;

// In a wider window the room goes on beside the background rather than enlarging it until only its floor
// shows.
constexpr float kWidestAspect = 0.75f;
constexpr float kCoverFadeSeconds = 0.5f;
constexpr double kPageSwapDelay = 1;
constexpr int kThemeOfCollectionBook = 3003;

float SizeSetter(const Node& background, float scalePercentage) {
  const Vec2 canvas = Engine::current().canvasSize();
  const float screenWidth =
      2 * Camera::main().orthographicSize() * std::min(canvas.x / canvas.y, kWidestAspect);
  // For a background as wide as the screen, 10000 gives a scale of 1 and 1850 gives 9.15; the
  // clamp stops it at 10.
  return std::clamp((1.1f - scalePercentage * 0.0001f) * screenWidth / background.size().x, 0.0f, 1.0f) * 10;
}

}  // namespace

void ThemeChangeLoading::SetFade(Fade type) {
  const bool hides = type == Fade::FadeIn;
  tween::Fade(*group, hides ? 0 : 1, kCoverFadeSeconds).OnComplete([this, hides] { SetActive(!hides); });
}

// Adds the id without looking for it in the list, so callers must check first to avoid a
// duplicate, as PageSwapper does.
void ThemeManager::Unlock(int id) {
  Hub().ThemeClearCheck(id);
  LeaderBoardManager::SetAchievementsTheme(Player::ReturnThemeIndex(id) + 1);
  Record().unlocked_Theme.push_back(id);
  Hub().eventPage->NoticeCheck();
}

void ThemeManager::Update() {
  if (background_ && fittedTo_ != Engine::current().canvasSize()) Zoom(*background_, view_);
}

void ThemeManager::SizeCheckerSet() {
  sizeCheck = {0};
  for (double size : kSizes) {
    const double from = sizeCheck.back();
    // Entry 10 is 1850 and entry 20 is 3300, so entry 15 is 2575; the last, entry 100, is 10000.
    for (int step = 1; step <= kEntriesPerSize; ++step)
      sizeCheck.push_back(from + (size - from) * step / kEntriesPerSize);
  }
}

void ThemeManager::ThemeChanger(int id, int canId, bool keepMusic) {
  ThemeObject& holder = HolderOf(id);
  for (ThemeObject* theme : themes) theme->SetActive(theme == &holder);
  if (holder.node().childCount() == 0) loadBackground(holder);
  ThemeViewSetter(id, ViewOf(id, canId));

  PoolManager::inst->PoolStageObject(Data().theme.ReturnIndex(id));
  Record().nowUsedTheme = id;
  Hub().SetGroundColor();
  Hub().bottomMenuManager->ResetScrollRect();
  if (!keepMusic) BGMManager::instance->PlayStageBGM();
  if (id == kThemeOfCollectionBook && Record().otherData.onEncy == 0) {
    Hub().buildingGameManager->noticeIcon->SetActive(Record().unlocked_Building.empty());
    Hub().bottomMenuManager->SetTechNotice(BottomMenuManager::TechEntry::Collection, true);
  }
  // PageSwapper reads the theme from the record when it runs, so if the theme changes again within
  // the second, both calls work on the newer one.
  After(kPageSwapDelay, [this] { PageSwapper(); });
}

void ThemeManager::PageSwapper() {
  const int id = Record().nowUsedTheme;
  Hub().bottomMenuManager->SetCanPage(id);
  Hub().bottomMenuManager->SetTrashPage(id);
  if (Record().ReturnHaveTheme(id)) return;
  Unlock(id);
  DatabaseManager::inst->PostDataBaseSendSaveData();
}

void ThemeManager::ThemeViewSetter(int id, float scalePercentage) {
  const Node& holder = HolderOf(id).node();
  if (holder.childCount() == 0) return;
  zooming_.Kill();
  Zoom(holder.child(0), scalePercentage);
}

void ThemeManager::ThemeViewChanger(int id, int canId) {
  const Node& holder = HolderOf(id).node();
  if (holder.childCount() == 0) return;
  Node& background = holder.child(0);
  zooming_.Kill();
  // The glide starts from view_, which Zoom updates at every step, so one that is cut short
  // carries on from where it stood.
  zooming_ = tween::Progress(background, kZoomSeconds,
                             [this, &background, from = view_, to = ViewOf(id, canId)](float t) {
                               Zoom(background, Lerp(from, to, t));
                             });
}

void ThemeManager::Zoom(Node& background, float scalePercentage) {
  background.SetScale(SizeSetter(background, scalePercentage));
  background_ = &background;
  view_ = scalePercentage;
  fittedTo_ = Engine::current().canvasSize();
}

int ThemeManager::ReturnNowTrashCanView(int canId) {
  return std::max(Data().theme.ReturnIndexToBinID(canId) - 1, 0);
}

float ThemeManager::ViewOf(int themeId, int canId) const {
  const auto& widths = Data().theme.ReturnToID(themeId)->view_rate_width;
  // Bins beyond the listed widths use the last one, and the list must not be empty. A width of
  // 1500 looks up entry 15, a zoom of 2575.
  const int position = std::min(ReturnNowTrashCanView(canId), static_cast<int>(widths.size()) - 1);
  return static_cast<float>(NearestRow(sizeCheck, widths[position] / 100));
}

ThemeObject* ThemeManager::ReturnThemeObject(int id) const {
  const auto holder = std::ranges::find(themes, id, &ThemeObject::id);
  return holder == themes.end() ? nullptr : *holder;
}

// The numbers are listed in the order of themes, so the position found among them is also the
// holder's index.
ThemeObject& ThemeManager::HolderOf(int themeId) const {
  std::vector<int> numbers;
  numbers.reserve(themes.size());
  for (const ThemeObject* holder : themes) numbers.push_back(holder->id);
  return *themes.at(Data().theme.ReturnImageNumberToId(themeId, numbers));
}

}  // namespace gorvik
