#pragma once

#include <optional>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Places the bin in use, and swaps it for another after selling its load. A bin of another theme takes the
// player there, and unlocks the theme the first time.
class TrashCanChanger : public Component {
 public:
  // From the start of the swap animation until the new bin takes over, and from then until it ends.
  static constexpr float kSwapSeconds = 1;
  static constexpr float kSettleSeconds = 0.5f;

  void SetTrashCan();

  // Shows the newspaper first where one is due; it then calls OnStartChangeSquence.
  void TrashCanChange(int id);
  void OnStartChangeSquence(int id);
  // A change whose sale was refused is held until the popup has been answered.
  void ResumeHeldChange();
  void CancelHeldChange();

  static int ReturnMyThemeID(int binId);
  // The bin that the player sees. From the tap on a bin's row to the swap, the record names the bin to come.
  static int ReturnBinOnField();
  static int ReturnMyThemeIDTrash(int trashId);

  // A change is running or held.
  bool onNow = false;

  // The holders of the leaving and the arriving bin, which `myAnim` moves.
  Node* baseBody = nullptr;
  Node* newBody = nullptr;
  Animator* myAnim = nullptr;

 private:
  Sequence Change(int id);
  Sequence ChangeBack(TrashCan& next);
  Sequence TravelToTheme(int binId);
  Sequence Swap(TrashCan& next);

  std::optional<int> changeId_;
};

}  // namespace gorvik
