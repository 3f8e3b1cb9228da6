/*
 * Builds two popups and binds them to their managers: a gift dialog on the title layer, and a
 * popup with two large tiles for the leaderboard and the achievements. Clicks are not wired here;
 * the managers receive the buttons. The gift's manager is also published on the hub, while the
 * other is reached through no pointer set here.
 */
#include "core/game_manager.h"
#include "data/text.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layers.h"
#include "scenes/start/start_pieces.h"
#include "services/leader_board_manager.h"
#include "services/push_reward_popup.h"

namespace gorvik {
namespace {

constexpr int kRankingText = 290013;
constexpr int kGiftTitleText = 1030016;
constexpr int kTakeGiftText = 1030017;
constexpr int kLeaderboardText = 1030018;
constexpr int kAchievementsText = 1030019;

// The body is split into 2 columns with 20 between them, so column must be 0 or 1. The group holds
// the place in the body and the button simply fills it.
Button& AddTile(Node& body, int column, const std::string& picture, int caption, kit::Tone tone) {
  const kit::ButtonView tile =
      kit::BlankButton(kit::Group(body, Place::Column(column, 2, 20)), Place::Fill(), tone);
  kit::Icon(tile.face, Place::Top(0, 30, 140, 140), picture);
  kit::Label(tile.face, Place::BottomBar(26, 48, 14), Tr(caption), kit::kBold);
  return tile.button;
}

}  // namespace

void BuildPushReward(OnPlayScene& scene) {
  auto& gift = AddManager<PushRewardPopup>(scene);
  scene.hub.pushRewardPopup = &gift;
  const kit::PopupView dialog = kit::Dialog(scene.title, Tr(kGiftTitleText), {560, 540}, kit::Tone::Pink);
  BIND(gift, popup, dialog.root);

  // AbovePopupButtons keeps the stage clear of the button at the foot of the same body. Icon and
  // count start without content, since the gift is not known while building.
  Node& stage = kit::Group(dialog.body, kit::AbovePopupButtons());
  kit::Rays(stage, Place::Center(0, 26, 330, 330));
  BIND(gift, icon, kit::Icon(stage, Place::Center(0, 30, 170, 170)));
  BIND(gift, rewardCount, kit::Label(stage, Place::BottomBar(0, 84), "", kit::kHuge));
  BIND(gift, getButton,
       kit::TextButton(dialog.body, kit::PopupButtonPlace(dialog.body), Tr(kTakeGiftText)).button);
  kit::Confetti(stage, Place::Sized(0, 0));
}

void BuildLeaderBoard(OnPlayScene& scene) {
  auto& board = AddManager<LeaderBoardManager>(scene);
  const kit::PopupView popup = kit::Popup(scene.popups, Tr(kRankingText), {620, 380});
  BIND(board, popup, popup.root);
  BIND(board, title, popup.title);
  // close is a pointer and is followed here, so the popup must be of a kind that has a close
  // button.
  BIND(board, closeBtn, *popup.close);
  BIND(board, rank, AddTile(popup.body, 0, "games_leaderboard", kLeaderboardText, kit::Tone::Purple));
  BIND(board, achievement, AddTile(popup.body, 1, "games_achievements", kAchievementsText, kit::Tone::Teal));
}

}  // namespace gorvik
