/*
 * Builds the hands that point things out in the tutorial: a looping tap, a looping swipe and a
 * short tap hint for the pool, along with the speech bubble. Hand, Ripple and PoseRipple are
 * shared parts, and the clips pose them from the clip time alone, so no state is carried between
 * frames. BuildPointers binds its pieces to the TutorialManager, while Finger and Remark also
 * serve other builders.
 */
#include "data/pool_manager.h"
#include "data/text.h"
#include "engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/tutorial_pieces.h"
#include "tutorial/tutorial_manager.h"

namespace gorvik {
namespace {

constexpr int kLeaveHereText = 1110011;

// A hand whose fingertip is at the node's position.
Node& Hand(Node& parent) {
  Node& tip = parent.AddChild();
  // The picture is 116 high and centred 54 below the node, so its upper edge is 4 above the
  // origin, and turning the node swings the hand around the fingertip.
  kit::Icon(tip, Place::Center(10, -54, 116, 116), "finger");
  return tip;
}

Image& Ripple(Node& parent, float size) {
  Image& ring = kit::Icon(parent, Place::Sized(size, size), "ring");
  ring.color = kit::kYellow;
  return ring;
}

// `progress` runs from 0 to 1. The ring fades late: halfway its alpha is still 0.75.
void PoseRipple(Image& ring, float progress) {
  ring.node().SetScale(Lerp(0.3f, 1.0f, Eased(Ease::OutQuad, progress)));
  ring.color.a = 1 - progress * progress;
}

// The hand comes from below, or from whichever side leaves it on the screen.
float AngleOfHand(Vec2 point) {
  constexpr float kRoom = 150;
  // Height is tested first, so a point in a lower corner gets an upturned hand. On a canvas 720
  // wide, (100, 60) gives 150, up and to the right, and (650, 400) gives -25, down and to the
  // left.
  if (point.y < kRoom) return point.x < Engine::current().canvasSize().x / 2 ? 150 : -150;
  return point.x > Engine::current().canvasSize().x - kRoom ? -25 : 25;
}

void BuildTouchHint(Node& hint) {
  constexpr float kSeconds = 0.3f;
  Image& ring = Ripple(hint, 150);
  Node& hand = Hand(hint);
  // Not looped: a play is one tap, and the ring is fully faded when it ends.
  hint.Add<Animator>().AddDefaultClip("tap", kSeconds, [&ring, &hand](float t) {
    PoseRipple(ring, t / kSeconds);
    hand.SetScale(Lerp(1.0f, 0.8f, Eased(Ease::OutCubic, t / kSeconds)));
  });
}

Node& SwipeHint(Node& layer) {
  constexpr float kSeconds = 1.8f;
  // The track starts without width, and whoever shows it has to set one. The hand's path is read
  // from the track's rectangle on every frame, so it follows a later change.
  Node& track = kit::Hidden(layer.AddChild(Place::Sized(0, 18)));
  Image& trail = kit::Rounded(track, Place::Fill(), kit::kWhite.WithAlpha(0.8f), 9);
  trail.fillMethod = FillMethod::Horizontal;
  Node& hand = Hand(track);
  const Curve way{{0.2f, 0}, {1.4f, 1}};
  // The hand is down at 0.2 s, just when `way` begins to move, and lifts from 1.5 s, after the
  // trail has filled at 1.4 s.
  const Curve lift{{0, 1.2f}, {0.2f, 1}, {1.5f, 1}, {kSeconds, 1.2f}};
  const auto pose = [&track, &trail, &hand, way, lift](float t) {
    trail.fillAmount = way(t);
    hand.SetLocalPosition(track.rect().At({way(t), 0.5f}));
    hand.SetScale(lift(t));
  };
  track.Add<Animator>().AddDefaultClip("swipe", kSeconds, pose).Loop();
  return track;
}

}  // namespace

Node& Finger(Node& parent, const Place& place) {
  constexpr float kSeconds = 0.8f;
  Node& finger = kit::Hidden(parent.AddChild(place));
  Image& ring = Ripple(finger, 130);
  Node& arm = finger.AddChild();
  Node& hand = Hand(arm);
  // Starts and ends at 10, so the loop is smooth and the ripple restarts when the hand is nearest
  // to the point.
  const Curve away{{0, 10}, {0.4f, 34}, {kSeconds, 10, Ease::InQuad}};
  const auto pose = [&finger, &ring, &arm, &hand, away](float t) {
    PoseRipple(ring, t / kSeconds);
    // Worked out on every frame, so the finger may be moved to another target while it plays. The
    // hand then slides along the turned arm.
    arm.SetRotation(AngleOfHand(finger.position()));
    hand.SetLocalPosition({0, -away(t)});
  };
  finger.Add<Animator>().AddDefaultClip("tap", kSeconds, pose).Loop();
  return finger;
}

Node& Remark(Node& parent, const Place& place, const std::string& text) {
  Node& bubble = kit::Plate(parent, place, kit::Finish::Raised, kit::Tone::Cream, 26).node();
  kit::Label(bubble, Place::Fill(20, 8, 20, 14), text, kit::kBody);
  return kit::PopIn(bubble);
}

void BuildPointers(Node& layer, TutorialManager& tutorial) {
  const Place point = Place::Sized(kit::kTouchSize, kit::kTouchSize);
  BIND(tutorial, clickEffect, Finger(layer, point));
  BIND(tutorial, questClickEffect, Finger(layer, point)).Add<CanvasGroup>();
  BIND(tutorial, swipeEffect_Collect, SwipeHint(layer));
  BIND(tutorial, touchEffectParent, layer.AddChild());
  PoolManager::inst->Register(TutorialManager::kTouchHintKey, BuildTouchHint);
  // Beside the exit, over the dimmed title: below it lie the counters and the guardian's bubble.
  Node& caption = BIND(tutorial, highLightText, kit::Hidden(layer.AddChild()));
  Remark(caption, Place::Center(-352, 0, 580, 88), Tr(kLeaveHereText));
}

}  // namespace gorvik
