#include "dev/overlaps.h"

#include <algorithm>
#include <map>

#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/object_drop_controller.h"
#include "core/reward_effects.h"
#include "dev/widgets.h"
#include "engine/camera.h"
#include "engine/drawing/image.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "events/metal_collect/metal_collect_effext.h"

namespace gorvik {
namespace {

// Rectangles that cross by less than this, in canvas units, only touch: outlines and rounded corners.
constexpr float kSlack = 3;
// Lines of text that float up one above the other need at least this much room between them.
constexpr float kLineGap = 4;
// A picture of the interface that is no larger than this is a mark, such as a dot, a badge, a sign or a
// gauge. Plain fills, such as the pipes between icons, are not, nor is the trash of the play field.
constexpr Vec2 kMarkSize{64, 160};
// Fainter than this, a graphic is fading in or out.
constexpr float kFaint = 0.15f;
// At least this opaque, a picture hides what lies behind it.
constexpr float kOpaque = 0.5f;

enum class Kind { Text, Control, Mark, Spray, Flying };

// What moves across the screen for a moment: icons that fly to their counter and amounts that float up.
enum class Flight { None, Icon, Amount, Ignored };

struct Piece {
  Kind kind;
  const Node* node;
  Rect area;
  // Its place in the frame, from back to front, and the number of covers drawn before it.
  int order;
  int layer;
  // It belongs to the play field rather than to the interface.
  bool inField = false;
  // An amount that floats up.
  bool floats = false;
};

bool Holds(const Node& owner, const Node* node) {
  for (; node; node = node->parent()) {
    if (node == &owner) return true;
  }
  return false;
}

Flight FlightOf(const Node& node) {
  for (const Node* above = &node; above; above = above->parent()) {
    if (above->name == kFlyingIconName) return Flight::Icon;
    if (above->Find<MoneyEffect>() || above->Find<DiscountTimerEffect>()) return Flight::Amount;
    if (above->Find<MetalCollectEffext>()) return Flight::Ignored;
  }
  return Flight::None;
}

// Where the icons land: the counters, with their amounts beside them.
std::vector<const Node*> Landings() {
  std::vector<const Node*> landings;
  if (GameManager::instance == nullptr) return landings;
  for (const FlyToCounter* effect : Hub().rewardEffects) {
    for (const Node* icon : {effect->topCoinIcon, effect->newsGemIcon}) {
      if (icon && icon->parent()) landings.push_back(icon->parent());
    }
  }
  return landings;
}

// The nearest window above it that shows only what lies inside it, such as a list or the street.
const Node* WindowOf(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->masksChildren) return above;
  }
  return nullptr;
}

Rect Shifted(const Rect& rect, Vec2 by) {
  return {rect.min + by, rect.max + by};
}

bool FillsScreen(const Rect& area, const Engine& engine) {
  return area.min.x <= kSlack && area.min.y <= kSlack && area.max.x >= engine.canvasSize().x - kSlack &&
         area.max.y >= engine.canvasSize().y - kSlack;
}

Affine ToCanvas(const Engine& engine, const Node& node) {
  return Holds(engine.world(), &node) ? engine.camera().WorldToCanvas() * node.toWorld() : node.toWorld();
}

class Survey {
 public:
  explicit Survey(const Engine& engine) : engine_(engine), landings_(Landings()) {
    const std::vector<DrawnGraphic> frame = engine.Frame();
    for (int order = 0; order < std::ssize(frame); ++order) Add(frame[order], order);
  }

