#pragma once

#include <string>

#include "scenes/kit/kit.h"
#include "ui/contents_bar.h"

namespace gorvik {

// Puts a list row together piece by piece, each piece bound to its fields of the row's ContentsBar. An icon
// is on the left, a name with two lines under it in the middle, and one button at a time on the right.
class RowParts {
 public:
  // "now > next". The arrow comes and goes with the next value.
  struct Change {
    Text& now;
    Text& next;
  };

  // Binds the name, the icon with its frame, `options` and `closePanel`, which grays the card.
  RowParts(Node& row, kit::Tone frameTone);

  // Line 0 or 1 under the name.
  Node& Line(int line, const std::string& picture = "") const;
  // Where the button is.
  Node& action() const { return *action_; }
  Change ChangeLine(int line, const std::string& picture) const;
  // The right half of such a line.
  static Text& NextValue(Node& line);
  // A pill over the lower edge of the icon.
  Text& IconBadge(kit::Tone tone) const;

  void AddLevel() const;
  // A price under the number of levels that it buys, repeating while held, and the plate that replaces it at
  // the top level.
  void AddUpgradeButton(const std::string& currency) const;
  // A price under a caption.
  void AddUnlockButton(const std::string& caption, const std::string& currency) const;
  // An equip button on the second line, and the mark that replaces it.
  void AddEquipButton(const std::string& caption, const std::string& equipped) const;
  // `questOpenPanel`: dims the row and says how to open it.
  Text& AddLock(const std::string& hint) const;

  // An empty button where the button is, with the gray cover that makes it refuse touches.
  struct Action {
    Button& button;
    Node& face;
    Node& cover;
  };
  Action AddAction(kit::Tone tone) const;
  // The same as the row's `upgradeBtn` and `unActivePanel`.
  Action AddUpgradeAction(kit::Tone tone) const;

  // Adds the dot and the flash of a purchase, over everything else.
  ContentsBar& Finish() const;

  ContentsBar& bar;

 private:
  Node* middle_ = nullptr;
  Node* action_ = nullptr;
};

// The two halves of an action button's face.
Text& ActionCaption(Node& face, const std::string& text);
Place ActionIconPlace();
Place ActionValuePlace();

// A check mark and a word, for what is owned or in use.
Node& CheckMark(Node& parent, const Place& place, const std::string& text);

}  // namespace gorvik
