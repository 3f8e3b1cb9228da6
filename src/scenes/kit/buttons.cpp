/*
 * Builds the touchable pieces as small stacks of nodes: a root that takes the touches, a plate
 * drawn in it and a face on the plate for icons and labels. BlankButton makes that stack, and the
 * text, icon, price, HUD and close buttons fill its face. From then on ButtonLook listens to the
 * button and redraws the plate and moves the face. BareButton has no plate and answers a press by
 * scaling itself, and Toggle is built on it. PriceCover copies the look of a price button without
 * being a button.
 */
#include "scenes/kit/buttons.h"

#include <algorithm>

#include "scenes/kit/widgets.h"

namespace gorvik::kit {
namespace {

// Shared by the price button and its cover, so that the corners match when one lies over the
// other.
constexpr float kButtonRadius = 26;
// What is left of a plate inside its outline and above its lip.
Place FacePlace() {
  // The bottom inset is larger by kButtonTravel, which is how far Show lowers a pressed face, so a
  // pressed face ends at the outline and not beyond it.
  return Place::Fill(kOutlineWidth, kOutlineWidth, kOutlineWidth, kOutlineWidth + kButtonTravel);
}

TextStyle ButtonType(const Node& face) {
  // A face 60 high gets type of size 27.6. The limits take over below a height of about 48 and
  // above about 78.
  return kBold.Sized(std::clamp(face.size().y * 0.46f, 22.0f, 36.0f));
}

PriceView IconAndText(Node& face, const std::string& picture, const std::string& text) {
  // On a face of 200 by 80 the icon is 54.4 wide and the inset 12, so the label starts at 12 +
  // 54.4 + 4 = 70.4 and takes the rest of the width.
  const float iconSize = std::min(face.size().y * 0.68f, 56.0f);
  const float inset = std::min(16.0f, face.size().x * 0.06f);
  return {face, Icon(face, Place::Left(inset, 0, iconSize, iconSize), picture),
          Label(face, Place::Fill(inset + iconSize + 4, 2, inset, 2), text, ButtonType(face))};
}

}  // namespace

// The face must be in its final, unpressed place by now, because its position is stored here as
// the one to return to. Nothing is drawn yet: the plate is expected to show this tone and radius
// already, as BlankButton arranges.
ButtonLook::ButtonLook(Button& button, Image& plate, Node& face, Tone tone, float radius)
    : button_(button),
      plate_(plate),
      face_(face),
      tone_(tone),
      radius_(radius),
      faceAtRest_(face.anchoredPosition()) {
  button.onLookChanged.AddListener([this] { Show(); });
}

void ButtonLook::SetTone(Tone tone) {
  if (tone == tone_) return;
  tone_ = tone;
  Show();
}

// The gray of a disabled button is chosen here and never stored in tone_, so the button gets its
// own colour back when it is interactable again, even if SetTone was called meanwhile.
void ButtonLook::Show() {
  const bool down = button_.pressed();
  plate_.SetPicture(&PlatePicture(down ? Finish::Pressed : Finish::Glossy,
                                  button_.interactable() ? tone_ : Tone::Gray, radius_,
                                  plate_.node().size().y));
  // Counted from the stored rest and not from the current position, so repeated calls cannot make
  // the face drift.
  face_.SetAnchoredPosition(faceAtRest_ - Vec2{0, down ? kButtonTravel : 0});
}

ButtonView BlankButton(Node& parent, const Place& place, Tone tone, float radius) {
  Node& root = Group(parent, place);
  const Vec2 drawn = root.size();
  // A button drawn 120 by 60 has a slack of 0 by 28: its root becomes 88 high, and insets of 14
  // above and below bring the plate back to 60. The drawn size has to be read before the root
  // grows.
  const Vec2 slack{std::max(0.0f, kTouchSize - drawn.x), std::max(0.0f, kTouchSize - drawn.y)};
  root.SetSize(drawn + slack);

  auto& button = root.Add<Button>();
  const Place platePlace = Place::Fill(slack.x / 2, slack.y / 2, slack.x / 2, slack.y / 2);
  Image& plate = Plate(root, platePlace, Finish::Glossy, tone, radius);
  Node& face = Group(plate.node(), FacePlace());
  return {button, face, root.Add<ButtonLook>(button, plate, face, tone, radius)};
}

ButtonView TextButton(Node& parent, const Place& place, const std::string& text, Tone tone) {
  ButtonView view = BlankButton(parent, place, tone, kButtonRadius);
  view.label = &Label(view.face, Place::Fill(12, 2, 12, 2), text, ButtonType(view.face));
  KeepEven(view.button.node(), *view.label);
  return view;
}

ButtonView IconButton(Node& parent, const Place& place, const std::string& picture, Tone tone) {
  ButtonView view = BlankButton(parent, place, tone, kButtonRadius);
  // The margin follows the height on all sides: a face 70 high leaves 9.8 around the icon.
  view.icon = &Icon(view.face, Place::Fill(view.face.size().y * 0.14f), picture);
  return view;
}

ButtonView PriceButton(Node& parent, const Place& place, const std::string& picture, const std::string& text,
                       Tone tone) {
  ButtonView view = BlankButton(parent, place, tone, kButtonRadius);
  const PriceView price = IconAndText(view.face, picture, text);
  view.icon = &price.icon;
  view.label = &price.label;
  KeepEven(view.button.node(), *view.label);
  return view;
}

ButtonView HudButton(Node& parent, const Place& place, const std::string& picture, const std::string& caption,
                     Tone tone) {
  ButtonView view = BlankButton(parent, place, tone, 24);
  view.icon = &Icon(view.face, Place::Fill(8, 4, 8, 10), picture);
  // Negative offsets let the caption hang below the face and past its sides. As a child of the
  // face it still sinks with it.
  view.label = &Label(view.face, Place::BottomBar(-14, 28, -16), caption, kCaption);
  return view;
}

ButtonView CloseButton(Node& parent, const Place& place) {
  Place round = place;
  // Both sides are under kTouchSize, so BlankButton adds 12 and 8 around the plate and the touch
  // area becomes 88 by 88.
  round.sizeDelta = {76, 80};
  ButtonView view = BlankButton(parent, round, Tone::Red, kPill);
  view.icon = &Icon(view.face, Place::Fill(13), "close");
  return view;
}

Button& BareButton(Node& parent, const Place& place) {
  Node& root = Group(parent, place);
  auto& button = root.Add<Button>();
  // The listener owns the running tween and is mutable so that it can replace it. Without the
  // Kill, a quick tap would leave the shrinking and the growing tween both setting the scale.
  button.onLookChanged.AddListener([&button, running = Tween()]() mutable {
    running.Kill();
    running = button.pressed() ? tween::Scale(button.node(), 0.95f, 0.06f)
                               : tween::Scale(button.node(), 1, 0.18f).SetEase(Ease::OutBack);
  });
  return button;
}

PriceView PriceCover(Node& parent, const Place& place, const std::string& picture, const std::string& text) {
  Image& plate = Plate(parent, place, Finish::Glossy, Tone::Gray, kButtonRadius);
  Node& root = plate.node();
  // A cover 60 high reaches 14 past its plate above and below, because the button beneath takes
  // touches there too.
  const float slack = std::max(0.0f, kTouchSize - root.size().y) / 2;
  Cover(Group(root, Place::Fill(0, -slack, 0, -slack)), 0);
  const PriceView price = IconAndText(Group(root, FacePlace()), picture, text);
  return {root, price.icon, price.label};
}

ToggleView Toggle(Node& parent, const Place& place) {
  Button& button = BareButton(parent, place);
  // The track has a fixed size and sits in the centre, so `place` sets the touch area but not the
  // drawing. With its centre at 30, a knob 68 wide ends at 64, just past the track's edge at 62.
  const auto side = [&](Tone tone, float knobX) -> Node& {
    Node& track = Plate(button.node(), Place::Center(0, 0, 124, 60), Finish::Flat, tone, kPill).node();
    Plate(track, Place::Center(knobX, 2, 68, 70), Finish::Raised, Tone::White, kPill);
    return track;
  };
  return {button, side(Tone::Green, 30), Hidden(side(Tone::Gray, -30))};
}

}  // namespace gorvik::kit
