#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/tween.h"

namespace gorvik {

// The name of the node of each flying icon, by which the development tools know it.
inline constexpr const char* kFlyingIconName = "flyingIcon";

// Marks a popup or a page. While it is open, the rewards that leave it fly from `layer`, at the back of its
// body: over its panel, and behind its cards and texts, which stay readable. Once it has closed, they fly on
// as the main screen's own rewards do, behind its controls and behind the popup that opens in its place.
class RewardsFlyBehind : public Component {
 public:
  Node* layer = nullptr;
};

// Flies pooled icons to a currency's counter and credits the reward as they land, so whoever starts an
// effect credits nothing. The flight goes on when the effect's page is closed.
class FlyToCounter : public Component {
 public:
  void OnCreate() override;

  // Settle every reward still in the air. Its icons fly on, empty.
  void CreditAll();
  void DropAll();

  // The parent of the icons, for the effects that do not fly in one of the hub's layers.
  Node* anchor = nullptr;
  Node* topCoinIcon = nullptr;
  // A second icon that pulses with it: the newspaper's diamond counter.
  Node* newsGemIcon = nullptr;
  // How far from the start point an icon may appear.
  float x = 110;
  float y = 90;
  int count = 8;

 protected:
  struct Flight {
    std::string poolKey;
    // Where the icons fly when the payer is on no layer of its own, or once that layer has closed.
    Node* parent = nullptr;
    Vec2 start;
    std::function<void(double)> credit;
    // Every icon brings its share, rather than the last one everything. These leave twice as fast.
    bool inShares = false;
    bool silent = false;
    float shrinkSeconds = 0.5f;
    float moveSeconds = 0.5f;
    // The layer of the popup, the page or the controls that the reward leaves, and half the size of the card
    // or the button that pays it, from which its icons leave.
    Node* behind = nullptr;
    std::optional<Vec2> within;

    void Leave(const Node& from);
  };

  static Vec2 CanOnScreen();
  void Fly(double amount, Flight flight);

 private:
  struct Run {
    Flight flight;
    double share = 0;
    double owed = 0;
    int iconsToLand = 0;
    bool settled = false;
  };

  Sequence Launch(std::shared_ptr<Run> run);
  void LaunchIcon(const std::shared_ptr<Run>& run);
  void Land(const std::shared_ptr<Run>& run, Node& icon);
  void PopCoin();

  std::list<std::shared_ptr<Run>> runs_;
};

// Coins, to which the bonuses are added on arrival, or diamonds.
class SellingCoinEffect : public FlyToCounter {
 public:
  // From the bin.
  void OnEffect(double price);
  void OnEffect(double price, const Node& startPoint);
  // Each icon takes `timer` seconds and flies under `parent`, or, while the start point sits in a popup, a
  // page or the controls, behind that layer instead. `credited` runs right after the reward is credited.
  void OnEffect(double price, const Node& startPoint, Node& parent, float timer,
                const std::function<void()>& credited = {});

  bool coinCheck = true;

 private:
  Flight UsualFlight(Vec2 start) const;
};

// These three start at the bin.
class EXPEffect : public FlyToCounter {
 public:
  void OnEffect(double price);
};

class GetChewEffect : public FlyToCounter {
 public:
  void OnEffect(double price);
};

class ToothEffecter : public FlyToCounter {
 public:
  void OnEffect(double price);
};

// These three start at their anchor.
class PhoneEffect : public FlyToCounter {
 public:
  void OnEffect(double price);
};

class RiceEffect : public FlyToCounter {
 public:
  void OnEffect(double price);
};

class BookEffect : public FlyToCounter {
 public:
  void OnEffect(double price);
};

}  // namespace gorvik
