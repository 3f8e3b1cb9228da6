/*
 * Builds the three pages on which boosts and tools are offered for watching a video.
 * BuildOfferPages calls AddOfferPage once per kind; that makes a manager, a popup and a column,
 * and asks the manager which offers to list. AddOffer turns each of them into a card whose button
 * can be covered by plates for its other states. A GrowingPanel on the popup keeps the panel's
 * height in step with the column, so a page may hold any number of cards.
 */
#include <array>

#include "data/data_manager.h"
#include "data/text.h"
#include "progression/buff_manager.h"
#include "scenes/boosts/boost_pieces.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layers.h"
#include "services/reward_button.h"
#include "services/reward_video_manager.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;
using Kind = RewardVideoManager::Kind;

constexpr int kPowerUpTitleText = 1060110;
constexpr int kPowerUpHintText = 1060111;
constexpr int kAutoTitleText = 1060112;
constexpr int kAutoHintText = 1060113;
constexpr int kToolsTitleText = 1060114;
constexpr int kToolsHintText = 1060115;
constexpr int kStartText = 1060116;
constexpr int kGetText = 1060117;
constexpr int kOwnedText = 1060118;
constexpr int kTomorrowText = 1060119;
constexpr int kFreeText = 1060120;

constexpr float kCardWidth = 620;
constexpr float kCardHeight = 152;
constexpr float kButtonWidth = 186;
constexpr float kButtonHeight = 92;

// By slot.
constexpr std::array<const char*, slot::kCount> kOfferPictures = {"",
                                                                  "",
                                                                  "icon_power_1",
                                                                  "icon_power_2",
                                                                  "icon_power_3",
                                                                  "icon_auto_2",
                                                                  "icon_auto_4",
                                                                  "icon_auto_3",
                                                                  "tongs",
                                                                  "magnet"};

// What sets one page apart from another. The texts are ids that are passed through Tr when the
// page is built; the picture stands beside the hint, and the tone colours the popup and its cards.
struct PageLook {
  int title;
  int hint;
  const char* picture;
  Tone tone;
};

// Keeps a popup's panel as high as the column that it holds.
class GrowingPanel : public Component {
 public:
  // `frameHeight` is what the panel needs beyond the column, such as its title and margins. The
  // column is kept by reference and must live as long as the panel.
  GrowingPanel(LayoutGroup& column, float frameHeight) : column_(column), frameHeight_(frameHeight) {}

  // Measures at once, so that the panel doesn't appear at its old height before the first
  // LateUpdate.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    // The rebuild has to come first: the height read on the next line is its result. The width is
    // left alone.
    column_.Rebuild();
    node().SetSize({node().size().x, column_.node().size().y + frameHeight_});
  }

 private:
  LayoutGroup& column_;
  float frameHeight_;
};

// A plate that takes the place of the offer's button.
Node& AddButtonCover(Node& action, Tone tone) {
  Node& cover = kit::Plate(action, Place::Sized(kButtonWidth, kButtonHeight), Finish::Flat, tone, 26).node();
  // The plate alone would only hide the button. This unseen cover catches the taps, so the button
  // beneath can't be pressed while the plate is shown.
  kit::Cover(cover, 0);
  return kit::Hidden(cover);
}

// Adds the running, used-up and owned plates, hidden and in the same spot, and the badge for a
// free offer. They must be built after the button in order to lie over it.
void BuildButtonStates(Node& action, RewardButton& offer) {
  Node& running = BIND(offer, activatePanel, AddButtonCover(action, Tone::Night));
  BIND(offer, countDown, kit::Label(running, Place::TopBar(10, 42, 12), "", kit::kLight.Colored(kit::kMint)));
  // Label and gauge share the 92 units of height: the label ends at 10 + 42 = 52, and the gauge
  // starts at 92 - 13 - 24 = 55.
  BIND(offer, timeGauge, kit::Gauge(running, Place::BottomBar(13, 24, 16), Tone::Green).fill);

  Node& usedUp = BIND(offer, unActiveBtn, AddButtonCover(action, Tone::Gray));
  kit::Label(usedUp, Place::Fill(12), Tr(kTomorrowText), kit::kBold.Sized(26));

  Node& owned = BIND(offer, autoSign, AddButtonCover(action, Tone::Gold));
  kit::Icon(owned, Place::Left(10, 0, 44, 44), "check");
  kit::Label(owned, Place::Fill(56, 8, 10, 8), Tr(kOwnedText), kit::kBold.Sized(26).Wrapped());

  Text& free = kit::Badge(action, Place::Top(0, -4, 130, 42), Tr(kFreeText), Tone::Red);
  // Badge returns its text, so the parent is taken to hide and pulse the whole badge, not just the
  // word.
  BIND(offer, freeSign, kit::Hidden(kit::Pulse(*free.node().parent())));
}

void BuildLock(Node& action, RewardButton& offer) {
  Node& cover = BIND(offer, unable, AddButtonCover(action, Tone::Night));
  // The lock's plate is 20 units taller than the button, which makes room for a wrapped condition
  // under the icon.
  cover.SetSize({kButtonWidth, 112});
  // The icon and the condition have a group of their own inside the plate, so they can be hidden
  // while the plate still blocks the button.
  Node& lock = BIND(offer, locked, kit::Group(cover));
  kit::Icon(lock, Place::Top(0, -14, 50, 50), "lock");
  BIND(offer, lockedText, kit::Label(lock, Place::Fill(6, 32, 6, 4), "", kit::kLight.Sized(22).Wrapped()));
}

