#pragma once

#include <vector>

#include "research/collection_sets.h"
#include "ui/recycling_list.h"

namespace gorvik {

// A member of a set, with its level and the level asked for.
class EncyItem : public Component {
 public:
  static constexpr const char* format_Level = "Lv.{0}/{1}";

  void SetItem(const CollectionSet::Member& member) const;

  Image* myIcon = nullptr;
  Node* lockedWeight = nullptr;
  // Covers a member that has not reached the level.
  Node* unable = nullptr;
  Text* weightLevel = nullptr;
  Image* weightBack = nullptr;
  Color activeColor;
  Color unactiveColor;
  Node* myEffectAnim = nullptr;
};

// A set's row in the collection book.
class EncyPanel : public Component {
 public:
  static constexpr const char* format_Title = "{0} Lv.{1}";

  void SetPanel(SetKind kind, int index);

  Text* title = nullptr;
  Text* option = nullptr;
  Text* nowOption = nullptr;
  Text* nextOption = nullptr;
  // Behind the bonus: tinted by whether the set can be claimed.
  Image* scriptBacktround = nullptr;
  Color activeColor;
  Color unactiveColor;
  Button* upgradeBtn = nullptr;
  Node* unableBtn = nullptr;
  Text* innerText = nullptr;
  Node* notice = nullptr;
  Node* upgradeAnim = nullptr;
  Node* slotParent = nullptr;
  std::vector<EncyItem*> items;

 private:
  void Claim(SetKind kind, int index);
  void ShowEffects(bool shown) const;
};

// The list of the trash sets or of the bin sets.
class EncyInfiniteScroll : public RecyclingList<EncyPanel> {
 public:
  explicit EncyInfiniteScroll(SetKind kind) : kind_(kind) {}

  // Draws the list and scrolls to the set that matters most.
  void SetRow();

 private:
  void Draw(EncyPanel& box, int row) override { box.SetPanel(kind_, row); }

  SetKind kind_;
};

}  // namespace gorvik
