#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "core/trash_can_changer.h"
#include "dev/tutorial_player.h"
#include "engine/camera.h"
#include "engine/drawing/bitmap.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "play/field_test.h"
#include "progression/theme_manager.h"

namespace gorvik {
namespace {

constexpr const char* kBin = "TrashCan.canImage";

bool IsInWorld(const Node& node) {
  for (const Node* up = &node; up; up = up->parent()) {
    if (up == &Engine::current().world()) return true;
  }
  return false;
}

bool Crosses(const Rect& a, const Rect& b) {
  return !a.Intersection(b).IsEmpty();
}

class OpenPageFieldTest : public FieldTest, public testing::WithParamInterface<Vec2> {
 protected:
  // The bin's picture and every item that lies in it, in canvas units.
  std::vector<Rect> BinAndLoad() const {
    std::vector<Rect> parts{Find(kBin).area};
    const Affine toCanvas = Camera::main().WorldToCanvas();
    for (const TrashObject* item : Can().trashs)
      parts.push_back(toCanvas.Bounds(item->mySprite->node().WorldRect()));
    return parts;
  }

  void ExpectFieldClear(const std::string& page) {
    SCOPED_TRACE(page);
    const Rect screen{{}, engine().canvasSize()};
    const float topBar = Find("topInfoTab").area.min.y;
    for (const Rect& part : BinAndLoad()) {
      EXPECT_TRUE(part.min.x >= screen.min.x && part.max.x <= screen.max.x && part.max.y <= topBar)
          << part.min.x << "," << part.min.y << " " << part.max.x << "," << part.max.y;
      for (const Widget& widget : Screen()) {
        const bool isControl = widget.kind() != Widget::Kind::Object || widget.AnswersTo("bottomMenuPages");
        if (isControl && !IsInWorld(*widget.node))
          EXPECT_FALSE(Crosses(part, widget.area)) << widget.names.front();
      }
    }
  }
};

TEST_P(OpenPageFieldTest, TheBinAndItsLoadStayInViewAndClearOfEveryControl) {
  windowSize = GetParam();
  BootToMainScreen([](Player& record) {
    UseBin(record, 2003);
    record.unlocked_Artifact = {0};
  });
  Load(6);
  for (int page : {kTrash, kBins, kGuardians, kVehicles, kSkills}) {
    Open(page);
    Wait(1);
    ExpectFieldClear(Page(page, ""));
    PressKey(Key::Back);
    Wait(1);
  }
  Open(kFeet);
  Wait(1);
  ExpectFieldClear("the press feet");
  Tap("artifactBtn[1]");
  Wait(1);
  ExpectFieldClear("the artifacts");
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenPageFieldTest,
                         testing::Values(Vec2{540, 960}, Vec2{720, 1280}, Vec2{1080, 1920}, Vec2{1280, 800}));

// Phones, and desktop windows maximised or stood on end.
constexpr Vec2 kNarrow{540, 960};
constexpr Vec2 kPhone{1080, 1920};
constexpr Vec2 kLaptop{1600, 900};
constexpr Vec2 kDesktop{1920, 1080};
constexpr Vec2 kTall{600, 1800};

// The guardian stands at the bin's left foot, whatever the bin's place on the screen.
void ExpectAtTheBinsFoot(const Rect& guardian, const Rect& bin) {
  constexpr float kStep = 60;
  EXPECT_LT(std::abs(guardian.min.y - bin.min.y), kStep) << guardian.min.y << " " << bin.min.y;
  EXPECT_LT(std::abs(guardian.Center().x - bin.min.x), kStep) << guardian.Center().x << " " << bin.min.x;
}

class WindowShapeTest : public FieldTest, public testing::WithParamInterface<Vec2> {
 protected:
  struct Shown {
    std::string picture;
    Rect area;
  };

