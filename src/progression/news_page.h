#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/scene_classes.h"
#include "data/tables/trash_tables.h"
#include "engine/component.h"

namespace gorvik {

// Tells how a theme ended, a front page or a spoken line per tap, before the bin change that leaves it.
class NewsPage : public Component {
 public:
  static constexpr const char* kRubyEffectKey = "RubyEffectVariant";

  // The change to bin `id` goes on when the story is over.
  void NewsPageSequence(const Themes::Theme& theme, int id);

  CanvasGroup* canvas = nullptr;
  Button* touchPanel = nullptr;
  Animator* myAnim = nullptr;

  Node* newsPage = nullptr;
  Image* title = nullptr;
  // The masthead's pictures: for Korean devices, and for all others.
  std::array<std::string, 2> titles;
  Text* headline = nullptr;
  Image* picture = nullptr;

  Node* grayGround = nullptr;
  Node* gemBox = nullptr;
  Node* boxObject = nullptr;
  Image* profile = nullptr;
  Text* name = nullptr;
  Text* discript = nullptr;
  Node* effectAnchor = nullptr;

  // After a tap that pays: when the amount appears and for how long, and the same for the flying diamonds.
  float rubyEffectDelay = 0;
  float rubyEffectTimer = 0.35f;
  float coinEffectDelay = 0.3f;
  float coinEffectTime = 0.25f;

 private:
  void SetNews(const std::vector<int>& arr);
  void CallScript(int entryId);
  void SetTouchPanel(int entryId, int reward);
  void CallRunyEffect(int entryId, int reward);
  void OnTouch(int entryId, int reward);
  Sequence ShowAmount(int reward);
  Sequence FlyDiamonds(int entryId, int reward);
  Sequence Close();

  std::vector<int> scriptIds_;
  size_t cnt_ = 0;
  bool isCooldown_ = false;
  // The bin that the player is changing to.
  int id_ = 0;
};

}  // namespace gorvik
