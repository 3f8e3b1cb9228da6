/*
 * Renders small scenes and checks both the pixels and the work spent on them. Show and Label put
 * pictures and texts on the canvas; DrawFrames then prepares frames as a running game would, where
 * slow work may be left for later, while Capture gives the finished image. The counters in stats()
 * reveal what pixels cannot: draw calls, triangles, texture memory and how often something was
 * rasterised. They are read after the frame they describe.
 */
#include "engine/rendering/renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xff0000ff;

// One pixel is two canvas units.
class RendererTest : public testing::Test {
 protected:
  RendererTest() { engine.SetWindowSize({360, 640}); }

  // The body doubles as the picture's name, so different drawings do not get in each other's way.
  Image& Show(Node& parent, const Place& place, const std::string& body, const Borders& borders = {}) const {
    Image& image = parent.AddChild(place).Add<Image>();
    image.SetPicture(&engine.pictures().Define(
        body, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>" + body + "</svg>", borders));
    return image;
  }

  Text& Label(const Place& place, const std::string& text, float size = 40) const {
    Text& label = engine.canvas().AddChild(place).Add<Text>();
    label.SetStyle({.size = size});
    label.SetText(text);
    return label;
  }

  void DrawFrames(int count) {
    for (int i = 0; i < count; ++i) renderer.Prepare();
  }

  Engine engine{GORVIK_SOURCE_ASSETS, 1};
  // Holds on to the engine, so it is declared after it and goes away first.
  Renderer renderer{engine};
};

TEST_F(RendererTest, PicturesTextsMasksAndLightAreDrawnInOneBatch) {
  // The mask covers pixels 0 to 49 across and 0 to 99 down. The picture in it is twice as wide, so
  // pixel (50, 99) would be blue if it were not cut.
  Node& mask = engine.canvas().AddChild(Place::TopLeft(0, 0, 100, 200));
  mask.masksChildren = true;
  Show(mask, Place::TopLeft(0, 0, 200, 200),
       "<rect width='40' height='40' fill='#00f'/><rect width='40' height='20' fill='#f00'/>");
  // With full glow the green 0x40 is added to another 0x40, which gives the 0x80 expected below.
  Show(engine.canvas(), Place::TopRight(0, 0, 100, 100), "<rect width='40' height='40' fill='#004000'/>")
      .glow = 1;
  Label(Place::Center(0, 0, 200, 200), "<color=#00ff00>■</color>", 100);

  const Screenshot shot = renderer.Capture();
  EXPECT_EQ(shot.At(49, 0), kRed);
  EXPECT_EQ(shot.At(49, 99), kBlue);
  EXPECT_EQ(shot.At(50, 99), shot.At(0, 600)) << "cut by the mask";
  EXPECT_EQ(shot.At(340, 20), 0xff008000) << "added to itself";
  EXPECT_EQ(shot.At(180, 320), kGreen);
  EXPECT_EQ(renderer.stats().drawCalls, 1);
}

TEST_F(RendererTest, AStretchedPlateHasNoSeams) {
  // The odd size and the fractions of a unit put the edges of the stretched parts between pixels,
  // where a seam would let the background shine through.
  Image& plate = Show(engine.canvas(), Place::Center(0.7f, 0.3f, 333, 271),
                      "<rect width='40' height='40' rx='14' fill='#f00'/>", {16, 16, 16, 16});
  for (const float degrees : {0.0f, 3.0f}) {
    plate.node().SetRotation(degrees);
    const Screenshot shot = renderer.Capture();
    // Both scans stay inside the plate, which is about 166 by 135 pixels, and cross the borders
    // between its fixed and its stretched parts.
    for (int x = 100; x < 260; ++x) ASSERT_EQ(shot.At(x, 320), kRed) << x;
    for (int y = 256; y < 384; ++y) ASSERT_EQ(shot.At(180, y), kRed) << y;
  }
}

TEST_F(RendererTest, MovingFadingAndPulsingRasteriseNothingAgain) {
  Text& label = Label(Place::Center(0, 0, 300, 60), "Level up");
  Image& icon = Show(label.node(), Place::Sized(80, 80), "<circle cx='20' cy='20' r='20'/>");
  DrawFrames(1);
  for (int frame = 0; frame < 200; ++frame) {
    const auto phase = static_cast<float>(frame % 12);
    // Setting the same text again must not cause a new layout, as layoutCount confirms below.
    label.SetText("Level up");
    // The scale runs from 0.2 to 1.3 and jumps back every 12 frames, so it never rests long enough
    // to be worth a new raster.
    label.node().SetScale(0.2f + phase * 0.1f);
    label.node().SetLocalPosition({phase * 1.3f, 0});
    label.color.a = icon.color.a = 1 - phase / 20;
    DrawFrames(1);
  }
  EXPECT_EQ(engine.fonts().layoutCount(), 1);
  EXPECT_EQ(renderer.stats().textsRasterised, 1);
  EXPECT_EQ(renderer.stats().picturesRasterised, 1);

  label.node().SetScale(1.4f);
  DrawFrames(30);
  EXPECT_EQ(renderer.stats().textsRasterised, 2) << "it is sharpened once it rests";
}

TEST_F(RendererTest, ARunningCounterNeitherGrowsTheTexturesNorSpoilsItsNeighbours) {
  engine.SetWindowSize({720, 1280});
  Label(Place::Top(0, 0, 300, 60), "Steady");
  Show(engine.canvas(), Place::Bottom(0, 0, 80, 80), "<circle cx='20' cy='20' r='20' fill='#f00'/>");
  Text& counter = Label(Place::Center(0, 0, 700, 300), "0");
  const Screenshot before = renderer.Capture();
  const std::size_t bytes = renderer.stats().textureBytes;

  constexpr int kValues = 500;
  for (int value = 1; value <= kValues; ++value) {
    // The size runs through 120 to 239, as the remainder is taken before the sum: value 4 gives
    // 148 % 120 = 28, so 148. Constantly changing sizes make it hard to reuse freed texture space.
    counter.SetStyle({.size = static_cast<float>(120 + value * 37 % 120)});
    counter.SetText(std::to_string(value * 7));
    DrawFrames(1);
  }
  // Size and text return to those of the first shot, so the two can be compared pixel by pixel;
  // damage to the neighbours would show too.
  counter.SetStyle({.size = 40});
  counter.SetText("0");
  EXPECT_TRUE(renderer.Capture().pixels == before.pixels);
  EXPECT_EQ(renderer.stats().textureBytes, bytes);
  // The three extra are the steady label, the first 0 and the last one.
  EXPECT_LE(renderer.stats().textsRasterised, kValues + 3);
}

TEST_F(RendererTest, AScreenshotWaitsForALargePicture) {
  engine.SetWindowSize({720, 1280});
  Show(engine.canvas(), Place::Center(0, 0, 1280, 1280),
       "<rect width='40' height='40' fill='#00f'/><rect width='40' height='20' fill='#f00'/>");
  // One frame is not enough for a picture of 1280 by 1280 pixels. The two triangles are a single
  // quad that shows the coarse version.
  DrawFrames(1);
  EXPECT_EQ(renderer.stats().triangles, 2) << "a coarse version shows meanwhile";
  const Screenshot shot = renderer.Capture();
  const auto isBlurred = [&](int y) { return shot.At(360, y) != kRed && shot.At(360, y) != kBlue; };
  // Red meets blue at row 640. Rows 638 and 641 lie just off that edge, so a coarse raster
  // stretched to this size would mix the colours there.
  EXPECT_FALSE(isBlurred(638) || isBlurred(641));
}

TEST_F(RendererTest, APictureSentInBandsLooksLikeOneSentWhole) {
  engine.SetWindowSize({720, 1280});
  const std::string stripes = "<path d='M0 0 40 40M0 20 20 40M20 0 40 20' stroke='#f00' stroke-width='5'/>";
  // The small shift and the rotation keep texture pixels off screen pixels, so the joints between
  // bands go through filtering.
  Show(engine.canvas(), Place::Center(0, 0.4f, 1100, 1100), stripes).node().SetRotation(7);
  DrawFrames(1);
  const Screenshot banded = renderer.Capture();
  // Makes sure the picture really is in several parts; otherwise the comparison below would prove
  // nothing.
  ASSERT_GT(renderer.stats().drawCalls, 2);

  // A new renderer has no textures yet, so it shares nothing with the banded one but the scene.
  const Screenshot whole = Renderer(engine).Capture();
  const auto red = [](std::uint32_t pixel) { return static_cast<int>(pixel >> 16 & 0xff); };
  // The stripes are pure red, so one channel is enough, with 8 of 255 allowed for rounding.
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    ASSERT_NEAR(red(banded.pixels[i]), red(whole.pixels[i]), 8) << i;
  }
}

// At rest it takes nearly as many pixels as a picture may have, so a zoom brings it to the limit.
TEST_F(RendererTest, AZoomPastTheLimitsKeepsTheRasterOfThePictureAtRest) {
  engine.SetWindowSize({720, 1280});
  Image& background = engine.canvas().AddChild(Place::Center(0, 0, 1810, 2353)).Add<Image>();
  background.SetPicture(&engine.pictures().Define(
      "tall",
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 52'><rect width='40' height='52'/></svg>"));
  renderer.Capture();
  // A sharp raster would now need 2172 by 2824 pixels instead of 1810 by 2353; the old one is
  // stretched instead.
  background.node().SetScale(1.2f);
  renderer.Capture();
  EXPECT_EQ(renderer.stats().picturesRasterised, 1);
}

// A popup with more texts than a frame has time for stays out of view until the frame that shows all of it.
TEST_F(RendererTest, APopupDrawnWholeAppearsWithAllItsTexts) {
  constexpr int kLabels = 200;
  Node& popup = engine.canvas().AddChild(Place::Fill());
  popup.drawsWhole = true;
  for (int i = 0; i < kLabels; ++i) {
    Text& label = Label(Place::Center(0, 0, 600, 100), "Title " + std::to_string(i), 60);
    // Label adds to the canvas, so the text is moved into the popup afterwards.
    label.node().SetParent(popup);
  }
  for (int frame = 0; frame < 20; ++frame) {
    DrawFrames(1);
    const int triangles = renderer.stats().triangles;
    // A text is one quad, so the full popup has 400 triangles. Any number between means that part
    // of it was seen.
    EXPECT_TRUE(triangles == 0 || triangles == 2 * kLabels) << frame << ": " << triangles;
    if (triangles > 0) break;
  }
  // Catches a popup that stayed hidden for all 20 frames, which the loop alone would let pass.
  EXPECT_EQ(renderer.stats().triangles, 2 * kLabels);
}

TEST_F(RendererTest, ACrowdedPageFillsInCompletely) {
  constexpr int kLabels = 200;
  for (int i = 0; i < kLabels; ++i) Label(Place::Center(0, 0, 600, 100), "Label " + std::to_string(i), 60);
  // As many frames as labels are enough even if a frame finishes just one text.
  DrawFrames(kLabels);
  EXPECT_EQ(renderer.stats().triangles, 2 * kLabels);
  // Exactly one raster per label: a text left over for a later frame must not cost the earlier
  // ones their place.
  EXPECT_EQ(renderer.stats().textsRasterised, kLabels);
}

}  // namespace
}  // namespace gorvik
