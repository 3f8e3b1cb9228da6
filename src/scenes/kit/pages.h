#pragma once

#include <string>

#include "scenes/kit/buttons.h"
#include "ui/back_key_answer.h"

namespace gorvik::kit {

struct PopupView {
  // What the manager shows and hides. It starts hidden, and pops up over a cover each time it is shown.
  Node& root;
  // The room inside the panel, under the title.
  Node& body;
  Text& title;
  // None on a Dialog.
  Button* close = nullptr;
  // The back key presses the close button. On a Dialog it does nothing until the builder names a button.
  BackKeyAnswer& backKey;
};

// A panel of the given size with a title plate and a close button.
PopupView Popup(Node& parent, const std::string& title, Vec2 size, Tone titleTone = Tone::Blue);
// The same without the close button, for a question that must be answered. An empty title has no plate.
PopupView Dialog(Node& parent, const std::string& title, Vec2 size, Tone titleTone = Tone::Blue);

// Where a popup's buttons go: the bottom of its body, side by side.
Place PopupButtonPlace(const Node& body, int index = 0, int count = 1);
// The rest of the body above those buttons.
Place AbovePopupButtons();

struct PageView {
  // Starts hidden, covers the whole screen and slides in each time it is shown.
  Node& root;
  // Behind everything, as wide as the screen, for a page with scenery of its own.
  Node& backdrop;
  // The bar across the top. Its right half, up to the close button, is free for counters.
  Node& header;
  // Under the header, 720 wide.
  Node& body;
  Text& title;
  Button& close;
};

inline constexpr float kPageHeaderHeight = 112;

PageView Page(Node& parent, const std::string& title, Tone backdropTone = Tone::Cream);

// A currency in the header of a page, beside its close button.
Text& HeaderCounter(const PageView& page, const std::string& picture);

// A hidden strip of text for a passing notice, which takes no touches. Show the parent of the label's node.
Text& Toast(Node& parent, const std::string& text = "", float y = 220);

}  // namespace gorvik::kit