  // The pictures of the background that show on the screen, in canvas units.
  std::vector<Shown> Background() const {
    const Rect screen{{}, engine().canvasSize()};
    std::vector<Shown> shown;
    for (const DrawnGraphic& drawn : engine().Frame()) {
      const auto* image = dynamic_cast<const Image*>(drawn.graphic);
      if (image == nullptr || image->picture() == nullptr ||
          !IsWithin(image->node(), *Hub().backgroundParent))
        continue;
      const Rect area = drawn.toCanvas.Bounds(image->node().rect());
      if (!area.Intersection(screen).IsEmpty()) shown.push_back({image->picture()->key(), area});
    }
    return shown;
  }
};

TEST_P(WindowShapeTest, EveryWorldShowsItsPictureOnceInARoomThatFillsTheWindow) {
  windowSize = GetParam();
  BootToMainScreen();
  for (const Themes::Theme& theme : Data().theme.listthemeRow) {
    SCOPED_TRACE(theme.theme_id);
    // The last bin of a world sees the most of it.
    Hub().themeManager->ThemeChanger(theme.theme_id, theme.using_bin.back(), true);
    Wait(0.05);
    const std::vector<Shown> shown = Background();
    EXPECT_EQ(std::ranges::count(shown, theme.img_name, &Shown::picture), 1);
    for (const Shown& piece : shown)
      EXPECT_THAT(piece.picture,
                  testing::AnyOf(theme.img_name, theme.img_name + "_room", theme.img_name + "_floor"));
    const Rect bin = Find(kBin).area;
    for (const Vec2 edge : {Vec2{0, bin.Center().y}, Vec2{engine().canvasSize().x, bin.Center().y}}) {
      EXPECT_TRUE(std::ranges::any_of(shown, [&](const Shown& piece) { return piece.area.Contains(edge); }))
          << edge.x;
    }
  }
  EXPECT_THAT(engine().pictures().missing(), testing::IsEmpty());
}

// Below the picture, and below the room beside it, the floor goes on to the bottom of the window, where the
// tutorial's smaller world shows it.
TEST_P(WindowShapeTest, TheFloorGoesOnBelowThePicture) {
  windowSize = GetParam();
  BootToMainScreen();
  const Themes::Theme& theme = Data().theme.listthemeRow.front();
  // The last bin of a world sees the most of it.
  Hub().themeManager->ThemeChanger(theme.theme_id, theme.using_bin.back(), true);
  Hub().onTutorial = true;
  Wait(1);
  std::vector<Rect> floors;
  Rect middle;
  for (const Shown& piece : Background()) {
    if (piece.picture == theme.img_name) middle = piece.area;
    if (piece.picture == theme.img_name + "_floor") floors.push_back(piece.area);
  }
  ASSERT_FALSE(middle.IsEmpty());
  for (float x :
       {middle.Center().x - middle.Size().x, middle.Center().x, middle.Center().x + middle.Size().x}) {
    for (float y = middle.min.y - 10; y > 0; y -= 20) {
      EXPECT_TRUE(std::ranges::any_of(floors,
                                      [&](const Rect& floor) {
                                        return floor.Contains({x, y});
                                      }))
          << x << "," << y;
    }
  }
}

TEST_P(WindowShapeTest, TheGuardianStandsAtTheBinsFoot) {
  windowSize = GetParam();
  BootToMainScreen();
  Wait(1);
  ExpectAtTheBinsFoot(Find("guardianParent").area, Find(kBin).area);
}

// With every page closed the bin stands just over the buttons that sell and press its load, however tall the
// window, and trash still appears out of sight above it.
TEST_P(WindowShapeTest, TheBinStandsOverItsButtonsAndTrashAppearsOutOfSight) {
  constexpr float kOverTheButtons = 150;
  windowSize = GetParam();
  BootToMainScreen();
  Wait(1);
  const float gap = Find(kBin).area.min.y - Find("sellingBtn").area.max.y;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, kOverTheButtons);
  const Vec2 spawn = Camera::main().WorldToCanvas().Apply(Drop().spawnPoint->position());
  EXPECT_GT(spawn.y, Find("topInfoTab").area.min.y) << spawn.y;
}

TEST_P(WindowShapeTest, TheTitleKeepsItsLogoOverTheBinAndItsGuardianAtItsFoot) {
  constexpr float kOverTheRim = 60;
  windowSize = GetParam();
  Start();
  WaitUntilVisible("DatabaseManager.mainPage");
  Wait(2);
  const Node* logo = nullptr;
  for (const DrawnGraphic& drawn : engine().Frame()) {
    const auto* image = dynamic_cast<const Image*>(drawn.graphic);
    if (image != nullptr && image->picture() != nullptr && image->picture()->key().starts_with("title_logo"))
      logo = &image->node();
  }
  ASSERT_NE(logo, nullptr);
  const Rect bin = Find(kBin).area;
  EXPECT_LT(std::abs(logo->WorldRect().min.y - bin.max.y), kOverTheRim)
      << logo->WorldRect().min.y << " " << bin.max.y;
  ExpectAtTheBinsFoot(Find("DatabaseManager.guardian").area, bin);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowShapeTest,
                         testing::Values(kNarrow, kPhone, kLaptop, kDesktop, kTall));

// The lightness of a picture blurred over a fifth of its width, going round from its right edge to its left
// across as its copies do, so that whatever repeats sooner, a fence, a wallpaper, a road's dashes or stars,
// blurs away and only what is larger stays.
std::vector<std::vector<float>> BroadLightness(const Bitmap& bitmap) {
  const float reach = static_cast<float>(bitmap.width) / 5 / 3;
  const int span = static_cast<int>(3 * reach);
  std::vector<float> weights;
  for (int d = -span; d <= span; ++d)
    weights.push_back(std::exp(-static_cast<float>(d * d) / (2 * reach * reach)));
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  std::vector<std::vector<float>> across(bitmap.height, std::vector<float>(bitmap.width));
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      for (int d = -span; d <= span; ++d) {
        const std::uint32_t pixel = bitmap.Row(y)[(x + d + bitmap.width) % bitmap.width];
        const float lightness = 0.3f * static_cast<float>(pixel & 0xff) +
                                0.59f * static_cast<float>((pixel >> 8) & 0xff) +
                                0.11f * static_cast<float>((pixel >> 16) & 0xff);
        across[y][x] += weights[d + span] * lightness / 255 / total;
      }
    }
  }
  std::vector<std::vector<float>> blurred(bitmap.height, std::vector<float>(bitmap.width));
  for (int y = 0; y < bitmap.height; ++y) {
    float weight = 0;
    for (int d = -span; d <= span; ++d) {
      if (y + d < 0 || y + d >= bitmap.height) continue;
      weight += weights[d + span];
      for (int x = 0; x < bitmap.width; ++x) blurred[y][x] += weights[d + span] * across[y + d][x];
    }
    for (float& value : blurred[y]) value /= weight;
  }
  return blurred;
}

