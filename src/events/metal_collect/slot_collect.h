#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class PointerTrigger;

// A tile of the metal-collect board.
class SlotCollect : public Component {
 public:
  enum class SlotType { Red, Yellow, Green, Blue };
  // What the tile pays: metal, a magnet, a pair of tongs or diamonds.
  enum class ItemType { normal, magnet, tryCount, dia };

  static constexpr const char* kPoolKey = "MetalSlot";
  static constexpr int kColors = 4;

  // Rolls the colour and the item.
  void SetSlot();
  // Makes it a plain red tile.
  void SetTutorial();
  // The other is one of its eight neighbours.
  bool OneBlockCheck(const SlotCollect& other) const;

  SlotType type = SlotType::Red;
  ItemType itemType = ItemType::normal;
  // The column, and the height in it counted from the bottom.
  int x = 0;
  int y = 0;

  // Knows "Touch", "default" and "hide".
  Animator* myAnim = nullptr;
  PointerTrigger* myEvent = nullptr;
  Image* plate = nullptr;
  Image* icon = nullptr;
  // Sets an item off from the plate.
  Node* halo = nullptr;

 private:
  void UpdateSlot();
};

}  // namespace gorvik
