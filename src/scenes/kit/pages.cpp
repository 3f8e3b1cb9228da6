/*
 * Assembles the frames of dialogs, popups and full-screen pages, and returns references to the
 * parts that a builder fills. Each root starts hidden, and the entrance movements on the nodes
 * play again whenever it is shown. Popup is a Dialog with a close button that also answers the
 * back key. PopupButtonPlace and AbovePopupButtons divide a dialog's body between them, so both
 * rely on the same button height and gap.
 */
#include "scenes/kit/pages.h"

#include <algorithm>

#include "core/reward_effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/widgets.h"

namespace gorvik::kit {
namespace {

constexpr float kPopupMargin = 28;
constexpr float kPopupButtonHeight = 96;
constexpr float kPopupButtonGap = 20;

// The rewards that leave it fly from the back of its body, behind all that it holds.
void FlyRewardsBehind(Node& root, Node& body) {
  // The layer is drawn behind the rest only because it is the body's first child, so this must run
  // before anything else is put into the body.
  root.Add<RewardsFlyBehind>().layer = &Group(body);
}

}  // namespace

PopupView Dialog(Node& parent, const std::string& title, Vec2 size, Tone titleTone) {
  Node& root = Hidden(Group(parent));
  // Never seen without its title or the labels of its buttons, however many new texts it brings.
  root.drawsWhole = true;
  FadeIn(Cover(root).node());
  Node& panel = Panel(root, Place::Center(0, -10, size.x, size.y)).node();
  PopIn(panel);

  // The title plate hangs 38 above the panel and is 92 high, so it ends 54 inside; starting at 72
  // leaves 18 free under it.
  const float top = title.empty() ? kPopupMargin : 72;
  Node& body = Group(panel, Place::Fill(kPopupMargin, top, kPopupMargin, kPopupMargin + 6));
  FlyRewardsBehind(root, body);
  // Leaves at least 85 on each side of the plate, which keeps its ends away from the panel's
  // corners. A dialog 600 wide gets a plate of 430.
  const float plateWidth = std::min(size.x - 170, 470.0f);
  Node& plate = Plate(panel, Place::Top(0, -38, plateWidth, 92), Finish::Glossy, titleTone, 30).node();
  // The plate and label are made even for an empty title, because the view holds a reference to
  // the label.
  plate.SetActive(!title.empty());
  return {root, body, Label(plate, Place::Fill(20, 6, 20, 14), title, kTitle), nullptr,
          root.Add<BackKeyAnswer>()};
}

PopupView Popup(Node& parent, const std::string& title, Vec2 size, Tone titleTone) {
  PopupView view = Dialog(parent, title, size, titleTone);
  // The body's parent is the panel, so the button pops up together with it.
  view.close = &CloseButton(*view.body.parent(), Place::TopRight(-14, -30, kTouchSize, kTouchSize)).button;
  view.backKey.button = view.close;
  return view;
}

Place PopupButtonPlace(const Node& body, int index, int count) {
  const auto buttons = static_cast<float>(count);
  // Two buttons in a body 600 wide are (600 - 20) / 2 = 290 wide, with centres at -155 and 155. A
  // single one is held to 320 and centred. `count` must be at least 1, as it is a divisor.
  const float width = std::min(320.0f, (body.size().x - kPopupButtonGap * (buttons - 1)) / buttons);
  const float x = (static_cast<float>(index) - (buttons - 1) / 2) * (width + kPopupButtonGap);
  return Place::Bottom(x, 0, width, kPopupButtonHeight);
}

Place AbovePopupButtons() {
  return Place::Fill(0, 0, 0, kPopupButtonHeight + kPopupButtonGap);
}

PageView Page(Node& parent, const std::string& title, Tone backdropTone) {
  Node& root = Hidden(Group(parent));
  // Lies outside the sheet, so the page's fade does not affect it.
  Cover(root, 0);
  Node& sheet = Group(root);
  FadeIn(sheet);
  const Shades& shades = ShadesOf(backdropTone);
  Node& backdrop = Backdrop(sheet, Place::Fill(), shades.top, shades.bottom).node();
  // Made before the header bar, so the bar is drawn over the body while that slides in.
  Node& body = Group(CenterStrip(sheet), Place::Fill(0, kPageHeaderHeight, 0, 0));
  SlideIn(body, {0, -60});
  FlyRewardsBehind(root, body);

  // The bar's upper corners and its sides lie outside the screen.
  Panel(sheet, Place::TopBar(-40, kPageHeaderHeight + 40, -8), Tone::Navy, 30);
  Node& header = Group(CenterStrip(sheet), Place::TopBar(0, kPageHeaderHeight - 8));
  return {root,
          backdrop,
          header,
          body,
          Label(header, Place::Left(26, 0, 320, 60), title, kTitle.Left()),
          CloseButton(header, Place::Right(14, 0, kTouchSize, kTouchSize)).button};
}

Text& HeaderCounter(const PageView& page, const std::string& picture) {
  // The close button takes up the header from 14 to 102 from the right, so the counter starts 18
  // beyond it.
  return Counter(page.header, Place::Right(120, 0, 210, 54), picture).label;
}

Text& Toast(Node& parent, const std::string& text, float y) {
  // The strip itself is hidden and pops in, so switching it on is enough to replay the entrance.
  Node& strip = Hidden(Plate(parent, Place::Center(0, y, 640, 112), Finish::Raised, Tone::Navy, 36).node());
  PopIn(strip);
  return Label(strip, Place::Fill(26, 8, 26, 14), text, kLight.Wrapped());
}

}  // namespace gorvik::kit