// The room that goes on beside a world's picture repeats at every picture's width, so nothing in it may
// stand out as a thing of its own: skylines, hills and mountains keep to the picture.
TEST_F(FieldTest, TheRoomBesideEveryWorldRepeatsNothingOfItsOwn) {
  constexpr int kWidth = 250;
  constexpr float kEven = 0.019f;
  BootToMainScreen();
  for (const Themes::Theme& theme : Data().theme.listthemeRow) {
    const Picture* room = engine().pictures().Find(theme.img_name + "_room");
    ASSERT_NE(room, nullptr) << theme.img_name;
    const Vec2 size = room->size();
    const auto rows = BroadLightness(room->Rasterise(kWidth, static_cast<int>(kWidth * size.y / size.x)));
    for (int y = 0; y < std::ssize(rows); ++y) {
      const auto [lowest, highest] = std::ranges::minmax(rows[y]);
      EXPECT_LT(highest - lowest, kEven) << theme.img_name << " at " << y * size.x / kWidth;
    }
  }
}

using Colour = std::array<float, 3>;

// The rows around a row, which a thin outline crossing it counts for little among.
constexpr int kAround = 3;

Colour ColourAt(const Bitmap& bitmap, int x, int y) {
  Colour colour;
  for (int channel = 0; channel < 3; ++channel)
    colour[channel] = static_cast<float>((bitmap.Row(y)[x] >> (8 * channel)) & 0xff);
  return colour;
}

