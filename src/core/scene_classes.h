/*
 * Declares the classes without their definitions, which is enough for a header that holds a
 * pointer or a reference to one of them, as the trash can's header does with Image and Animator.
 * It keeps such headers from including each other. A source file that calls a member, reads a
 * field or derives from one of these classes must include the header that defines it.
 */
#pragma once

// The widgets and managers of the main scene, by name alone, for headers that only point at them.
namespace gorvik {

class Animator;
class AutoBtn;
class AutoPowerIcon;
class BackKeyAnswer;
class BatterySaveModeManager;
class BonusRecordChecker;
class BookStackGameManager;
class BottomMenuManager;
class BubbleEvent;
class BuffManager;
class BuildingGameManager;
class Button;
class CanvasGroup;
class ChallengeModeManager;
class ClusterBonusInfiniteScroll;
class CollectRecharger;
class DailyManager;
class DailyQuestManager;
class EXPEffect;
class EncyclopediaManager;
class EventDailyManager;
class EventPage;
class FeverManager;
class FlyToCounter;
class Game;
class GatchaManager;
class Image;
class ItemShopManager;
class LevelUpReward;
class LocalNotificationManager;
class MetalCollectManager;
class MissionManager;
class NewsPage;
class ObjectDropController;
class OfflineRewardManager;
class OptionManager;
class PostManager;
class PushRewardPopup;
class RewardVideoManager;
class SellingCoinEffect;
class SkillManager;
class SuikaGameManager;
class SwipeMergeGameManager;
class TechTreeManager;
class Text;
class ThemeChangeLoading;
class ThemeManager;
class TrashCan;
class TrashCanChanger;
class TrashObjectSellingManager;
class TrashPress;
class TutorialManager;

}  // namespace gorvik
