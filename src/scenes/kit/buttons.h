#pragma once

#include <string>

#include "scenes/kit/surfaces.h"

namespace gorvik::kit {

// The least that a finger can hit with confidence. A button drawn smaller still takes touches this wide.
inline constexpr float kTouchSize = 88;

// A plate that sinks under the finger and turns gray while its button is not interactable.
class ButtonLook : public Component {
 public:
  ButtonLook(Button& button, Image& plate, Node& face, Tone tone, float radius);

  void SetTone(Tone tone);

 private:
  void Show();

  Button& button_;
  Image& plate_;
  Node& face_;
  Tone tone_;
  float radius_;
  Vec2 faceAtRest_;
};

struct ButtonView {
  Button& button;
  // Whatever is put here sinks with the button.
  Node& face;
  ButtonLook& look;
  // Present on the kinds of button that have one.
  Text* label = nullptr;
  Image* icon = nullptr;
};

ButtonView BlankButton(Node& parent, const Place& place, Tone tone, float radius = 26);
ButtonView TextButton(Node& parent, const Place& place, const std::string& text, Tone tone = Tone::Green);
ButtonView IconButton(Node& parent, const Place& place, const std::string& picture, Tone tone = Tone::Blue);
// An icon with a text beside it: a price, or a video badge and its reward.
ButtonView PriceButton(Node& parent, const Place& place, const std::string& picture, const std::string& text,
                       Tone tone = Tone::Green);
// A tile with an icon and a caption over its lower edge, as on the sides of the main screen.
ButtonView HudButton(Node& parent, const Place& place, const std::string& picture, const std::string& caption,
                     Tone tone = Tone::White);
// Round and red. Only the centre of `place` counts.
ButtonView CloseButton(Node& parent, const Place& place);
// Has no look of its own; it and whatever is put into it shrink a little under the finger.
Button& BareButton(Node& parent, const Place& place);

struct PriceView {
  Node& root;
  Image& icon;
  Text& label;
};

// A gray look-alike of a PriceButton that blocks touches, to lay over one that cannot be afforded.
PriceView PriceCover(Node& parent, const Place& place, const std::string& picture,
                     const std::string& text = "");

struct ToggleView {
  Button& button;
  // The manager shows one of the two.
  Node& on;
  Node& off;
};

ToggleView Toggle(Node& parent, const Place& place);

}  // namespace gorvik::kit
