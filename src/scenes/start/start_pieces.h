#pragma once

#include "engine/place.h"

namespace gorvik {

class DatabaseManager;
class Image;
class Node;
struct OnPlayScene;

// The logo in the game's language.
Node& AddLogo(Node& parent, const Place& place);

struct SplashView {
  Node& root;
  Node& logo;
  // Holds the gauge and its caption.
  Node& progress;
  Image& gauge;
};
// Both scenes show this picture, so that the player does not see one replace the other.
SplashView AddSplash(Node& parent);

// The questions and dead ends of the start-up, over the title page.
void BuildStartPopups(OnPlayScene& scene, DatabaseManager& client);

void BuildPushReward(OnPlayScene& scene);
void BuildLeaderBoard(OnPlayScene& scene);

}  // namespace gorvik
