/*
 * Adds ready-made movements to nodes, and sets up particle effects. Most movements go through
 * Animate, which attaches an Animator whose clip computes a property from the progress; Loop makes
 * it repeat. Movements that set the same property, such as PopIn and Pulse with the scale, would
 * overwrite each other on one node, so they belong on nested nodes. SlideIn and Bob take the
 * node's position at the time of the call as its rest, so the node must be placed first.
 */
#include "scenes/kit/motion.h"

#include "scenes/kit/surfaces.h"

namespace gorvik::kit {
namespace {

// `pose` gets the progress from 0 to 1.
template <class Pose>
Animator::Clip& Animate(Node& node, float seconds, Pose pose) {
  // The clip's time is divided by its length, so `seconds` must not be 0. The pose is copied into
  // the clip, since it has to outlive this call.
  return node.Add<Animator>().AddDefaultClip("motion", seconds,
                                             [seconds, pose](float t) { pose(t / seconds); });
}

// Drawn before whatever its parent shows, so that a burst never covers a text.
Node& Behind(Node& node) {
  node.SetSiblingIndex(0);
  return node;
}

// One full sine: 0 at the start, 1 at a quarter, -1 at three quarters and 0 again at the end, so
// loops join smoothly.
float Wave(float progress) {
  return std::sin(progress * 2 * kPi);
}

}  // namespace

Node& PopIn(Node& node) {
  // OutBack carries the scale slightly past 1 before it settles there.
  Animate(node, 0.22f, [&node](float t) { node.SetScale(Lerp(0.8f, 1.0f, Eased(Ease::OutBack, t))); });
  return node;
}

Node& FadeIn(Node& node, float seconds) {
  auto& group = node.Add<CanvasGroup>();
  // It never starts quite invisible, so that it takes touches from its first frame.
  Animate(node, seconds, [&group](float t) { group.alpha = Lerp(0.2f, 1.0f, t); });
  return node;
}

Node& SlideIn(Node& node, Vec2 from) {
  // `from` is an offset from the rest and not a position: {0, -60} starts 60 below and ends
  // exactly at rest.
  Animate(node, 0.18f, [&node, from, rest = node.anchoredPosition()](float t) {
    node.SetAnchoredPosition(rest + from * (1 - Eased(Ease::OutCubic, t)));
  });
  return node;
}

Node& Pulse(Node& node, float growth, float seconds) {
  // The quarter turn back makes the node start at its own size, as Wave(-0.25) is -1. Halfway
  // through it is largest, 1.06 for a growth of 0.06, and it never gets smaller than 1.
  Animate(node, seconds, [&node, growth](float t) {
    node.SetScale(1 + growth * (1 + Wave(t - 0.25f)) / 2);
  }).Loop();
  return node;
}

Node& Bob(Node& node, Vec2 reach, float seconds) {
  Animate(node, seconds, [&node, reach, rest = node.anchoredPosition()](float t) {
    node.SetAnchoredPosition(rest + reach * Wave(t));
  }).Loop();
  return node;
}

Node& Spin(Node& node, float secondsPerTurn) {
  // A negative angle turns clockwise. The jump from -360 to 0 at the end of a loop cannot be seen.
  Animate(node, secondsPerTurn, [&node](float t) { node.SetRotation(-360 * t); }).Loop();
  return node;
}

Node& Wiggle(Node& node) {
  // The shaking is over after 0.32 s; for the rest of the 2.2 s the node stands straight.
  const Curve angle{{0, 0}, {0.05f, 10}, {0.12f, -9}, {0.19f, 7}, {0.26f, -4}, {0.32f, 0}};
  Animate(node, 2.2f, [&node, angle](float t) { node.SetRotation(angle(t)); }).Loop();
  return node;
}

Animator& Punch(Node& node, const std::string& trigger, float growth) {
  constexpr float kSeconds = 0.3f;
  const Curve scale{{0, 1}, {0.06f, 1 + growth, Ease::OutQuad}, {kSeconds, 1, Ease::OutBack}};
  auto& animator = node.Add<Animator>();
  // Sets the plain size whenever no punch is playing. It is added directly because Animate would
  // divide by its length of 0.
  animator.AddDefaultClip("rest", 0, [&node](float) { node.SetScale(1); });
  animator.AddClip(trigger, kSeconds, [&node, scale](float t) { node.SetScale(scale(t)); });
  return animator;
}

Node& Rays(Node& parent, const Place& place, Color color) {
  Image& rays = Icon(parent, place, "rays");
  rays.color = color;
  return Spin(rays.node(), 14);
}

Particles& Sparkles(Node& parent, const Place& place, Color color) {
  return Group(parent, place)
      .Add<Particles>(ParticleStyle{.picture = "sparkle",
                                    .colors = {color, kWhite},
                                    .seconds = {0.35f, 0.6f},
                                    .size = {20, 42},
                                    .speed = {160, 420},
                                    .drag = 4});
}

Particles& Confetti(Node& parent, const Place& place) {
  // The pieces are thrown upwards in a fan of 55 degrees to either side of vertical, and gravity
  // then pulls them down.
  return Behind(Group(parent, place))
      .Add<Particles>(ParticleStyle{.picture = "confetti",
                                    .colors = {kYellow, kMint, kSky, kCoral, kWhite},
                                    .seconds = {1.2f, 2},
                                    .size = {20, 34},
                                    .speed = {500, 1200},
                                    .degrees = {35, 145},
                                    .spin = {-540, 540},
                                    .gravity = {0, -1100},
                                    .drag = 1.8f,
                                    .endScale = 0.8f,
                                    .burst = 60,
                                    .playsOnEnable = true});
}

}  // namespace gorvik::kit
