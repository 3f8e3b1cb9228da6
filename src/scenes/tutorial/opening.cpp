/*
 * Builds the opening story as four pages in one hidden root, each with a tilted mount, a picture,
 * a caption and progress dots. kPanels ties a drawing function to its caption and tilt, and
 * BuildPage runs that function on a masked area, so a drawing may run over the edges. The pages
 * are bound to StartCutScene in the order of the table with just the first one active, and a
 * button added after them takes the taps.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "data/text.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/tutorial_pieces.h"
#include "tutorial/start_cut_scene.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr int kTidyUpText = 1110001;
constexpr int kIntoTheAtticText = 1110002;
constexpr int kAtticFullText = 1110003;
constexpr int kAlarmText = 1110004;
constexpr int kContinueText = 1110005;
constexpr int kCreakText = 1110006;
constexpr int kRingText = 1110007;

constexpr std::array kClutter{"1001", "1003", "1002", "1005", "1001", "1004", "1006", "1002", "1009"};

// The room is 1596 high and the picture 760, so `y` selects the part that shows. Half the
// difference, 418, is the farthest it can move either way before a gap opens.
void AddRoom(Node& picture, float y) {
  kit::Icon(picture, Place::Center(0, y, 760, 1596), "3001");
}

Node& AddBust(Node& picture, float x, const char* portrait) {
  return kit::Bob(kit::Icon(picture, Place::Bottom(x, -12, 400, 400), portrait).node(), {0, 5}, 1.4f);
}

// The tilt is on the holder and the pulse on the label inside it, so the two effects act on
// different nodes.
void AddNoise(Node& picture, Vec2 at, float degrees, int text) {
  Node& holder = picture.AddChild(Place::Center(at.x, at.y, 280, 90));
  holder.SetRotation(degrees);
  kit::Pulse(kit::Label(holder, Place::Fill(), Tr(text), kit::kHuge.Colored(kit::kYellow)).node(), 0.14f,
             0.5f);
}

void DrawMess(Node& picture) {
  constexpr int kRows = 6;
  AddRoom(picture, 250);
  size_t piece = 0;
  // The top row comes first so that the lower ones overlap it. Rows 5 down to 0 hold 3 to 8
  // pieces, 33 in all, so the nine pictures are used repeatedly.
  for (int row = kRows - 1; row >= 0; --row) {
    const int pieces = kRows + 2 - row;
    for (int column = 0; column < pieces; ++column, ++piece) {
      // Centres the row on x = 110: three pieces stand at 26, 110 and 194.
      const float x = 110 + 84 * (static_cast<float>(column) - static_cast<float>(pieces - 1) / 2);
      const Place place = Place::Bottom(x, 68 * static_cast<float>(row) - 20, 118, 118);
      kit::Icon(picture, place, kClutter[piece % kClutter.size()])
          .node()
          .SetRotation(static_cast<float>(piece * 47));
    }
  }
  AddBust(picture, -120, "chun_3");
}

void DrawThrowing(Node& picture) {
  constexpr float kSeconds = 1.5f;
  constexpr size_t kInTheAir = 5;
  AddRoom(picture, 30);
  kit::Icon(picture, Place::Top(0, 0, 640, 240), "opening_hatch");
  for (size_t piece = 0; piece < kInTheAir; ++piece) {
    // Uses the entries 1 to 5, so kInTheAir must stay below the size of kClutter.
    Node& item = kit::Icon(picture, Place::Sized(110, 110), kClutter[piece + 1]).node();
    // `head` spreads the pieces along the flight at 0, 0.2, 0.4, 0.6 and 0.8. When t reaches
    // kSeconds, fmod gives the same `way` as at t = 0, so the loop has no jump.
    const auto pose = [&item, head = static_cast<float>(piece) / kInTheAir](float t) {
      const float way = std::fmod(t / kSeconds + head, 1.0f);
      item.SetLocalPosition(
          {Lerp(20.0f, 120.0f, way) + 110 * std::sin(way * kPi), Lerp(-190.0f, 300.0f, way)});
      item.SetRotation(way * 360);
      // A piece grows to full size in the first eighth of its way and shrinks in the last fifth.
      // It has no size at the moment it leaps back to the start, which hides the leap.
      item.SetScale(std::min({1.0f, way * 8, (1 - way) * 5}));
    };
    item.Add<Animator>().AddDefaultClip("fly", kSeconds, pose).Loop();
  }
  AddBust(picture, -112, "chun_2");
}

void DrawAttic(Node& picture) {
  kit::Icon(picture, Place::Fill(), "opening_night");
  // With the pivot on the bottom edge the roof swells upwards while its foot stays in place.
  kit::Pulse(kit::Icon(picture, Place::Bottom(0, 290, 600, 380).WithPivot({0.5f, 0}), "opening_roof").node(),
             0.05f, 0.7f);
  AddNoise(picture, {-160, 290}, 12, kCreakText);
}

void DrawAlarm(Node& picture) {
  kit::Backdrop(picture, Place::Fill(), Color::Hex(0xff9838), Color::Hex(0xf2545b));
  // The farthest corner of the picture is 410 across and 480 up from the centre of the rays, about
  // 631 units, which their half width of 650 still covers.
  kit::Rays(picture, Place::Center(-90, -100, 1300, 1300), kit::kYellow);
  kit::Wiggle(kit::Icon(picture, Place::Center(170, 110, 240, 240), "opening_bell").node());
  AddBust(picture, -90, "duk_7").SetScale(1.15f);
  AddNoise(picture, {-110, 250}, 8, kRingText);
}

struct Panel {
  void (*draw)(Node& picture);
  int caption;
  float degrees;
};

// The order is that of the pages, and the size sets the number of pages and of dots.
constexpr std::array<Panel, 4> kPanels{{{DrawMess, kTidyUpText, 1.2f},
                                        {DrawThrowing, kIntoTheAtticText, -1.2f},
                                        {DrawAttic, kAtticFullText, 1},
                                        {DrawAlarm, kAlarmText, -1}}};

Node& BuildPage(Node& root, size_t index) {
  const Panel& panel = kPanels[index];
  Node& page = kit::SlideIn(kit::FadeIn(kit::Group(root, Place::Sized(720, 1280))), {160, 0});
  Node& mount = kit::Plate(page, Place::Center(0, 150, 690, 810), Finish::Raised, Tone::Gold, 26).node();
  // The mount alone is turned. At 1.2 degrees its upper and lower ends shift sideways by about 8
  // units, less than the 20 that it shows around the ink, so no side of the ink sticks out.
  mount.SetRotation(panel.degrees);
  kit::Rounded(page, Place::Center(0, 152, 650, 770), kit::kInk, 6);
  Node& picture = kit::Group(page, Place::Center(0, 152, 640, 760));
  picture.masksChildren = true;
  panel.draw(picture);

  Node& caption = kit::Plate(page, Place::Center(0, -362, 660, 176), Finish::Raised, Tone::Cream, 30).node();
  kit::Label(caption, Place::Fill(30, 14, 30, 20), Tr(panel.caption), kit::kBody.Sized(32));
  Node& dots = kit::Row(page, Place::Center(0, -484, 200, 24), 16).node();
  for (size_t dot = 0; dot < kPanels.size(); ++dot) {
    kit::Rounded(dots, Place::Sized(20, 20), dot == index ? kit::kYellow : kit::kWhite.WithAlpha(0.3f),
                 kit::kPill);
  }
  page.SetActive(index == 0);
  return page;
}

}  // namespace

void BuildOpening(OnPlayScene& scene) {
  Node& root = BIND(scene.hub, startCutScene, kit::Hidden(kit::Group(scene.tutorial)));
  auto& opening = root.Add<StartCutScene>();
  opening.myAlpha = &root.Add<CanvasGroup>();
  kit::Backdrop(root, Place::Fill(), Color::Hex(0x3b4699), Color::Hex(0x1b1f45));
  for (size_t index = 0; index < kPanels.size(); ++index) BIND_NEXT(opening, pages, BuildPage(root, index));
  kit::Pulse(kit::Label(root, Place::Center(0, -552, 600, 48), Tr(kContinueText), kit::kBold).node());
  BIND(opening, nextBtn, kit::Group(root).Add<Button>());
}

}  // namespace gorvik
