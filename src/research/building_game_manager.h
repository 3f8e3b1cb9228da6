#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "research/estate_rules.h"

namespace gorvik {

class BuildingBlock;
class BuildingObject;
class ContentsBar;
class GetChewEffect;
class PointerTrigger;
class ScrollRectClickCheck;
class ScrollView;

// The real-estate page. Every building pays chews into one capped store once a minute, whether or not the
// page is open; the player empties the store by hand.
class BuildingGameManager : public Component {
 public:
  enum class Sign { left, right };

  static constexpr const char* kClusterPoolKey = "ClusterTheme";
  static constexpr const char* kRowPoolKey = "ContentBuilding";

  void Update() override;

  // Builds the pictures and the rows, once, and so starts production.
  void SetPage();
  // Shows the buildings of a cluster in the rows.
  void SetPage(int page);
  void UpdateContetns() { SetPage(nowPage); }
  // GameManager::OpenBuilding decides between these two.
  void OpenPage();
  void ShowFirstPopup();
  void ExitPage();
  // Raises a building that has just been taken.
  void AddNewBuilding(const Building& building);

  double ReturnOneCyclePay() const;
  // Redraws the store.
  void UpdateCount();
  void SetCheatMod() { boost = !boost; }
  // Lights the dots of a full store.
  void BuildingMoneyCheck();
  // Both credit the whole cycles of some time away; under a minute, the first still caps and redraws.
  void GetOfflineReward(double totalSecond);
  void OfflineReward(float totalSecond);

  // The boost calls these while it counts down, and when it ends.
  void SetBuffTimer(const std::string& timer);
  void SetBtnTimer();
  void ShowBoostOff();

  // The cluster that is shown, counted from 1.
  int nowPage = 1;
  // The view follows the player's fingers.
  bool onScroll = false;
  // A new building is still rising, and no other can be taken.
  bool buildingCheck = false;
  // For developers: every tick pays.
  bool boost = false;
  float scrollSpeed = 0.1f;

  Node* thisPage = nullptr;
  Button* closeBtn = nullptr;
  Node* firstPopup = nullptr;
  Button* firstBtn = nullptr;
  Node* errorPopup = nullptr;
  // Tells of the estate once it can be visited.
  Node* noticeIcon = nullptr;

  PointerTrigger* view = nullptr;
  Node* themesParent = nullptr;
  // One of each per cluster row.
  std::vector<Image*> skies;
  std::vector<BuildingBlock*> blocks;
  Text* headText = nullptr;
  Button* canMenuLeftBtn = nullptr;
  Button* canMenuRightBtn = nullptr;
  ScrollView* list = nullptr;
  ScrollRectClickCheck* scrollRectClickCheck = nullptr;
  Node* contentsParent = nullptr;
  std::vector<ContentsBar*> contents;

  Text* price = nullptr;
  Image* gauge = nullptr;
  Button* getButton = nullptr;
  Node* unableGetButton = nullptr;
  Node* getNotice = nullptr;
  GetChewEffect* chewEffect = nullptr;

  Button* feverBuffBtn = nullptr;
  Text* buffBtnCountdown = nullptr;
  Node* activateBuffBtn = nullptr;
  Node* buffPopup = nullptr;
  Button* feverBuffPopupCloseBtn = nullptr;
  Node* activatePopupIcon = nullptr;
  Text* buffCountdown = nullptr;
  Image* buffGauge = nullptr;
  Button* rewardVideoBtn = nullptr;
  Node* unalbeRVBtn = nullptr;

  Button* bonusBtn = nullptr;
  Node* bonusNotice = nullptr;
  Node* bonusPage = nullptr;
  Button* bonusCloseBtn = nullptr;

 private:
  // Where a one-finger drag began, and where the picture was then.
  struct Grab {
    float touchX;
    float pictureX;
  };

  void BindButtons();
  void ScrollToWork();
  void BuyFirstItem();
  void OnBonusPage();
  void CloseBonusPage();

  Sequence CoinCycle();
  void Produce(const BuildingObject& object);
  void AddToStore(double chew);
  void Collect();

  int railPage() const { return nowPage - 1; }
  BuildingBlock& PictureOf(const Building& building) const;
  void SetBuildings();
  BuildingObject& PlaceBuilding(const Building& building);
  Sequence Entrance(const BuildingObject& object);
  void SetViewPivot(int id);
  void SetPositionTheme() const;
  bool ReturnThemeUse() const;
  void SwipeBuildingButtonSet();
  void SwipeBuildingPage(Sign sign);
  Sequence Slide();
  void Pinch();
  void Drag();
  void ZoomByWheel();

  void OnBuffPage();
  void ExitBuffPage();
  void SetBuffPage() const;

  SequenceHandle slide_;
  SequenceHandle zoom_;
  std::optional<Grab> grab_;
  float initialDistance_ = 0;
};

}  // namespace gorvik
