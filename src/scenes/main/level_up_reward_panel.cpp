/*
 * Builds the card with the player's level, experience gauge and claim button, and binds its pieces
 * to a LevelUpReward that lives among the managers, so it keeps running while the card is hidden.
 */
#include "progression/level_up_reward.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"

namespace gorvik {

void BuildLevelUpReward(OnPlayScene& scene, Node& box) {
  auto& panel = AddManager<LevelUpReward>(scene);
  scene.hub.levelUpReward = &panel;
  // This dot sits on the top bar's level slot, outside the card.
  BIND(panel, expBarNotice, kit::Dot(scene.hud.level, {-140, -10}));

  Node& card = kit::Card(box, Place::Fill()).node();
  kit::Icon(card, Place::Left(16, 3, 96, 96), "exp");
  // The 330 is the 124 on the left plus 206 on the right: the claim group's margin of 16, its
  // width of 176 and a gap of 14.
  Node& middle = kit::Group(card, Place::Left(124, 3, card.size().x - 330, 120));
  BIND(panel, levelText, kit::Label(middle, Place::TopBar(0, 46), "", kit::kHeading.Sized(34).Left()));
  BIND(panel, expBar, kit::Gauge(middle, Place::TopBar(48, 30), kit::Tone::Green).fill);
  BIND(panel, description, kit::Label(middle, Place::TopBar(84, 36), "", kit::kNote.Left()));

  Node& action = kit::Group(card, Place::Right(16, 3, 176, 96));
  BIND(panel, myAnim, kit::Punch(action));
  const kit::ButtonView claim = kit::PriceButton(action, Place::Fill(), "gem", "", kit::Tone::Gold);
  BIND(panel, upgradeTrigger, claim.button);
  BIND(panel, reward, *claim.label);
  BIND(panel, lockedRewardBtn, kit::RoundCover(action, Place::Fill(), 26, 0.5f));
  BIND(panel, notice, kit::Dot(action));
}

}  // namespace gorvik