RewardButton& AddOffer(Node& column, const RewardVideoManager::Offer& terms, Tone tone) {
  Node& card = kit::Group(column, Place::Sized(kCardWidth, kCardHeight));
  auto& offer = card.Add<RewardButton>();
  const kit::RowView row = kit::ListRow(card, kButtonWidth, tone);
  // Slots from kTongsOffer upwards are gifts. They keep the row's frame around the picture and say
  // "get" on the button, where a boost says "start".
  const bool isGift = terms.slot >= slot::kTongsOffer;
  BIND(offer, background, row.frame);
  BIND(offer, icon, row.icon).SetPicture(kOfferPictures[terms.slot]);
  if (!isGift) {
    // A boost's picture is a tile already.
    row.frame.color.a = 0;
    // The negative margin lets the tile reach 4 units past the slot on each side, over the frame
    // that was just made clear.
    row.icon.node().SetPlace(Place::Fill(-4));
  }
  BIND(offer, myDoc, row.title).SetText(Tr(Data().ads.listadsRow[terms.row].title));
  BIND(offer, title,
       kit::Label(row.details, Place::Fill(0, 2, 0, 0), "", kit::kNote.Sized(24).Left().Top().Wrapped()));
  BIND(offer, countText, kit::Label(row.frame.node(), Place::BottomBar(2, 38, 8), "", kit::kBold.Right()));
  BIND(offer, dailyCount,
       kit::Label(*row.details.parent(), Place::TopRight(0, 2, 76, 34), "",
                  kit::kNote.Sized(24).Colored(kit::kDeepOrange).Right()));

  const Place button = Place::Sized(kButtonWidth, kButtonHeight);
  const kit::ButtonView start =
      kit::PriceButton(row.action, button, "video", Tr(isGift ? kGetText : kStartText), Tone::Blue);
  BIND(offer, myBtn, start.button);
  BIND(offer, btnTitle, *start.label);
  // The plates go over the button made above, and the lock, added last, goes over the other
  // plates.
  BuildButtonStates(row.action, offer);
  BuildLock(row.action, offer);
  return offer;
}

void AddHint(Node& column, const PageLook& look) {
  Node& strip = kit::Well(column, Place::Sized(kCardWidth, 104)).node();
  kit::Bob(kit::Icon(strip, Place::Left(22, 2, 100, 100), look.picture).node(), {0, 3});
  kit::Label(strip, Place::Fill(140, 8, 16, 8), Tr(look.hint), kit::kBody.Sized(25).Left());
}

// The kind is given to the manager when it is created, and its Offers() then decides which cards
// are built. Cards are bound in that same order.
RewardVideoManager& AddOfferPage(OnPlayScene& scene, Kind kind, const PageLook& look) {
  auto& page = scene.managers.AddChild().Add<RewardVideoManager>(kind);
  // The height of 800 is just a start, since the GrowingPanel replaces it. The width leaves (676 -
  // 620) / 2 = 28 units on each side of a card.
  const kit::PopupView popup = kit::Popup(scene.popups, Tr(look.title), {kCardWidth + 56, 800}, look.tone);
  BIND(page, popup, popup.root);
  BIND(page, exitBtn, *popup.close);
  // Between the cover and the panel.
  BIND(page, backgroundBtn, kit::Group(popup.root).Add<Button>()).node().SetSiblingIndex(1);

  LayoutGroup& column = kit::Column(popup.body, Place::Sized(kCardWidth, 0), 10);
  column.fitsHeight = true;
  AddHint(column.node(), look);
  for (const RewardVideoManager::Offer& offer : page.Offers()) {
    BIND_NEXT(page, rvBtns, AddOffer(column.node(), offer, look.tone));
  }
  // An empty column at the end of the list. Whatever is put into it later makes the outer column
  // taller, and the panel follows.
  BIND(page, packArea, kit::Column(column.node(), Place::Sized(kCardWidth, 0), 10)).fitsHeight = true;

  Node& panel = *popup.body.parent();
  // The frame is the panel without its body. One spacing is taken off as well, because the empty
  // packArea still adds a gap at the column's end. If panel and body were 800 and 660 high, the
  // frame would be 800 - 660 - 10 = 130.
  panel.Add<GrowingPanel>(column, panel.size().y - popup.body.size().y - column.spacing.y);
  return page;
}

}  // namespace

void BuildOfferPages(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  // The hub keeps one manager per page, all of the same class, so the kind given here must match
  // the field that it is bound to.
  BIND(
      hub, rewardVideoManager,
      AddOfferPage(scene, Kind::PowerUp, {kPowerUpTitleText, kPowerUpHintText, "hud_boost_3", Tone::Orange}));
  BIND(hub, AutoSellVideoManager,
       AddOfferPage(scene, Kind::AutoSell, {kAutoTitleText, kAutoHintText, "hud_auto", Tone::Teal}));
  BIND(hub, metalCollectVideoManager,
       AddOfferPage(scene, Kind::MetalCollect, {kToolsTitleText, kToolsHintText, "junk", Tone::Purple}));
}

}  // namespace gorvik
