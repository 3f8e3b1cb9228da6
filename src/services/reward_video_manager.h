#pragma once

#include <span>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class RewardButton;

// A page of offers that pay for watching a video.
class RewardVideoManager : public Component {
 public:
  enum class Kind { PowerUp, AutoSell, MetalCollect };

  struct Offer {
    // Its position in the ads table and in the day's counts.
    int row;
    int slot;
    // What analytics call it; null for an offer that is not reported.
    const char* label;
  };

  static constexpr int kTongsRow = 10;
  static constexpr int kMagnetRow = 11;

  explicit RewardVideoManager(Kind kind) : kind_(kind) {}

  void Start() override;
  void OpenPage();
  void ExitPage();
  void UpdateContent();

  // In the order of the buttons.
  std::span<const Offer> Offers() const;

  Node* popup = nullptr;
  std::vector<RewardButton*> rvBtns;
  Button* exitBtn = nullptr;
  Button* backgroundBtn = nullptr;
  // A column under the offers for the shop's cards. The page grows with it.
  Node* packArea = nullptr;

 private:
  void SetBtns(RewardButton& button, const Offer& offer);
  void Reward(RewardButton& button, const Offer& offer);

  Kind kind_;
};

}  // namespace gorvik