  std::vector<std::string> Overlaps() const {
    std::vector<const Piece*> seen;
    for (const Piece& piece : pieces_) {
      if (!piece.area.IsEmpty() && !IsHidden(piece)) seen.push_back(&piece);
    }
    std::vector<std::string> found;
    for (auto front = seen.begin(); front != seen.end(); ++front) {
      for (auto back = seen.begin(); back != front; ++back) {
        if ((*back)->layer != (*front)->layer) continue;
        std::string flaw;
        if (Clash(**back, **front) && !IsLanding(**back, **front) && Cross((*back)->area, (*front)->area) &&
            !StandsApart(**back, **front)) {
          flaw = "overlap: " + Describe(**front) + " and " + Describe(**back);
        } else if ((*back)->floats && (*front)->floats && Touch((*back)->area, (*front)->area)) {
          flaw = "touch: " + Describe(**front) + " and " + Describe(**back);
        }
        // A handful of icons crossing one text is one flaw.
        if (!flaw.empty() && std::ranges::find(found, flaw) == found.end()) found.push_back(std::move(flaw));
      }
    }
    found.insert(found.end(), cuts_.begin(), cuts_.end());
    return found;
  }

 private:
  void Add(const DrawnGraphic& drawn, int order) {
    const Graphic& graphic = *drawn.graphic;
    const Node& node = graphic.node();
    const Rect painted = drawn.toCanvas.Bounds(graphic.PaintedArea());
    const PointerTrigger* control = node.FindInParents<PointerTrigger>();
    if ((graphic.touchRule != TouchRule::Ignore || control) && FillsScreen(painted, engine_) &&
        (!control ||
         FillsScreen(ToCanvas(engine_, control->node()).Bounds(control->node().rect()), engine_))) {
      ++layer_;
      return;
    }
    const auto* image = dynamic_cast<const Image*>(&graphic);
    // A picture that is not loaded, or that has none, shows nothing.
    const Flight flight = FlightOf(node);
    if (graphic.color.a * drawn.alpha < kFaint || flight == Flight::Ignored ||
        (image && !image->picture() && !image->solid)) {
      return;
    }
    if (flight == Flight::Icon) {
      if (image) Keep(Kind::Flying, node, painted, drawn.clip, order);
      return;
    }
    if (flight == Flight::Amount) {
      if (const auto* label = dynamic_cast<const Text*>(&graphic); label && !label->ShownText().empty()) {
        Keep(Kind::Text, node, drawn.toCanvas.Bounds(Letters(*label)), drawn.clip, order, true);
      }
      return;
    }
    if (control) AddControl(control->node(), drawn, painted, order);
    const bool isPicture = image != nullptr;
    if (isPicture && graphic.color.a * drawn.alpha >= kOpaque) {
      surfaces_.push_back({Kind::Mark, &node, painted.Intersection(drawn.clip), order, layer_});
    }

    if (const auto* label = dynamic_cast<const Text*>(&graphic)) {
      if (label->ShownText().empty()) return;
      Keep(Kind::Text, node, drawn.toCanvas.Bounds(Letters(*label)), drawn.clip, order);
    } else if (dynamic_cast<const Particles*>(&graphic)) {
      // The play field's own dust and sparks fly over its bin as a blow lands.
      if (!Holds(engine_.world(), &node)) Keep(Kind::Spray, node, painted, drawn.clip, order);
    } else if (const Vec2 size = UnzoomedSize(node, drawn);
               isPicture && !image->solid && !Holds(engine_.world(), &node) &&
               std::min(size.x, size.y) <= kMarkSize.x && std::max(size.x, size.y) <= kMarkSize.y) {
      Keep(Kind::Mark, node, painted, drawn.clip, order);
      if (size != drawn.toCanvas.Bounds(node.rect()).Size() && IsCutAcross(painted, drawn.clip)) {
        cuts_.push_back("cut: mark " + NearestName(node) + " by the top or the bottom of its window");
      }
    }
  }

  // A zoomed view, such as the street, may pass its marks under its sides as it is dragged, but should
  // bring them down or up into view rather than cut them at its top or its bottom.
  static bool IsCutAcross(const Rect& painted, const Rect& clip) {
    const bool besideTheClip = painted.max.x <= clip.min.x + kSlack || painted.min.x >= clip.max.x - kSlack;
    return !besideTheClip && !painted.Intersection(clip).IsEmpty() &&
           (painted.max.y > clip.max.y + kSlack || painted.min.y < clip.min.y - kSlack);
  }

