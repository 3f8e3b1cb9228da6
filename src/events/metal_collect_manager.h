#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class CollectGameBoard;
class GuardianView;
class SpeechBox;
class TileRewardFlight;

// The page around the metal-collect board.
class MetalCollectManager : public Component {
 public:
  // Binds the buttons and deals the board, which then lasts for the run.
  void SetGame();
  void OnPage();
  void ExitPage();
  // The rules of the game. The tutorial shows them with no click, after a tap that went quietly.
  void OnPopup();
  void ShowPopup();
  void ClosePopup();
  // The videos and packs that bring tongs and magnets.
  void OpenOffers() const;

  // The page is open.
  bool onPlay = false;
  // Set by the tutorial: the exit, offer and rules buttons do nothing.
  bool onTutorial = false;

  // Columns, tiles per column, and the seconds that a tile takes to fall.
  int row = 6;
  int col = 6;
  float speed = 0.2f;
  // By tile colour.
  std::vector<Color> lineColors;
  // By the tile's item type.
  std::vector<TileRewardFlight*> flights;

  Node* page = nullptr;
  CollectGameBoard* board = nullptr;
  Node* magnetModePanel = nullptr;
  Node* popup = nullptr;
  Button* popupCloseBtn = nullptr;
  Button* exitBtn = nullptr;
  Button* magnetOpenBtn = nullptr;
  Button* magnetCancleBtn = nullptr;
  Button* buyPageOpenBtn = nullptr;
  Button* infoBtn = nullptr;
  Text* moveCount = nullptr;
  Text* rechargerTimer = nullptr;
  Text* magnetCount = nullptr;
  Text* magnetCountOn = nullptr;
  SpeechBox* speechBox = nullptr;
  GuardianView* guardian = nullptr;

 private:
  void SetUIs(bool state) const;
};

}  // namespace gorvik
