#include "scenes/research/research_tree.h"

#include <map>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "research/labo_icon.h"
#include "research/tech_tree_manager.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr float kIconSize = 132;
constexpr float kSlotPitch = 130;
constexpr float kLinePitch = 196;
// From either end of the tree to the middle of its nearest line.
constexpr float kMargin = 104;

// Seen from the top centre of the tree.
Vec2 SlotCenter(int line, int slot) {
  return {static_cast<float>(slot - Techtrees::Techtree::kSlotCount / 2) * kSlotPitch,
          -kMargin - static_cast<float>(line) * kLinePitch};
}

Place At(Vec2 center, Vec2 size) {
  return Place::Top(center.x, -center.y - size.y / 2, size.x, size.y);
}

// Yields the highlight.
Node& BuildConnector(Node& layer, Vec2 from, Vec2 to) {
  Node& pipe = kit::Rounded(layer, At((from + to) / 2, {(to - from).Length(), 26}), kit::kInk, 12).node();
  pipe.SetRotation(AngleOf(to - from));
  kit::Rounded(pipe, Place::Fill(4), Color::Hex(0x7581bd), 8);
  Node& highlight = kit::Rounded(pipe, Place::Fill(4), kit::kYellow, 8).node();
  kit::Rounded(highlight, Place::Fill(6), kit::kWhite.WithAlpha(0.7f), 3);
  return kit::Hidden(highlight);
}

void Animate(LaboIcon& icon) {
  Node& body = icon.node();
  Particles& sparks = kit::Sparkles(body, Place::Fill(20));
  Animator& animator = *(icon.myAnim = &body.Add<Animator>());
  animator.AddDefaultClip("rest", 0, [&body](float) { body.SetScale(1); });
  const Curve open{{0, 0.5f}, {0.5f, 1, Ease::OutElastic}};
  animator.AddClip("open", 0.5f, [&body, open](float t) { body.SetScale(open(t)); });
  const Curve swell{{0, 1}, {0.12f, 1.35f, Ease::OutQuad}, {0.5f, 1, Ease::OutBounce}};
  animator.AddClip("fin", 0.5f, [&body, swell](float t) { body.SetScale(swell(t)); }).At(0.1f, [&sparks] {
    sparks.Play();
  });
}

void BuildSlot(TechTreeManager& lab, Node& layer, int researchId, Vec2 center) {
  Button& button = kit::BareButton(layer, At(center, {kIconSize, kIconSize}));
  Node& select = kit::Pulse(kit::Rounded(button.node(), Place::Fill(-9), kit::kWhite, 38).node(), 0.04f);
  LaboIcon& icon = BIND_NEXT(lab, icons, BuildResearchIcon(button.node(), Place::Fill()));
  icon.id = researchId;
  BIND(icon, myBtn, button);
  BIND(icon, select, select);
  BIND(icon, notice, kit::Dot(icon.node()));
  BIND(icon, timeNotice,
       kit::Wiggle(kit::Icon(icon.node(), Place::TopRight(-18, -18, 56, 56), "clock").node()));
  Animate(icon);
}

}  // namespace

LaboIcon& BuildResearchIcon(Node& parent, const Place& place) {
  Node& root = kit::Group(parent, place);
  auto& icon = root.Add<LaboIcon>();
  for (const Tone tone : {Tone::Blue, Tone::Orange, Tone::Gold, Tone::Gray}) {
    BIND_NEXT(icon, box, kit::Plate(root, Place::Fill(), kit::Finish::Raised, tone, 30));
  }
  BIND(icon, icon, kit::Icon(root, Place::Fill(9, 5, 9, 15)));
  const kit::GaugeView level = kit::Gauge(root, Place::BottomBar(-18, 36, 8), Tone::Green);
  BIND(icon, fill, level.fill);
  BIND(icon, mycount, level.label);
  BIND(icon, locked, kit::Icon(root, Place::TopLeft(-12, -14, 48, 48), "lock"));
  return icon;
}

void BuildResearchTree(TechTreeManager& lab) {
  const auto& lines = Data().techtree.listtechtreeRow;
  lab.scroll->SetContentHeight(2 * kMargin + kLinePitch * static_cast<float>(Count(lines) - 1));
  Node& connectors = kit::Group(lab.scroll->content());
  Node& slots = kit::Group(lab.scroll->content());
  std::map<int, Vec2> centers;
  for (int line = 0; line < Count(lines); ++line) {
    for (int slot = 0; slot < Techtrees::Techtree::kSlotCount; ++slot) {
      const int id = lines[line].ReturnResearchToJoint(slot);
      if (id <= 0) continue;
      const Vec2 center = centers[id] = SlotCenter(line, slot);
      BuildSlot(lab, slots, id, center);
      for (const int above : research::Predecessors(id)) {
        lab.middleLines.push_back({id, &BuildConnector(connectors, centers[above], center)});
      }
    }
  }
}

}  // namespace gorvik
