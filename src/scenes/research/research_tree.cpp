/*
 * Makes the pool templates of the research tree, and the icon that they share with the research
 * page. The tree consists of rows with fixed slots and of strips without height between them,
 * whose horizontal lines join the pipes of the slots. A strip gets a plain and a highlighted line
 * for each connection up front, all hidden, and keeps them in lists ordered by index. Showing a
 * particular tree then means switching parts on, not building them.
 */
#include "scenes/research/research_tree.h"

#include "data/pool_manager.h"
#include "engine/widgets/line_connector.h"
#include "research/labo_icon.h"
#include "research/labo_line.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr float kIconSize = 132;
constexpr float kSlotPitch = 130;
// The width is five slots of 130, or 650. SlotX centres on it, so the five has to match kSlotCount
// for the slots to stay centred.
constexpr Vec2 kRowSize{5 * kSlotPitch, 220};
// Makes up for the level bar, which hangs below the icon.
constexpr float kIconLift = 9;
constexpr float kPipeWidth = 16;
const Color kPipeColor = Color::Hex(0x7581bd);

// The slots are centred on zero: slot 0 lies at -(650 - 130) / 2 = -260, slot 2 at 0 and slot 4 at
// 260.
float SlotX(int slot) {
  return static_cast<float>(slot) * kSlotPitch - (kRowSize.x - kSlotPitch) / 2;
}

using Joints = std::array<Node*, Techtrees::Techtree::kSlotCount>;

// Follows the joints at the slots of its ends. The arrow tells which of the researches there waits for the
// other.
Node& BuildConnector(Node& strip, const Joints& joints, const std::array<int, 2>& ends, Color color,
                     std::vector<Node*>& arrows) {
  const float left = SlotX(ends[0]);
  const float right = SlotX(ends[1]);
  Node& line = kit::Hidden(
      kit::Group(strip, Place::Center((left + right) / 2, 0, right - left, LineConnector::kThickness)));
  auto& connector = line.Add<LineConnector>();
  connector.object1 = joints.at(ends[0]);
  connector.object2 = joints.at(ends[1]);
  // Round ends that reach to the middle of the pipes of the slots.
  const float overhang = (kPipeWidth - LineConnector::kThickness) / 2;
  // The overhang brings the line to the full pipe width of 16, and rounding by half of that turns
  // its ends into half circles.
  Image& pipe = kit::Rounded(line, Place::Fill(-kPipeWidth / 2, -overhang, -kPipeWidth / 2, -overhang), color,
                             kPipeWidth / 2);
  Image& arrow = kit::Icon(pipe.node(), Place::Sized(44, 44), "arrow_right");
  arrow.color = color;
  arrows.push_back(&arrow.node());
  return line;
}

void BuildStrip(Node& root) {
  root.SetPlace(Place::Sized(kRowSize.x, 0));
  auto& strip = root.Add<TechLiner>();
  // Where the pipe of each slot meets the strip.
  Joints joints{};
  for (int slot = 0; slot < Techtrees::Techtree::kSlotCount; ++slot) {
    joints.at(slot) = &root.AddChild(Place::Center(SlotX(slot), 0, 0, 0));
  }
  // Both passes run over kEnds in the same order, so an index means the same connection in lines,
  // arrows, highlightLines and highlightArrows. The second pass puts the yellow lines after the
  // plain ones.
  for (const auto& ends : TechLiner::kEnds) {
    BIND_NEXT(strip, lines, BuildConnector(root, joints, ends, kPipeColor, strip.arrows));
  }
  for (const auto& ends : TechLiner::kEnds) {
    BIND_NEXT(strip, highlightLines, BuildConnector(root, joints, ends, kit::kYellow, strip.highlightArrows));
  }
}

void Animate(LaboIcon& icon) {
  Node& body = icon.node();
  Particles& sparks = kit::Sparkles(body, Place::Fill(20));
  Animator& animator = *(icon.myAnim = &body.Add<Animator>());
  animator.AddDefaultClip("rest", 0, [&body](float) { body.SetScale(1); });
  // The curves are locals and are captured by value, because the clips run after this function has
  // returned. The body and the sparks belong to the icon, so references to them will do.
  const Curve open{{0, 0.5f}, {0.5f, 1, Ease::OutElastic}};
  animator.AddClip("open", 0.5f, [&body, open](float t) { body.SetScale(open(t)); });
  // Grows from 1 to 1.35 by 0.12 seconds and is back at 1 by 0.5. The sparks go off at 0.1, just
  // before the peak.
  const Curve swell{{0, 1}, {0.12f, 1.35f, Ease::OutQuad}, {0.5f, 1, Ease::OutBounce}};
  animator.AddClip("fin", 0.5f, [&body, swell](float t) { body.SetScale(swell(t)); }).At(0.1f, [&sparks] {
    sparks.Play();
  });
}

Node& BuildHighlight(Node& pipe) {
  return kit::Hidden(kit::Solid(pipe, Place::Fill(), kit::kYellow).node());
}

