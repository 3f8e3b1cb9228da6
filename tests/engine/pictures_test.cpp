/*
 * Checks how pictures are found by name, drawn into bitmaps and turned into collision outlines.
 * Each test writes files into a temporary art folder or defines an SVG in code, then asks Pictures
 * for the result. Svg wraps a body in a canvas of 200 by 100, twice as wide as high, so mixed-up
 * axes show.
 */
#include "engine/drawing/pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "dev/temp_folder.h"
#include "engine/assets.h"
#include "engine/drawing/bitmap.h"

namespace gorvik {
namespace {

std::string Svg(const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>" + body + "</svg>";
}

class PicturesTest : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(folder.path / "art/things");
    std::ofstream(folder.path / "art/things" / name) << text;
  }

  // The order matters: assets reads from the folder and pictures from assets, so each is built
  // after what it uses and destroyed before it.
  TempFolder folder;
  Assets assets{folder.path};
  Pictures pictures{assets};
};

TEST_F(PicturesTest, FindsFilesEmojiAndAliasesAndListsWhatIsMissing) {
  Write("flag.svg", Svg("<rect width='100' height='100' fill='#f00'/>"));
  // A line gives a name and either an emoji or, after an equals sign, another name. The last two
  // lines point at each other, and a lookup has to give up there instead of circling.
  Write("emoji.txt", "# note 🍎\napple 🍎\nbanner =flag\nhen =egg\negg =hen\n");

  const Picture* flag = pictures.Find("flag");
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->size(), (Vec2{200, 100}));
  EXPECT_EQ(pictures.Find("banner"), flag);
  const Bitmap stretched = flag->Rasterise(10, 40);
  // The red square fills the left half of the drawing, so of 10 columns 0 to 4 are red and 5 is
  // empty. The proportions are not kept.
  EXPECT_EQ(stretched.Row(39)[4], 0xffff0000);
  EXPECT_EQ(stretched.Row(39)[5], 0U);

  const Bitmap apple = pictures.Find("apple")->Rasterise(128, 128);
  EXPECT_THAT(apple.pixels, testing::Contains(0xff232850)) << "the outline";
  EXPECT_GT(apple.Row(70)[64] >> 16 & 0xff, 200U) << "the red of the fruit";

  for (const char* key : {"hen", "#", "pear"}) EXPECT_EQ(pictures.Find(key), nullptr);
  // The names come back sorted, not in the order asked, and egg is absent although the lookup of
  // hen passes through it.
  EXPECT_THAT(pictures.missing(), testing::ElementsAre("#", "hen", "pear"));
}

// Big pictures are drawn by bands, and a seam would show where they meet.
TEST_F(PicturesTest, RowsAreThoseOfTheWholePicture) {
  Write("emoji.txt", "apple 🍎\n");
  const Picture& drawing = pictures.Define(
      "drawing", Svg("<linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#3f8cf2'/>"
                     "<stop offset='1' stop-color='#2f3774'/></linearGradient><rect width='200' height='100' "
                     "fill='url(#g)'/><g opacity='0.6'><circle cx='90' cy='52' r='37' fill='#fff' "
                     "stroke='#232850' stroke-width='4'/></g>"));
  for (const Picture* picture : {&drawing, pictures.Find("apple")}) {
    const Bitmap whole = picture->Rasterise(300, 151);
    // The bands cover rows 0 to 39, 39 to 80 and 80 to 150, so rows 39 and 80 are drawn twice and
    // must match both times.
    for (const auto& [top, rows] : {std::pair{0, 40}, {39, 42}, {80, 71}}) {
      const Bitmap band = picture->RasteriseRows(300, 151, top, rows);
      ASSERT_EQ(band.height, rows);
      // Gradients may round the other way by a step.
      const auto nearly = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
          if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > 2)
            return false;
        }
        return true;
      };
      EXPECT_TRUE(std::equal(band.pixels.begin(), band.pixels.end(), whole.Row(top), nearly)) << top;
    }
  }
}

TEST_F(PicturesTest, EveryHullSuitsPhysics) {
  // Besides plain shapes there are a thin plate, a slanted line, a speck, an empty drawing and a
  // broken one; each must still give a polygon with some area.
  for (const std::string body :
       {"<circle cx='100' cy='50' r='45'/>", "<rect width='200' height='100'/>",
        "<rect width='200' height='3'/>", "<path d='M0 0L200 100' stroke='#000' stroke-width='5'/>",
        "<rect x='96' y='48' width='6' height='3'/>", "", "<broken"}) {
    SCOPED_TRACE(body);
    const std::vector<Vec2>& hull = pictures.Define("shape" + body, Svg(body)).Hull();
    ASSERT_GE(hull.size(), 3U);
    EXPECT_LE(hull.size(), 8U);
    float area = 0;
    for (std::size_t i = 0; i < hull.size(); ++i) {
      const Vec2 corner = hull[i];
      const Vec2 edge = hull[(i + 1) % hull.size()] - corner;
      const Vec2 next = hull[(i + 2) % hull.size()] - corner;
      // The cross product of an edge and the way to the corner after it is positive for a left
      // turn; zero would mean three corners in a line.
      EXPECT_GT(edge.x * next.y - edge.y * next.x, 0) << "convex and anticlockwise";
      EXPECT_GT(edge.Length(), 0.05f);
      EXPECT_LE(std::max(std::abs(corner.x), std::abs(corner.y)), 0.501f);
      // Adds the signed triangle between the origin and this edge; the sum over all edges is the
      // area of the hull.
      area += (corner.x * edge.y - corner.y * edge.x) / 2;
    }
    EXPECT_GT(area, 0.02f);
  }
}

TEST_F(PicturesTest, AHullFollowsTheDrawingWithYUp) {
  // The square covers the upper left quarter. SVG counts y downwards from the top, the hull
  // upwards from the centre, so its corners have x at most 0 and y at least 0.
  for (const Vec2 corner : pictures.Define("top left", Svg("<rect width='100' height='50'/>")).Hull()) {
    EXPECT_LE(corner.x, 0);
    EXPECT_GE(corner.y, 0);
  }
}

}  // namespace
}  // namespace gorvik
