#pragma once

#include "engine/component.h"

namespace gorvik {

class Button;
class Text;

// The page that leads to the games service's leaderboard and achievements, and the reports that fill them.
class LeaderBoardManager : public Component {
 public:
  static inline LeaderBoardManager* inst = nullptr;

  ~LeaderBoardManager() override;
  void OnCreate() override { inst = this; }
  void Start() override;

  void OnPage();
  void ClosePage();
  static void CallBoardAll();
  static void CallAchievement();

  // The score is the number of unlocked bins.
  static void SetLeaderBoard(int canCount);
  // `themeLevel` is the theme's row index + 1. The first theme has no achievement.
  static void SetAchievementsTheme(int themeLevel);

  Node* popup = nullptr;
  Text* title = nullptr;
  Button* rank = nullptr;
  Button* achievement = nullptr;
  Button* closeBtn = nullptr;
};

}  // namespace gorvik
