/*
 * Builds the daily quests: the button on the main screen, the page it opens and the recipe for a
 * quest's row. The rows aren't built here, since BuildRow is only registered with the pool under
 * the item's key. The manager gets the scroll list's content node as the parent for them. In a
 * row, four looks of the claim button and a closing cover share one spot, so DailyQuestItem has to
 * switch between them.
 */
#include "data/pool_manager.h"
#include "progression/daily_quest_manager.h"
#include "scenes/daily/daily_pieces.h"
#include "scenes/kit/kit.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr int kQuestsCaptionText = 1070000;
constexpr int kQuestsTitleText = 1070001;
constexpr int kNewQuestsInText = 1070002;
constexpr int kClaimText = 1070003;

constexpr Vec2 kRowSize{592, 132};
// Room for "Claim" beside the video sign at the least size, in every language.
constexpr float kButtonWidth = 184;

// Builds the plain and the video button, then a cover for each, all in one spot. Whichever is
// shown, the caption should keep its size and place, so the covers are matched to the buttons
// here.
void BuildClaimButtons(DailyQuestItem& item, Node& row) {
  Node& spot = kit::Group(row, Place::Right(14, 3, kButtonWidth, kit::kTouchSize));
  const std::string& claim = Tr(kClaimText);
  const auto small = [](Text& label) { label.SetStyle(kit::kBold.Sized(27)); };

  const kit::ButtonView plain = kit::TextButton(spot, Place::Fill(), claim, Tone::Gold);
  BIND(item, getRewardBtn, plain.button);
  const kit::ButtonView video = kit::PriceButton(spot, Place::Fill(), "video", claim, Tone::Blue);
  BIND(item, rewardVideoBtn, video.button);
  const kit::PriceView videoCover = kit::PriceCover(spot, Place::Fill(), "video", claim);
  BIND(item, unalbeRewardBtn, videoCover.root);
  const kit::PriceView plainCover = kit::PriceCover(spot, Place::Fill(), "", claim);
  // A cover made without an icon places its label by its own rule. Taking the plain button's place
  // keeps "Claim" from jumping when one gives way to the other.
  plainCover.label.node().SetPlace(plain.label->node().place());
  BIND(item, unalbeBtn, plainCover.root);
  for (Text* label : {plain.label, video.label, &videoCover.label, &plainCover.label}) small(*label);
  // A small sign, so that "Claim" reads as large on a video button as on a plain one.
  for (const auto& [icon, label] :
       {std::pair{video.icon, video.label}, {&videoCover.icon, &videoCover.label}}) {
    // The sign takes 10 to 46 and the caption starts at 48, which leaves it 184 - 48 - 8 = 128.
    icon->node().SetPlace(Place::Left(10, 0, 36, 36));
    label->node().SetPlace(Place::Fill(48, 2, 8, 2));
  }

  // Built after the buttons and their covers, so that it lies over all of them.
  BIND(item, buttonCloser, kit::PriceCover(spot, Place::Fill(), "").root);
  // Out at the corner, clear of the caption. The video button shows its own sign, so its dot is a plain one.
  BIND(item, notice, kit::Dot(spot, {6, 6}));
  BIND(item, adNotice, kit::Dot(spot, {6, 6}));
}

void BuildRow(Node& row) {
  auto& item = row.Add<DailyQuestItem>();
  // The row sets its own size, because the pool hands over a bare node.
  row.SetPlace(Place::Sized(kRowSize.x, kRowSize.y));
  kit::Card(row, Place::Fill());
  BIND(item, clearMissionPanel, kit::Plate(row, Place::Fill(), Finish::Raised, Tone::Navy, 22));
  BIND(item, icon, kit::Slot(row, Place::Left(14, 3, 96, 96), "", "", Tone::Teal).icon);

  // Starts 12 right of the icon, which ends at 14 + 96 = 110, and ends 10 left of the buttons.
  // That leaves 592 - 122 - 208 = 262 for the title, the gauge, the gem and the count.
  Node& middle = kit::Group(row, Place::Fill(122, 8, kButtonWidth + 24, 18));
  BIND(item, title, kit::Label(middle, Place::TopBar(0, 64), "", kit::kBody.Sized(25).Left()));
  // Two title colours, since the title can stand on the card or on the navy plate that covers it.
  item.titleColor = kit::kInk;
  item.claimableTitleColor = kit::kWhite;
  const kit::GaugeView gauge = kit::Gauge(middle, Place::BottomLeft(0, 2, 150, 36), Tone::Green);
  BIND(item, fillGauge, gauge.fill);
  BIND(item, count, gauge.label);
  kit::Icon(middle, Place::BottomLeft(156, 0, 40, 40), "gem");
  BIND(item, rewardCount,
       kit::Label(middle, Place::BottomRight(-6, 2, 64, 36), "", kit::kCaption.Sized(24).Left()));

  BuildClaimButtons(item, row);
  Node& done = BIND(item, closeMission, kit::Group(row));
  kit::RoundCover(done, Place::Fill(), 22, 0.45f);
  // Centred on the claim button: 14 + (184 - 72) / 2 = 70 from the right edge, and 70 + 36 = 106
  // is also the middle of the button, 14 + 92.
  kit::Icon(done, Place::Right(14 + (kButtonWidth - 72) / 2, 6, 72, 72), "check");
}

void BuildHeader(DailyQuestManager& quests, Node& body) {
  Node& header = kit::Plate(body, Place::TopBar(0, 120), Finish::Flat, Tone::Purple, 26).node();
  kit::Wiggle(kit::Icon(header, Place::Left(22, 6, 124, 124), "quest_scroll").node());
  kit::Label(header, Place::Fill(160, 10, 24, 72), Tr(kNewQuestsInText), kit::kBold.Sized(26));
  // The shift of 68 puts the clock under the middle of the caption, whose margins of 160 and 24
  // move it by (160 - 24) / 2.
  const kit::PriceView clock = kit::Counter(header, Place::Bottom(68, 14, 230, 50), "clock");
  BIND(quests, timerText, clock.label);
}

}  // namespace

void BuildDailyQuests(OnPlayScene& scene) {
  auto& quests = AddManager<DailyQuestManager>(scene);
  scene.hub.dailyQuestManager = &quests;
  // PoolManager::inst must exist by now, and this has to run before the first quest row is taken
  // from the pool.
  PoolManager::inst->Register(DailyQuestItem::kPoolKey, BuildRow);

  const kit::ButtonView entry =
      kit::HudButton(scene.hud.questButton, Place::Fill(), "quest_scroll", Tr(kQuestsCaptionText));
  entry.button.HeldBy(quests, "openBtn");
  entry.button.onClick.AddListener([&quests] { quests.OnPage(); });
  BIND(quests, notice, kit::Dot(entry.button.node(), kit::kStackedDot));
  BIND(quests, adNotice, kit::VideoDot(entry.button.node(), kit::kStackedVideoDot));

  const kit::PopupView page = kit::Popup(scene.popups, Tr(kQuestsTitleText), {672, 1010}, Tone::Purple);
  BIND(quests, popup, page.root).Add<EnableSoundPopup>(clip::kPopup);
  page.close->HeldBy(quests, "closeBtn");
  page.close->onClick.AddListener([&quests] { quests.ExitPage(); });
  BuildHeader(quests, page.body);
  // The header is 120 high, so the list begins 14 below it.
  BIND(quests, contentsParent, kit::ScrollList(page.body, Place::Fill(0, 134, 0, 0)).content());
}

}  // namespace gorvik