LaboIcon& BuildTreeIcon(Node& parent) {
  // The level bar hangs 18 below the icon of 132, so both together are 150 high, and a shift by
  // half of 18, which is 9, centres them in the slot.
  Button& button = kit::BareButton(parent, Place::Center(0, kIconLift, kIconSize, kIconSize));
  LaboIcon& icon = BuildResearchIcon(button.node(), Place::Fill());
  BIND(icon, myBtn, button);
  BIND(icon, notice, kit::Dot(icon.node()));
  BIND(icon, timeNotice,
       kit::Wiggle(kit::Icon(icon.node(), Place::TopRight(-18, -18, 56, 56), "clock").node()));
  Animate(icon);
  return icon;
}

LaboSlot& BuildSlot(Node& row, int index) {
  Node& root = kit::Group(row, Place::Center(SlotX(index), 0, kSlotPitch, kRowSize.y));
  auto& slot = root.Add<LaboSlot>();
  BIND(slot, head, kit::Solid(root, Place::Top(0, 0, kPipeWidth, kRowSize.y / 2), kPipeColor));
  BIND(slot, tail, kit::Solid(root, Place::Bottom(0, 0, kPipeWidth, kRowSize.y / 2), kPipeColor));
  BIND(slot, headHighlight, BuildHighlight(*slot.head));
  BIND(slot, tailHighlight, BuildHighlight(*slot.tail));
  BIND(slot, myIcon, BuildTreeIcon(root));
  return slot;
}

void BuildRow(Node& root) {
  root.SetPlace(Place::Sized(kRowSize.x, kRowSize.y));
  auto& row = root.Add<LaboLine>();
  for (int index = 0; index < Techtrees::Techtree::kSlotCount; ++index) {
    BIND_NEXT(row, mySlots, BuildSlot(root, index));
  }
}

// A circle binds boxLine but not max, and a hexagon binds max but not boxLine, so code that uses a
// frame has to look at its type first.
void BuildCircle(Node& root, Icon& frame) {
  constexpr float kRound = kit::kPill;
  BIND(frame, select,
       kit::Hidden(kit::Pulse(kit::Rounded(root, Place::Fill(-12), kit::kWhite, kRound).node(), 0.04f)));
  BIND(frame, boxLine, kit::Rounded(root, Place::Fill(-6), kit::kWhite, kRound));
  BIND(frame, defaultBox, kit::Plate(root, Place::Fill(), kit::Finish::Raised, Tone::White, kRound));
  frame.colors = {kit::ShadesOf(Tone::Blue).top, kit::ShadesOf(Tone::Gold).top};
  frame.lineUnalbeColor = Color::Hex(0x6f7594);
}

void BuildHexagon(Node& root, Icon& frame) {
  const auto hexagon = [&root](const Place& place, Color tint) -> Image& {
    Image& picture = kit::Icon(root, place, "research_hexagon");
    picture.color = tint;
    return picture;
  };
  BIND(frame, select, kit::Hidden(kit::Pulse(hexagon(Place::Fill(-12), kit::kWhite).node(), 0.04f)));
  BIND(frame, defaultBox, hexagon(Place::Fill(), kit::ShadesOf(Tone::Orange).top));
  BIND(frame, max, kit::Hidden(hexagon(Place::Fill(), kit::ShadesOf(Tone::Gold).top).node()));
}

Icon& BuildIconFrame(Node& parent, Icon::Type type) {
  Node& root = kit::Group(parent);
  auto& frame = root.Add<Icon>();
  frame.type = type;
  if (type == Icon::Type::circle) {
    BuildCircle(root, frame);
  } else {
    BuildHexagon(root, frame);
  }
  BIND(frame, locked, kit::Icon(root, Place::TopLeft(-16, -18, 48, 48), "lock"));
  return frame;
}

}  // namespace

// The frames go into box with the circle at 0 and the hexagon at 1. The button, the notices and
// the animator are set by BuildTreeIcon, so an icon built straight from here, like the one on the
// selection panel, goes without them.
LaboIcon& BuildResearchIcon(Node& parent, const Place& place) {
  Node& root = kit::Group(parent, place);
  auto& icon = root.Add<LaboIcon>();
  // Metal pays for the circles, and chews for the hexagons.
  for (const Icon::Type type : {Icon::Type::circle, Icon::Type::hexagon}) {
    BIND_NEXT(icon, box, BuildIconFrame(root, type));
  }
  BIND(icon, icon, kit::Icon(root, Place::Fill(9, 5, 9, 15)));
  const kit::GaugeView level = kit::Gauge(root, Place::BottomBar(-18, 36, 8), Tone::Green);
  BIND(icon, fill, level.fill);
  BIND(icon, mycount, level.label);
  return icon;
}

void RegisterTreePieces() {
  PoolManager::inst->Register(LaboLine::kPoolKey, BuildRow);
  PoolManager::inst->Register(TechLiner::kPoolKey, BuildStrip);
}

}  // namespace gorvik
