/*
 * Builds the mission panel on the main screen, which is one large button with a badge, a comment
 * and a prize. The panel starts hidden, and so does the halo behind its card. The manager gets two
 * pictures for the card, a plain and a golden one, to tell a running mission from a finished one.
 */
#include "progression/mission_manager.h"
#include "scenes/daily/daily_pieces.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr float kRadius = 24;
constexpr float kPrizeWidth = 78;
constexpr float kPrizeMargin = 10;

Node& BuildHalo(Node& card) {
  // The radius grows by the same 7 as the edges, so the rim is equally wide round the corners.
  Node& halo = kit::Rounded(card, Place::Fill(-7), kit::kYellow.WithAlpha(0.85f), kRadius + 7).node();
  return kit::Hidden(kit::Pulse(halo, 0.035f));
}

void BuildPrize(MissionManager& missions, Node& card) {
  Node& well = kit::Well(card, Place::Right(kPrizeMargin, 3, kPrizeWidth, 84), Tone::Night, 16).node();
  BIND(missions, rewardIcon, kit::Icon(well, Place::Top(0, 6, 48, 48), "gem"));
  BIND(missions, reward, kit::Label(well, Place::BottomBar(2, 32, 2), "", kit::kLight.Sized(24)));
}

}  // namespace

void BuildMissionPanel(OnPlayScene& scene) {
  auto& missions = AddManager<MissionManager>(scene);
  scene.hub.missionManager = &missions;

  Node& panel = kit::Hidden(kit::PopIn(kit::Group(scene.hud.mission)));
  Node& card = BIND(missions, myBtn, kit::BareButton(panel, Place::Fill())).node();
  // Must come before the card, which covers all of the halo but its rim.
  BIND(missions, lightAnim, BuildHalo(card));
  missions.panelDefalut =
      BIND(missions, rewardPanel, kit::Card(card, Place::Fill(), Tone::Cream, kRadius)).picture();
  // Made for the card's own radius and height, so that swapping the pictures doesn't change its
  // shape.
  missions.panelClear = &kit::PlatePicture(Finish::Glossy, Tone::Gold, kRadius, card.size().y);

  BIND(missions, questNum, kit::Badge(card, Place::TopLeft(10, -8, 176, 34), "", Tone::Navy));
  // The right margin is 10 + 78 + 8 = 96, which keeps the text off the prize.
  BIND(missions, comment,
       kit::Label(card, Place::Fill(12, 24, kPrizeMargin + kPrizeWidth + 8, 4), "",
                  kit::kBody.Sized(23).Left()));
  BuildPrize(missions, card);
  BIND(missions, notice, kit::Dot(card));
}

}  // namespace gorvik
