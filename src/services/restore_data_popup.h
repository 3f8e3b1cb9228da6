#pragma once

#include "data/player.h"
#include "engine/component.h"

namespace gorvik {

class Button;
class Text;

// Offers the server's copy of the record in place of this device's.
class RestoreDataPopup : public Component {
 public:
  // The record's theme must be in the theme table.
  void SetData(Player data);

  Node* popup = nullptr;
  Text* theme = nullptr;
  Text* level = nullptr;
  Button* restoreButton = nullptr;
  Button* cancelButton = nullptr;

 private:
  void RestoreData();
  void ClosePopup() const { popup->SetActive(false); }

  Player restoreData_;
};

}  // namespace gorvik
