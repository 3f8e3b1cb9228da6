/*
 * Builds widgets from the kit and binds their parts to the component that will drive them. The
 * item button and the reward popup each add their component to the root of what they build and
 * return it, so the caller can bind it to a game.
 */
#include "scenes/events/merge_parts.h"

#include "events/reward_button_in_2048.h"
#include "ui/reward_popup.h"

namespace gorvik {

using namespace kit;

Node& Stage(Node& parent) {
  return Group(parent, Place::Center(0, 0, 720, 1168));
}

void Scenery(Node& backdrop, const std::string& picture, Repeat repeat) {
  Wallpaper(backdrop, Place::Fill(), picture, {1002, 1804}, repeat);
}

RewardButtonIn2048& BuildItemButton(Node& parent, const Place& place, const std::string& picture,
                                    int nameText) {
  Node& root = Group(parent, place);
  auto& item = root.Add<RewardButtonIn2048>();
  const ButtonView view =
      HudButton(root, Place::Center(0, 0, root.size().x, root.size().y), picture, Tr(nameText));
  BIND(item, myBtn, view.button);
  view.label->HeldBy(item, "Title");
  const Place corner = Place::TopRight(-14, -14, 52, 48);
  // The video sign and the count badge share one corner, so the badge starts hidden. The circle is
  // the parent of the count text, which is why the parent is hidden and not the text.
  BIND(item, videoSign, Icon(view.face, corner, "video"));
  BIND(item, countCircle, Hidden(*BIND(item, count, Badge(view.face, corner, "")).node().parent()));
  BIND(item, unableBtn, Hidden(RoundCover(root, Place::Fill(), 26, 0.6f)));
  return item;
}

RewardPopup& BuildRewardPopup(Node& parent, Tone tone) {
  const PopupView view = Popup(parent, "", {620, 600}, tone);
  auto& popup = view.root.Add<RewardPopup>();
  BIND(popup, title, view.title).node().parent()->SetActive(true);
  BIND(popup, cancle, *view.close);
  // Added before the icon to lie behind it, with the same middle: -10 + 140 and 55 + 75 are both
  // 130 below the top.
  Rays(view.body, Place::Top(0, -10, 280, 280));
  Bob(BIND(popup, icon, Icon(view.body, Place::Top(0, 55, 150, 150))).node());
  BIND(popup, document, Label(view.body, Place::Fill(6, 232, 6, 108), "", kBody));
  const ButtonView take = PriceButton(view.body, PopupButtonPlace(view.body), "video", "", Tone::Blue);
  BIND(popup, rewardBtn, take.button);
  BIND(popup, rewardText, *take.label);
  BIND(popup, rewardIcon, *take.icon);
  return popup;
}

}  // namespace gorvik
