/*
 * Puts a jointed character together from square pictures and gives it seven animations written as
 * keyframe curves. Guardian fits the figure into its place, has the skeleton built, registers the
 * animations by name and starts the first idle. The tracks find their bones by the names given in
 * AddSkeleton, so a bone must be renamed in both. The curve helpers end on the value they start
 * from, which lets a looping animation repeat without a jump.
 */
#include "scenes/kit/guardian.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/rig.h"

namespace gorvik::kit {
namespace {

// The sizes and joints are in the units in which tools/art/guardian_figure.py draws the parts.
constexpr float kFigureSize = 300;

// Each part is a square picture centred on its joint.
Node& AddPart(Rig& rig, const std::string& bone, const std::string& parent, Vec2 joint, std::string part,
              float size) {
  Node& node = rig.AddBone(bone, parent, joint);
  rig.AddSlot(bone, std::move(part), Rect::Around({}, {size, size}));
  return node;
}

// Each bone is added after its parent, and its joint is an offset from the parent's. The head, for
// example, rests at -150 + 30 + 38 + 40 + 60 = 18 in the figure.
void AddSkeleton(Rig& rig) {
  // The root lies on the lower edge of the figure, so scaling it squashes the character towards
  // its feet and not towards its middle.
  rig.AddBone("root", "", {0, -kFigureSize / 2});
  AddPart(rig, "tail", "root", {42, 46}, "tail", 200);
  AddPart(rig, "leftLeg", "root", {-26, 33}, "leg", 90);
  AddPart(rig, "rightLeg", "root", {26, 33}, "leg", 90);
  // The hips have no picture. They carry the body, neck, head and arms but not the legs and tail,
  // so breathing can stretch the upper part while the feet stand still.
  rig.AddBone("hips", "root", {0, 30});
  AddPart(rig, "body", "hips", {0, 38}, "body", 260);
  rig.AddBone("neck", "body", {0, 40});
  AddPart(rig, "head", "neck", {0, 60}, "head", 260);
  AddPart(rig, "eyes", "head", {0, -2}, "eyes", 130);
  // Closed from the start, so that the smile shows until a track opens the mouth.
  AddPart(rig, "mouth", "head", {0, -30}, "mouth", 60).SetScale(0);
  AddPart(rig, "leftArm", "body", {-44, 22}, "arm", 130);
  AddPart(rig, "rightArm", "body", {44, 22}, "arm", 130);
}

// From one value to the other and back, once or twice within `seconds`.
Curve Swing(float from, float to, float seconds) {
  // Swing(-3, 3, 3.2) is at -3 at 0 s, at 3 at 1.6 s and at -3 again at 3.2 s.
  return {{0, from}, {seconds / 2, to}, {seconds, from}};
}

Curve SwingTwice(float from, float to, float seconds) {
  return {{0, from}, {seconds / 4, to}, {seconds / 2, from}, {seconds * 3 / 4, to}, {seconds, from}};
}

Curve HopTwice(float height, float seconds) {
  // The eases slow the figure towards the top and speed it up towards the ground, like a thrown
  // body. Tops fall on the first and third quarter, the same moments at which SwingTwice reaches
  // `to`, so a stretch can be paired with a hop.
  return {{0, 0},
          {seconds / 4, height, Ease::OutQuad},
          {seconds / 2, 0, Ease::InQuad},
          {seconds * 3 / 4, height, Ease::OutQuad},
          {seconds, 0, Ease::InQuad}};
}

// Leaves the resting value, holds another and is back when a one-second animation ends.
Curve Hold(float rest, float held) {
  return {{0, rest}, {0.15f, held}, {0.8f, held}, {1, rest}};
}

Curve BlinkAt(float time) {
  // The eyes shut in 0.07 s and open in 0.11 s. The blink needs 0.18 s in all, so `time` must
  // leave that much before the animation ends.
  return {{time, 1}, {time + 0.07f, 0.1f}, {time + 0.18f, 1}};
}

// The open mouth lies over the smile that is drawn on the head; at size 0 the smile shows.
Rig::Track Mouth(const Curve& openness) {
  return {.bone = "mouth", .scaleX = openness, .scaleY = openness};
}

// Width and height change in opposite directions, 1.01 by 0.98 and then 0.99 by 1.02, so the body
// seems to keep its volume. There are two breaths to each sway of the head.
Rig::Animation Breathe() {
  constexpr float kSeconds = 3.2f;
  return {kSeconds,
          true,
          {{.bone = "hips",
            .scaleX = SwingTwice(1.01f, 0.99f, kSeconds),
            .scaleY = SwingTwice(0.98f, 1.02f, kSeconds)},
           {.bone = "neck", .angle = Swing(-3, 3, kSeconds)},
           {.bone = "leftArm", .angle = SwingTwice(-22, -34, kSeconds)},
           {.bone = "rightArm", .angle = SwingTwice(22, 34, kSeconds)},
           {.bone = "tail", .angle = SwingTwice(-10, 6, kSeconds)},
           {.bone = "eyes", .scaleY = BlinkAt(2.3f)},
           Mouth(0)}};
}

Rig::Animation LookAboutAndWave() {
  constexpr float kSeconds = 4.4f;
  // The eyes lead: they reach the side at 0.5 s and the head follows at 0.6 s. They are back in
  // the middle at 2.3 s, just before the arm starts to wave at 2.4 s.
  const Curve glance = {{0.2f, 0}, {0.5f, -6}, {1.1f, -6}, {1.4f, 6}, {2, 6}, {2.3f, 0}};
  const Curve wave = {{2.4f, 26}, {2.7f, 125}, {2.9f, 85}, {3.1f, 125}, {3.3f, 85}, {3.5f, 125}, {3.9f, 26}};
  return {kSeconds,
          true,
          {{.bone = "hips", .angle = Swing(2, -2, kSeconds), .scaleY = SwingTwice(0.98f, 1.02f, kSeconds)},
           {.bone = "neck",
            .angle = {{0, 0}, {0.6f, 7}, {1.1f, 7}, {1.6f, -7}, {2.1f, -7}, {2.8f, 8}, {kSeconds, 0}}},
           {.bone = "leftArm", .angle = SwingTwice(-22, -32, kSeconds)},
           {.bone = "rightArm", .angle = wave},
           {.bone = "tail", .angle = SwingTwice(8, -12, kSeconds)},
           {.bone = "eyes", .x = glance, .scaleY = BlinkAt(2.2f)},
           Mouth({{2.5f, 0}, {2.65f, 1}, {3.6f, 1}, {3.75f, 0}})}};
}

// Jumps, and lands flat as the press comes down.
Rig::Animation Stomp() {
  // The top of the jump is at 0.2 s and the landing at 0.32 s. The figure is flattest at 0.38 s,
  // 1.25 wide and 0.7 high, stays low until 0.55 s and then springs back. The height has no later
  // keys because the figure stays on the ground.
  return {
      1,
      false,
      {{.bone = "root",
        .y = {{0, 0}, {0.2f, 60, Ease::OutQuad}, {0.32f, 0, Ease::InQuad}},
        .scaleX =
            {{0, 1}, {0.15f, 0.9f}, {0.3f, 0.95f}, {0.38f, 1.25f}, {0.55f, 1.2f}, {1, 1, Ease::OutElastic}},
        .scaleY =
            {{0, 1}, {0.15f, 1.1f}, {0.3f, 1.05f}, {0.38f, 0.7f}, {0.55f, 0.76f}, {1, 1, Ease::OutElastic}}},
       {.bone = "leftArm", .angle = {{0, -26}, {0.2f, -130}, {0.36f, -10}, {0.6f, -60}, {1, -26}}},
       {.bone = "rightArm", .angle = {{0, 26}, {0.2f, 130}, {0.36f, 10}, {0.6f, 60}, {1, 26}}},
       {.bone = "tail", .angle = {{0, 0}, {0.2f, -30}, {0.4f, 15}, {1, 0}}},
       {.bone = "eyes", .scaleY = {{0.28f, 1}, {0.34f, 0.15f}, {0.6f, 0.15f}, {0.7f, 1}}},
       Mouth({{0, 0}, {0.1f, 1}, {0.3f, 1}, {0.36f, 0}})}};
}

// Two beats of the fever music.
Rig::Animation Dance() {
  // Each hop takes 0.4 s. The limbs take turns: the left arm starts raised and the right one
  // lowered, and they have changed places by the second beat, as have the legs.
  constexpr float kSeconds = 0.8f;
  return {kSeconds,
          true,
          {{.bone = "root",
            .x = Swing(-12, 12, kSeconds),
            .y = HopTwice(22, kSeconds),
            .angle = Swing(7, -7, kSeconds),
            .scaleY = SwingTwice(0.92f, 1.05f, kSeconds)},
           {.bone = "neck", .angle = Swing(8, -8, kSeconds)},
           {.bone = "leftArm", .angle = Swing(-130, -20, kSeconds)},
           {.bone = "rightArm", .angle = Swing(20, 130, kSeconds)},
           {.bone = "leftLeg", .angle = Swing(0, -35, kSeconds)},
           {.bone = "rightLeg", .angle = Swing(35, 0, kSeconds)},
           {.bone = "tail", .angle = SwingTwice(12, -22, kSeconds)},
           Mouth(SwingTwice(1, 1.2f, kSeconds))}};
}

Rig::Animation WaveGoodbye() {
  // Starts and ends with the arms at 26 degrees, as the other two one-second animations do. That
  // is within the 22 to 34 degrees of Breathe, so going back to idling moves the arms little.
  const Curve wave = {{0, 26}, {0.15f, 130}, {0.3f, 80}, {0.45f, 130}, {0.6f, 80}, {0.75f, 130}, {1, 26}};
  return {1,
          false,
          {{.bone = "root", .angle = Hold(0, 7), .scaleY = Hold(1, 1.05f)},
           {.bone = "neck", .angle = Hold(0, 9)},
           {.bone = "leftArm", .angle = Hold(-26, -50)},
           {.bone = "rightArm", .x = Hold(0, 8), .angle = wave},
           {.bone = "rightLeg", .angle = Hold(0, 30)},
           {.bone = "tail", .angle = SwingTwice(0, -25, 1)},
           Mouth(Hold(0, 1))}};
}

Rig::Animation HopAndClap() {
  // The arms swing inwards, to 55 and -55, at 0.4 and 0.8 s, exactly when the hops touch the
  // ground. The last 0.2 s only bring the arms and head back to rest.
  return {
      1,
      false,
      {{.bone = "root", .y = HopTwice(36, 0.8f), .scaleY = SwingTwice(1, 1.08f, 0.8f)},
       {.bone = "neck", .angle = {{0, 0}, {0.2f, 8}, {0.6f, -8}, {1, 0}}},
       {.bone = "leftArm", .angle = {{0, -26}, {0.2f, -90}, {0.4f, 55}, {0.6f, -90}, {0.8f, 55}, {1, -26}}},
       {.bone = "rightArm", .angle = {{0, 26}, {0.2f, 90}, {0.4f, -55}, {0.6f, 90}, {0.8f, -55}, {1, 26}}},
       {.bone = "tail", .angle = SwingTwice(0, -25, 0.8f)},
       Mouth(Hold(0, 1.1f))}};
}

Rig::Animation LeapForJoy() {
  // On the ground the figure is wide, low and squinting; at the top of each leap it is narrow,
  // tall and wide-eyed. The constant x moves each arm a little outwards for the whole animation.
  constexpr float kSeconds = 1.3f;
  return {kSeconds,
          true,
          {{.bone = "root",
            .y = HopTwice(64, kSeconds),
            .angle = {{0, 0}, {kSeconds / 4, 9}, {kSeconds * 3 / 4, -9}, {kSeconds, 0}},
            .scaleX = SwingTwice(1.1f, 0.95f, kSeconds),
            .scaleY = SwingTwice(0.86f, 1.07f, kSeconds)},
           {.bone = "leftArm", .x = -8, .angle = SwingTwice(-70, -130, kSeconds)},
           {.bone = "rightArm", .x = 8, .angle = SwingTwice(70, 130, kSeconds)},
           {.bone = "leftLeg", .angle = SwingTwice(0, -35, kSeconds)},
           {.bone = "rightLeg", .angle = SwingTwice(0, 35, kSeconds)},
           {.bone = "tail", .angle = SwingTwice(12, -25, kSeconds)},
           {.bone = "eyes", .scaleY = SwingTwice(0.3f, 1.1f, kSeconds)},
           Mouth(1.25f)}};
}

}  // namespace

Rig& Guardian(Node& parent, Place place) {
  Node& frame = parent.AddChild(place);
  Node& figure = frame.AddChild(Place::Sized(kFigureSize, kFigureSize));
  // The smaller side decides: a place of 240 by 150 gives a scale of 0.5. Scaling the figure as a
  // whole lets the skeleton and all curves keep their fixed units.
  figure.SetScale(std::min(frame.size().x, frame.size().y) / kFigureSize);

  auto& rig = figure.Add<Rig>("guardian");
  AddSkeleton(rig);
  rig.AddAnimation("idle1", Breathe());
  rig.AddAnimation("idle2", LookAboutAndWave());
  rig.AddAnimation("compress", Stomp());
  rig.AddAnimation("fever", Dance());
  rig.AddAnimation("sell1", WaveGoodbye());
  rig.AddAnimation("sell2", HopAndClap());
  rig.AddAnimation("victory", LeapForJoy());
  rig.SetSkin("default");
  rig.Play("idle1");
  return rig;
}

}  // namespace gorvik::kit