  // The ink without the outline's reach to the sides, and without the gap between lines.
  static Rect Letters(const Text& label) {
    const TextLayout& layout = label.Layout();
    return Shifted(layout.ink().Intersection(layout.bounds()), label.node().rect().Center());
  }

  // A mark in a window that zooms, as the street does, is as large as it is drawn before the zoom.
  static Vec2 UnzoomedSize(const Node& node, const DrawnGraphic& drawn) {
    const Vec2 size = drawn.toCanvas.Bounds(node.rect()).Size();
    const Node* window = WindowOf(node);
    if (!window) return size;
    Vec2 zoom{1, 1};
    for (const Node* above = node.parent(); above != window; above = above->parent()) {
      zoom = {zoom.x * above->scale().x, zoom.y * above->scale().y};
    }
    return {size.x / zoom.x, size.y / zoom.y};
  }

  // A control is the rectangle that answers a touch and whatever its pictures show beyond it. It counts from
  // the first of them that is drawn.
  void AddControl(const Node& control, const DrawnGraphic& drawn, const Rect& painted, int order) {
    const auto [found, isNew] = controls_.emplace(&control, pieces_.size());
    if (isNew) {
      const Rect own = ToCanvas(engine_, control).Bounds(control.rect());
      if (FillsScreen(own, engine_)) {
        found->second = kNone;
        return;
      }
      pieces_.push_back({Kind::Control, &control, own.Intersection(drawn.clip), order, layer_});
    }
    if (found->second == kNone || !dynamic_cast<const Image*>(drawn.graphic)) return;
    Rect& area = pieces_[found->second].area;
    const Rect seen = painted.Intersection(drawn.clip);
    if (seen.IsEmpty()) return;
    area = area.IsEmpty() ? seen
                          : Rect{{std::min(area.min.x, seen.min.x), std::min(area.min.y, seen.min.y)},
                                 {std::max(area.max.x, seen.max.x), std::max(area.max.y, seen.max.y)}};
  }

  void Keep(Kind kind, const Node& node, const Rect& area, const Rect& clip, int order, bool floats = false) {
    const Rect seen = area.Intersection(clip);
    if (seen.IsEmpty()) return;
    // The pictures of a mark, or of a flying icon, make one.
    if ((kind == Kind::Mark || kind == Kind::Flying) && std::ranges::any_of(pieces_, [&](const Piece& piece) {
          return piece.kind == kind && Holds(*piece.node, &node);
        })) {
      return;
    }
    pieces_.push_back({kind, &node, seen, order, layer_, Holds(engine_.world(), &node), floats});
  }

  // The front one stands on a picture that hides the other: a popup's panel, a banner, or a plate laid under
  // a hint. A control's own pictures do not count, or it could hide anything.
  bool StandsApart(const Piece& back, const Piece& front) const {
    const Rect both = back.area.Intersection(front.area);
    return std::ranges::any_of(surfaces_, [&](const Piece& surface) {
      return surface.order > back.order && surface.order <= front.order && surface.node->parent() &&
             Holds(*surface.node->parent(), front.node) && !Holds(*front.node, surface.node) &&
             Contains(surface.area, both);
    });
  }

  // A control drawn in front of it covers it whole, as a chosen tab covers the plain one. What a window
  // holds, a control from outside it hides only by fault: the window should end where the control begins.
  bool IsHidden(const Piece& piece) const {
    const Node* window = WindowOf(*piece.node);
    return std::ranges::any_of(pieces_, [&](const Piece& cover) {
      return cover.kind == Kind::Control && cover.layer == piece.layer && cover.order > piece.order &&
             !Holds(*cover.node, piece.node) && (!window || Holds(*window, cover.node)) &&
             Contains(cover.area, piece.area);
    });
  }

  // An icon lands on its counter, beside the counter's amount.
  bool IsLanding(const Piece& back, const Piece& front) const {
    return front.kind == Kind::Flying &&
           std::ranges::any_of(landings_, [&](const Node* counter) { return Holds(*counter, back.node); });
  }