float Difference(const Colour& a, const Colour& b) {
  float most = 0;
  for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(a[channel] - b[channel]));
  return most;
}

// A column of a picture about a row: its colour there, averaged over the rows around it, and how far those
// rows stray from the first of them.
struct Around {
  Colour colour{};
  float spread = 0;
};

Around AroundRow(const Bitmap& bitmap, int x, int y) {
  const int first = std::max(0, y - kAround);
  const int last = std::min(bitmap.height - 1, y + kAround);
  Around around;
  for (int row = first; row <= last; ++row) {
    const Colour colour = ColourAt(bitmap, x, row);
    around.spread = std::max(around.spread, Difference(colour, ColourAt(bitmap, x, first)));
    for (int channel = 0; channel < 3; ++channel)
      around.colour[channel] += colour[channel] / static_cast<float>(last - first + 1);
  }
  return around;
}

// A world's picture and its room, drawn at one size.
struct WorldDrawn {
  std::string name;
  Bitmap picture;
  Bitmap room;
  // Picture units to a pixel.
  float scale = 1;
};

constexpr int kDrawnWidth = 250;
// A column that strays this much over a few rows has a prop's outline or a star in it.
constexpr float kUneven = 24;
// The least step of colour that shows as a seam.
constexpr float kSeam = 5;

std::vector<WorldDrawn> DrawEveryWorld(Pictures& pictures) {
  std::vector<WorldDrawn> worlds;
  for (const Themes::Theme& theme : Data().theme.listthemeRow) {
    const Picture* picture = pictures.Find(theme.img_name);
    const Picture* room = pictures.Find(theme.img_name + "_room");
    EXPECT_NE(picture, nullptr) << theme.img_name;
    EXPECT_NE(room, nullptr) << theme.img_name;
    if (picture == nullptr || room == nullptr) continue;
    const int height = static_cast<int>(kDrawnWidth * picture->size().y / picture->size().x);
    worlds.push_back({theme.img_name, picture->Rasterise(kDrawnWidth, height),
                      room->Rasterise(kDrawnWidth, height), picture->size().x / kDrawnWidth});
  }
  return worlds;
}

// A world's sky, walls and floor go on round from the picture's right edge to its left, and the room beside
// the picture goes on with them. So wherever the picture's two edges meet as its copies would, with nothing
// of the picture's own standing at either, the room shows at its edges the very colours of the picture's.
TEST_F(FieldTest, TheRoomBesideEveryWorldMeetsItsPictureWithoutASeam) {
  constexpr int kWidth = kDrawnWidth;
  // A step of this much between the picture's edges is something of its own standing at one of them.
  constexpr float kOwnThing = 6;
  constexpr int kCutRows = 6;
  BootToMainScreen();
  for (const auto& [name, inside, beside, scale] : DrawEveryWorld(engine().pictures())) {
    const int height = inside.height;
    int plain = 0;
    std::array<int, 2> cut{};
    for (int y = 0; y < height; ++y) {
      bool edgesMeet = true;
      for (int row = std::max(0, y - kAround); row <= std::min(height - 1, y + kAround); ++row)
        edgesMeet &= Difference(ColourAt(inside, 0, row), ColourAt(inside, kWidth - 1, row)) <= kOwnThing;
      for (const int x : {0, kWidth - 1}) {
        const Around edge = AroundRow(inside, x, y);
        if (edge.spread > kUneven) continue;
        const bool seam = Difference(edge.colour, AroundRow(beside, x, y).colour) >= kSeam;
        if (!edgesMeet) {
          cut[x == 0 ? 0 : 1] += seam ? 1 : 0;
          continue;
        }
        ++plain;
        EXPECT_FALSE(seam) << name << " at " << x * scale << "," << y * scale;
      }
    }
    // Most of every world's edges are sky, wall or floor.
    EXPECT_GT(plain, height) << name;
    // And no prop of the picture is cut off by them, as a cloud or a tree would be: no more than the windows
    // of a far skyline.
    EXPECT_LE(cut[0], kCutRows) << name << " at its left edge";
    EXPECT_LE(cut[1], kCutRows) << name << " at its right edge";
  }
}

