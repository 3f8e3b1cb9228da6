/*
 * Lets the local games service show its results in two popups that are built once and reused. The
 * builders fill the pointers and the achievement list of GamesScreens. The Show methods then read
 * fresh numbers from the service, write them into those widgets and activate the page, so the
 * builders have to run before the first Show call.
 */
#include <vector>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "scenes/kit/kit.h"
#include "scenes/services/service_screen.h"

namespace gorvik {

// Draws the leaderboard and the achievements of the local profile.
class GamesScreens : public Component, public GamesPresenter {
 public:
  // The two marks belong to one row, and ShowAchievements turns on exactly one of them. Being
  // references, they are valid only as long as the popup's nodes.
  struct Achievement {
    std::string id;
    Node& earned;
    Node& locked;
  };

  GamesScreens() { games_.presenter = this; }
  ~GamesScreens() override { games_.presenter = nullptr; }

  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAchievements() override;

  Node* leaderboardPage = nullptr;
  Text* score = nullptr;
  Image* scoreGauge = nullptr;
  Text* scoreProgress = nullptr;
  Node* achievementsPage = nullptr;
  Image* earnedGauge = nullptr;
  Text* earnedCount = nullptr;
  std::vector<Achievement> achievements;

 private:
  LocalGamesService& games_ = Platform::current().standIns->games;
};

namespace {

using kit::Tone;

constexpr int kLeaderboardText = 1030018;
constexpr int kAchievementsText = 1030019;
constexpr int kBinsUnlockedText = 1060030;
constexpr int kYouText = 1060031;
constexpr int kLocalProfileText = 1060032;
constexpr int kReachWorldText = 1060033;

void ShowProgress(Image& gauge, Text& label, int reached, int total) {
  // A total of zero gives an empty gauge instead of a division by zero. The casts matter too: 3 of
  // 12 gives 0.25, where whole numbers would give 0.
  gauge.fillAmount = total > 0 ? static_cast<float>(reached) / static_cast<float>(total) : 0;
  label.SetText(Format("{0}/{1}", reached, total));
}

kit::PopupView AddScreen(Node& layer, int title, Vec2 size, Tone tone) {
  const kit::PopupView popup = kit::Popup(layer, Tr(title), size, tone);
  popup.close->HeldBy(popup.root.Add<ServiceScreen>(), "closeBtn");
  // Captures the root node itself by reference and not popup, which is a local and gone by the
  // time of a click.
  popup.close->onClick.AddListener([&root = popup.root] { root.SetActive(false); });
  return popup;
}

void BuildLeaderboard(Node& layer, GamesScreens& screens) {
  const kit::PopupView popup = AddScreen(layer, kLeaderboardText, {640, 700}, Tone::Purple);
  BIND(screens, leaderboardPage, popup.root);
  kit::Rays(popup.body, Place::Top(0, -40, 300, 300));
  kit::Bob(kit::Icon(popup.body, Place::Top(0, 34, 150, 150), "games_leaderboard").node(), {0, 4});
  kit::Label(popup.body, Place::TopBar(226, 44), Tr(kBinsUnlockedText), kit::kHeading);

  // The board has this single row with its rank fixed at 1, so the score is the one part of it
  // that is bound for later changes.
  Node& row = kit::Card(popup.body, Place::TopBar(284, 128), Tone::Gold).node();
  kit::Label(row, Place::Left(16, 3, 70, 84), "1", kit::kHuge.Sized(52));
  kit::Icon(row, Place::Left(90, 3, 92, 92), "user_1");
  kit::Label(row, Place::Fill(198, 10, 170, 16), Tr(kYouText), kit::kTitle.Left());
  BIND(screens, score, kit::Label(row, Place::Right(24, 3, 140, 84), "", kit::kHuge.Sized(52).Right()));

  const kit::GaugeView gauge = kit::Gauge(popup.body, Place::TopBar(432, 46), Tone::Purple);
  BIND(screens, scoreGauge, gauge.fill);
  BIND(screens, scoreProgress, gauge.label);
  kit::Label(popup.body, Place::BottomBar(8, 90), Tr(kLocalProfileText), kit::kNote.Wrapped());
}

// themeIndex counts from zero, while pictures and worlds count from one: index 1 shows "user_2"
// and world 2, but takes its name from row 1 of the table.
GamesScreens::Achievement AddAchievement(Node& list, const std::string& id, int themeIndex) {
  const kit::RowView row = kit::ListRow(kit::Group(list, Place::Sized(564, 124)), 70, Tone::Teal);
  row.icon.SetPicture(Format("user_{0}", themeIndex + 1));
  row.title.SetText(Tr(Data().theme.listthemeRow[themeIndex].theme_name));
  kit::Label(row.details, Place::Fill(), Tr(kReachWorldText, themeIndex + 1), kit::kNote.Sized(24).Left());
  Node& locked = kit::RoundCover(row.root, Place::Fill(), 22, 0.22f).node();
  kit::Icon(locked, Place::Right(24, 3, 56, 56), "lock");
  return {id, kit::Icon(row.action, Place::Sized(66, 66), "check").node(), locked};
}

void BuildAchievements(Node& layer, GamesScreens& screens) {
  const kit::PopupView popup = AddScreen(layer, kAchievementsText, {644, 1040}, Tone::Teal);
  BIND(screens, achievementsPage, popup.root);
  const kit::GaugeView gauge = kit::Gauge(popup.body, Place::TopBar(4, 46), Tone::Teal);
  BIND(screens, earnedGauge, gauge.fill);
  BIND(screens, earnedCount, gauge.label);

  Node& list = kit::ScrollList(popup.body, Place::Fill(0, 66, 0, 0)).content();
  // The first theme is where everybody starts.
  for (int theme = 1; theme < Count(Data().theme.listthemeRow); ++theme) {
    // The ids are numbered from the second theme on, so theme 1 reads entry 0.
    const std::string id =
        Platform::current().settings.Text("gamesService.achievements." + ToText(theme - 1));
    // A theme without an id gets no row, and so does not count in the total of ShowAchievements
    // either.
    if (!id.empty()) screens.achievements.push_back(AddAchievement(list, id, theme));
  }
}

}  // namespace

void GamesScreens::ShowLeaderboard(const std::string& leaderboard) {
  const int best = games_.BestScore(leaderboard);
  score->SetText(ToText(best));
  // The gauge measures the best score against the number of bins in the table, so it is full once
  // the score equals that number.
  ShowProgress(*scoreGauge, *scoreProgress, best, Count(Data().bin.listbinRow));
  leaderboardPage->SetActive(true);
}

void GamesScreens::ShowAchievements() {
  int earned = 0;
  // The count starts from zero at each call and both marks of a row are set either way, so nothing
  // remains from an earlier showing.
  for (const Achievement& achievement : achievements) {
    const bool unlocked = games_.IsUnlocked(achievement.id);
    achievement.earned.SetActive(unlocked);
    achievement.locked.SetActive(!unlocked);
    if (unlocked) ++earned;
  }
  ShowProgress(*earnedGauge, *earnedCount, earned, Count(achievements));
  achievementsPage->SetActive(true);
}

void BuildGamesScreens(OnPlayScene& scene) {
  auto& screens = AddManager<GamesScreens>(scene);
  BuildLeaderboard(scene.system, screens);
  BuildAchievements(scene.system, screens);
}

}  // namespace gorvik