  // A caption laid wholly over a control that is drawn before it.
  bool IsCaption(const Piece& text) const {
    return std::ranges::any_of(pieces_, [&](const Piece& control) {
      return control.kind == Kind::Control && control.layer == text.layer && control.order < text.order &&
             Contains(control.area, text.area);
    });
  }

  bool Clash(const Piece& back, const Piece& front) const {
    const auto is = [&](Kind a, Kind b) {
      return (back.kind == a && front.kind == b) || (back.kind == b && front.kind == a);
    };
    // What flies may pass over the controls and the pictures, and behind a text, but not over one, nor over
    // an amount that floats up. Two amounts that float up are each to be read, and so is a title that one
    // passes, though an amount may pass over a control and its caption.
    if (front.kind == Kind::Flying) return back.kind == Kind::Text;
    if (back.kind == Kind::Flying) return false;
    if (back.floats || front.floats) {
      const Piece& still = back.floats ? front : back;
      return (back.floats && front.floats) || (still.kind == Kind::Text && !IsCaption(still));
    }
    const auto holdsEither = [&] { return Holds(*back.node, front.node) || Holds(*front.node, back.node); };
    if (is(Kind::Text, Kind::Text) || is(Kind::Mark, Kind::Text)) return !holdsEither();
    if (is(Kind::Text, Kind::Control)) {
      const Piece& control = back.kind == Kind::Control ? back : front;
      const Piece& text = back.kind == Kind::Control ? front : back;
      // A caption may be laid over its button rather than in it.
      const bool isCaption = text.order > control.order && Contains(control.area, text.area);
      return !Holds(*control.node, text.node) && !isCaption;
    }
    if (is(Kind::Mark, Kind::Control)) {
      const Piece& control = back.kind == Kind::Control ? back : front;
      const Piece& mark = back.kind == Kind::Control ? front : back;
      // A badge sits on its button: it is drawn over it, with its middle on it.
      const bool isBadge = mark.order > control.order && control.area.Contains(mark.area.Center());
      return !Holds(*control.node, mark.node) && !isBadge;
    }
    // The interface's confetti flies over the play field as it likes.
    return back.kind == Kind::Text && !back.inField && front.kind == Kind::Spray;
  }

  static bool Contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
  }

  // Lines that float up one above the other, with no room between them.
  static bool Touch(const Rect& a, const Rect& b) {
    const float gap = std::max(a.min.y, b.min.y) - std::min(a.max.y, b.max.y);
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSlack && gap < kLineGap;
  }

  static bool Cross(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Size().x > kSlack && both.Size().y > kSlack;
  }

  static std::string Describe(const Piece& piece) {
    static const std::map<Kind, std::string> kKinds{{Kind::Text, "text"},
                                                    {Kind::Control, "control"},
                                                    {Kind::Mark, "mark"},
                                                    {Kind::Spray, "confetti"},
                                                    {Kind::Flying, "flying icon"}};
    std::string description = kKinds.at(piece.kind) + " " + NearestName(*piece.node);
    if (const auto* label = dynamic_cast<const Text*>(piece.node->graphic);
        label && piece.kind == Kind::Text) {
      description += " \"" + label->ShownText() + "\"";
    }
    return description;
  }

  const Engine& engine_;
  const std::vector<const Node*> landings_;
  std::vector<Piece> pieces_;
  // Pictures that hide what lies behind them.
  std::vector<Piece> surfaces_;
  // Where each control stands in `pieces_`.
  static constexpr std::size_t kNone = -1;
  std::map<const Node*, std::size_t> controls_;
  // The marks that a zoomed view cuts.
  std::vector<std::string> cuts_;
  int layer_ = 0;
};

}  // namespace

std::vector<std::string> FindOverlaps(const Engine& engine) {
  return Survey(engine).Overlaps();
}

}  // namespace gorvik
