#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// What a counter on screen shows. TongsOfCap reads "3/5"; Stars and SnakeTokens read "(3/5)".
enum class SaveFailure;

enum class Counter {
  Coins,
  Gems,
  Junk,
  Gum,
  Tongs,
  TongsOfCap,
  Magnets,
  Hearts,
  Toothpaste,
  Stars,
  Phones,
  SnakeTokens,
  Rice,
  Books,
};

// The hub of the main scene. It holds every manager and offers what they all share: the start sequence and
// the autosave, the back key, popups, the wallet, the formulas and the rewarded-video gate.
class GameManager : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* format_EventTokens = "({0}/{1})";
  static constexpr const char* format_EventItems = "{0}/{1}";
  static constexpr const char* format_MultiCount = "x{0}";

  static inline GameManager* instance = nullptr;

  ~GameManager() override;

  void OnCreate() override;
  void Start() override;
  void Update() override;

  // Sets every feature up, a few per step, and then starts the autosave.
  void OnStart();
  void StartTutorial();
  void CompleateStartCutScene();
  void SetGroundColor();
  // Runs the action once the start-up is complete, in turn with the others, one per frame.
  void AddSchedule(Action action) { shedule_.push_back(std::move(action)); }

  // The text with this id in the current language, or an empty one. `Tr` is short for it.
  static const std::string& ReturnStringList(int id);

  // A page pushes its close action when it opens. The back key runs the top one, which must pop itself.
  void SetUIBoolean(Action closeAction);
  // How deep the back-button stack was before this frame's pushes, or now if it has since been popped below.
  std::size_t StackDepthBeforeThisFrame() const;
  void PopBackStack();
  void ClearBackStack() { uiStack.clear(); }
  void GameCloseClose();
  void CloseChallengeClosePopup();

  // A notice that goes away after a second.
  void ErrorPopup(const std::string& text);
  // A message that stays until its button is tapped.
  void CallPopup(const std::string& text);
  void SetLoading(bool state);
  void Fade();
  // Halves music and effects while a page covers the game, or restores them.
  void SetVolume(bool down);
  void PopSound(int id);
  void SetGuidePoint(const Node& point);
  void CloseGuidePoint();
  void OpenBuilding();
  static constexpr int kThemesForRealEstate = 3;
  // Whether the real estate opens yet: with a building owned, or the third theme.
  bool ReturnBuildingUnlocked() const;
  // Hands a link to the desktop, and shows the address where the desktop cannot open it.
  void OpenOutsideLink(const std::string& url, const std::string& address);
  void OpenStore();
  void QuitGame();
  void ResetAll();

  // From now on the wallet keeps this text up to date. `name` is for a text that no field holds.
  Text& AddCounter(Counter counter, Text& text, const std::string& name = "");

  // Removing never checks the balance: ask these first.
  bool ReturnPlayerMoneyCheck(double price, bool useGem) const;
  bool ReturnPlayerBoneCheck(double price) const;

  // With `addBonus`, the coins are first made what ReturnCoinsWithBonus makes of them.
  void AddPlayerMoney(double cnt, bool addBonus, bool noticeCheck);
  // The whole coins that `cnt` earns with the coin bonus, the coin boost and the talisman, as credited.
  double ReturnCoinsWithBonus(double cnt) const;
  void RemovePlayerMoney(double cnt);
  void SetPlayerMoney();
  // `type` names the source for analytics; "0" reports nothing.
  void AddPlayerGem(double cnt, const std::string& type);
  void RemovePlayerGem(double cnt);
  void SetPlayerGem();
  void AddPlayerJunk(double cnt);
  void RemovePlayerJunk(double cnt);
  void SetPlayerJunk();
  void AddPlayerGum(double cnt);
  void RemovePlayerGum(double cnt);
  void SetPlayerGum();
  // Tongs and hearts stop at their caps unless `isCash`.
  void AddPlayerTongs(double cnt, bool isCash);
  void RemovePlayerTongs(double cnt);
  void SetPlayerTong();
  int ReturnMaxTongs() const;
  void AddPlayerHeart(int cnt, bool isCash);
  void RemovePlayerHeart(int cnt);
  void SetPlayerHeart();
  int ReturnMaxHearts() const;
  void AddPlayerMagnet(double cnt);
  void RemovePlayerMagnet(double cnt) { AddPlayerMagnet(-cnt); }
  void SetPlayerMagnet();
  void AddPlayerTooth(double cnt);
  void RemovePlayerTooth(double cnt) { AddPlayerTooth(-cnt); }
  void SetPlayerTooth();
  void AddPlayerStar(int cnt);
  void RemovePlayerStar(int cnt) { AddPlayerStar(-cnt); }
  void SetPlayerStar();
  void AddPlayerPhone(double cnt);
  void RemovePlayerPhone(double cnt) { AddPlayerPhone(-cnt); }
  void SetPlayerPhone();
  void AddPlayerSnakeToken(int cnt);
  void RemovePlayerSnakeToken(int cnt) { AddPlayerSnakeToken(-cnt); }
  void SetPlayerSnakeToken();
  void AddPlayerRice(double cnt);
  void RemovePlayerRice(double cnt) { AddPlayerRice(-cnt); }
  void SetPlayerRice();
  void AddPlayerBookToken(int cnt);
  void RemovePlayerBookToken(int cnt) { AddPlayerBookToken(-cnt); }
  void SetPlayerBookToken();
  void AddPlayerBook(double cnt);
  void RemovePlayerBook(double cnt) { AddPlayerBook(-cnt); }
  void SetPlayerBook();
  void AddPlayerTicketG(int cnt);
  void RemovePlayerTicketG(int cnt) { AddPlayerTicketG(-cnt); }
  void AddPlayerTicketP(int cnt);
  void RemovePlayerTicketP(int cnt) { AddPlayerTicketP(-cnt); }
  void AddPlayerTicketA(int cnt);
  void RemovePlayerTicketA(int cnt) { AddPlayerTicketA(-cnt); }
  void SetPlayerLevel();

  // Pays at once what the flying icons have not yet delivered.
  void CreditRewardsInFlight();
  // Forgets it instead, for when the record that earned it is being replaced.
  void DropRewardsInFlight();
  // For what the server hands out once: pays what is in flight and has the record on the disk before this
  // returns, so that a crash right after loses none of it.
  void SaveAtOnce();

  double ReturnBonusCoin() const;
  double ReturnBonusPressPower() const;
  double ReturnPressPower(double basePower) const;
  double ReturnBonusWeight() const;
  double ReturnBounusGuardian() const;
  double ReturnWeight(double baseWeight) const;
  double ReturnBonusUpgradePrice() const;
  // A price or a duration at a level; `multiplierValue` is the growth per level in ten-thousandths.
  double ReturnUpgradeData(double initialValue, double multiplierValue, int upgradeCount,
                           int maxUpgrade) const;
  double ReturnUpgradeDataBuilding(double initialValue, double multiplierValue, int upgradeCount,
                                   int maxUpgrade) const;
  double ReturnBonusTrashSpawnTimer() const;
  double ReturnBonusPressCharge() const;
  double ReturnBonusUpgradeTimer() const;
  double ReturnBonusHeartChargeTimer() const;
  double ReturnBonusTongChargeTimer() const;
  double ReturnMaxGum() const;
  double ReturnBonusChew() const;
  double ReturnProduceChew(double baseChew) const;
  double ReturnMetal(double cnt) const;

  // The sell button's price, which also raises the best-sale record.
  void SetPriceText(double cnt);
  // The sell button's weight, which in auto mode also sells a load that has passed the capacity.
  void SetWeightText(double cnt);

  // Runs `method` after a rewarded video, or never. `eventType` is its analytics label; "0" for none.
  void RewardEvent(Action method, const std::string& eventType);
  static void AdjustTrackEvent(const std::string& token, const std::string& type, double cnt = 1);
  void ThemeClearCheck(int clearThemeID);

  void SetAutoBtns();
  void SetAutoMode();
  void CheckAuto();
  void OnAutoSellMode();
  void AutoCloser();

  // Developers' switches: start with the tutorial at once, open real estate early, reach every cluster.
  bool TESTMODE = false;
  bool buildingTESTMODE = false;
  bool clusterAllOpenMode = false;

  // Every feature is set up; nothing is waiting for the player any more; the title page has been left.
  bool loadCompleate = false;
  bool isStartComplete = false;
  bool onPlay = false;

  bool onTutorial = false;
  bool onAutoMode = false;
  bool onAutoPressMode = false;
  bool onBatterySaveMode = false;
  // A bin change has begun and not finished.
  bool nowChanged = false;
  bool isVehicleNoticeToSellPrice = false;
  // Levels bought per tap: 0 as many as possible, 1 a hundred, 2 ten, 3 one.
  int nowCount = 3;

  std::vector<Action> uiStack;
  // The back key does nothing at all.
  bool btnLock = false;
  // The back key leaves the stack alone; with `challengeBtn` it opens the challenge's give-up page.
  bool backBtnLock = false;
  bool challengeBtn = false;
  // Takes the back key while a screen of an outside service lies over the game.
  Action backKeyOverride;

  ObjectDropController* objectDrop = nullptr;
  TrashCan* nowUsedTrashCan = nullptr;
  TrashCanChanger* trashCanChanger = nullptr;
  TrashObjectSellingManager* sellingManager = nullptr;
  BonusRecordChecker* bonusRecord = nullptr;
  AutoBtn* autoSellBtn = nullptr;
  BubbleEvent* bubbleEvent = nullptr;
  SellingCoinEffect* coinEffect = nullptr;
  SellingCoinEffect* gemEffect = nullptr;
  EXPEffect* expEffect = nullptr;

  LocalNotificationManager* localNotificationManager = nullptr;
  OptionManager* optionManager = nullptr;
  PostManager* postManager = nullptr;
  PushRewardPopup* pushRewardPopup = nullptr;
  RewardVideoManager* rewardVideoManager = nullptr;
  RewardVideoManager* AutoSellVideoManager = nullptr;
  RewardVideoManager* metalCollectVideoManager = nullptr;

  BottomMenuManager* bottomMenuManager = nullptr;
  BatterySaveModeManager* batterySaveModeManager = nullptr;

  BuffManager* buffManager = nullptr;
  AutoPowerIcon* autoPowerBtn = nullptr;
  SkillManager* skillManager = nullptr;
  TrashPress* trashPress = nullptr;
  FeverManager* feverManager = nullptr;
  OfflineRewardManager* offlineRewardManager = nullptr;
  CollectRecharger* tongRecharger = nullptr;
  LevelUpReward* levelUpReward = nullptr;
  ThemeManager* themeManager = nullptr;
  ThemeChangeLoading* themeLoading = nullptr;
  NewsPage* newsPage = nullptr;
  MissionManager* missionManager = nullptr;
  DailyQuestManager* dailyQuestManager = nullptr;
  DailyManager* dailyManager = nullptr;
  EventDailyManager* e_dailyManager = nullptr;

  TechTreeManager* techTreeManager = nullptr;
  BuildingGameManager* buildingGameManager = nullptr;
  ClusterBonusInfiniteScroll* clusterBonusInfiniteScroll = nullptr;
  EncyclopediaManager* encyclopediaManager = nullptr;

  ItemShopManager* itemShopManager = nullptr;
  GatchaManager* gachaManager = nullptr;

  EventPage* eventPage = nullptr;
  BookStackGameManager* bookGameManager = nullptr;
  SuikaGameManager* suikaGameManager = nullptr;
  SwipeMergeGameManager* swipeMergeGameManager = nullptr;
  Game* snakeGameManager = nullptr;
  ChallengeModeManager* challengeMode = nullptr;
  MetalCollectManager* metalCollectManager = nullptr;

  TutorialManager* tutorialManager = nullptr;

  Node* trashCanParents = nullptr;
  Node* backgroundParent = nullptr;
  Node* outLine = nullptr;
  Image* ground = nullptr;
  // One per theme row.
  std::vector<Color> groundColors;
  Animator* cameraShake = nullptr;

  CanvasGroup* mainCanvas = nullptr;
  CanvasGroup* suikaCanvas = nullptr;
  // Floating amounts and flying icons go over the play field, over the pages or over the newspaper.
  Node* sellingEffectParent = nullptr;
  Node* coinEffectParent = nullptr;
  Node* coinOverEffectParent = nullptr;
  Node* coinOverEffectNewsParent = nullptr;

  Text* playerLevelText = nullptr;
  Image* expBar = nullptr;
  Button* onInfoBtn = nullptr;
  // The look of the status page's button while the tutorial keeps it shut.
  Node* infoLock = nullptr;
  Text* sellBtnPriceText = nullptr;
  Text* sellBtnWeightText = nullptr;

  Node* dataCallErrorPopup = nullptr;
  Text* dataCallErrorText = nullptr;
  // Shown for as long as the saves fail, with the reason.
  Node* saveFailedNotice = nullptr;
  Text* saveFailedText = nullptr;
  Node* normalPopup = nullptr;
  Text* normalPopupText = nullptr;
  Node* loading = nullptr;
  Image* blackPage = nullptr;
  Node* gameClosePopup = nullptr;
  Button* gameCloseBtn = nullptr;
  Node* guidePoint = nullptr;

  Node* overWeightPopup = nullptr;
  Text* overWeightText = nullptr;
  Button* popupSellingButton = nullptr;
  Node* challengePopup = nullptr;
  Text* challengePopupText = nullptr;
  Node* challengeFeverErrorPopup = nullptr;
  Node* startCutScene = nullptr;

  // Every effect of the scene that may have a reward in flight. Each adds itself.
  std::vector<FlyToCounter*> rewardEffects;
  // The popups that are up, in the order in which they came up. Each adds itself.
  std::vector<BackKeyAnswer*> shownPopups;

 private:
  Sequence SetUpMenus();
  Sequence SetUpTimedFeatures();
  void GameOpenSetting();
  void ShopSetter();
  void DrawAllCounters();
  // Switches to the theme of the bin in use, and says whether that was needed.
  bool FixUpTheme();

  Sequence Autosave();
  void CleanUp();

  void OnBackKey();
  void OpenGiveUpPage();
  void OpenInfoPage();
  void SaveBeforeQuit();
  void ShowWhySavesFail();
  void Draw(Counter counter, const std::string& value);
  Sequence ShowVideoWhenReady(Action reward);

  std::deque<Action> shedule_;
  std::map<Counter, std::vector<Text*>> counters_;
  long pushFrame_ = -1;
  std::size_t depthBeforePushes_ = 0;
  SaveFailure saveFailureShown_{};
};

inline GameManager& Hub() {
  return *GameManager::instance;
}

}  // namespace gorvik