// In a tall window the room is reflected above the picture, so its top row meets the picture's: there, too,
// the sky goes on with the very colours of the picture's top, save where a prop of the picture reaches it.
TEST_F(FieldTest, TheSkyOverEveryWorldMeetsItsPictureWithoutASeam) {
  constexpr int kWidth = kDrawnWidth;
  BootToMainScreen();
  for (const auto& [name, inside, above, scale] : DrawEveryWorld(engine().pictures())) {
    int plain = 0;
    for (int x = kAround; x < kWidth - kAround; ++x) {
      Colour edge{};
      Colour sky{};
      float spread = 0;
      for (int column = x - kAround; column <= x + kAround; ++column) {
        spread = std::max(spread, Difference(ColourAt(inside, column, 1), ColourAt(inside, x - kAround, 1)));
        for (int channel = 0; channel < 3; ++channel) {
          edge[channel] += ColourAt(inside, column, 1)[channel] / (2 * kAround + 1);
          sky[channel] += ColourAt(above, column, 1)[channel] / (2 * kAround + 1);
        }
      }
      if (spread > kUneven) continue;
      ++plain;
      EXPECT_LT(Difference(edge, sky), kSeam) << name << " at " << x * scale;
    }
    EXPECT_GT(plain, kWidth / 2) << name;
  }
}

class WideWindowTest : public FieldTest, public testing::WithParamInterface<Vec2> {};

// In a wide window the bin steps beside an open page, and there it keeps next to the buttons that press and
// sell its load, which ride on the page.
TEST_P(WideWindowTest, BesideAnOpenPageTheBinKeepsNextToItsButtons) {
  constexpr float kBeside = 40;
  windowSize = GetParam();
  BootToMainScreen();
  Open(kTrash);
  Wait(1);
  const float gap = Find(kBin).area.min.x - Find("skillBtn").area.max.x;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, kBeside);
}

INSTANTIATE_TEST_SUITE_P(Screens, WideWindowTest, testing::Values(kLaptop, kDesktop, Vec2{1280, 800}));

// On a narrow screen the skill bar's buttons gather beside an open page, and make way for each other on the
// way there and back.
TEST_F(PlayTest, TheSkillBarsButtonsNeverCrossAsTheyGoAsideAndBack) {
  BootToMainScreen();
  const auto expectApart = [this](const std::string& when) {
    for (int frame = 0; frame < 30; ++frame) {
      const Rect sell = Find("sellingBtn").area;
      for (const char* other : {"skillBtn", "FeverManager.animBtn"}) {
        const Vec2 both = sell.Intersection(Find(other).area).Size();
        EXPECT_FALSE(both.x > 2 && both.y > 2) << when << ", frame " << frame << ": " << other;
      }
      Wait(kFrameTime);
    }
  };
  Tap("bottomMenuButtons[1].myBtn");
  expectApart("opening");
  Tap("bottomMenuButtons[1].enableSign");
  expectApart("closing");
}

TEST_F(PlayTest, TheTutorialKeepsTheFieldAtOneScaleFromLineToLine) {
  TutorialPlayer player{*this};
  std::vector<float> widths;
  player.beforeMove = [&] {
    if (IsVisible("dialogPopup.popup") && !Hub().trashCanChanger->onNow)
      widths.push_back(Find(kBin).area.Size().x);
  };
  Start();
  player.EnterGame();
  player.Finish();
  ASSERT_FALSE(widths.empty());
  // The bin only hops a little under a blow or at a sale.
  for (float width : widths) EXPECT_NEAR(width, widths.front(), widths.front() * 0.03f);
}

}  // namespace
}  // namespace gorvik
