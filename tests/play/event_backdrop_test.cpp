#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dev/metal_board.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "events/metal_collect_manager.h"
#include "play/event_test.h"

namespace gorvik {
namespace {

// The pictures that make a page's scenery, and whether they cover the whole window or a band across it.
struct Scenery {
  std::set<std::string> pictures;
  bool onlyABand = false;
};

// Where any of the pictures lies on the page's nodes, in canvas units.
std::vector<Rect> PlacesOf(const Node& node, const Scenery& scenery) {
  std::vector<Rect> places;
  if (!node.activeInHierarchy()) return places;
  if (const Image* image = node.Find<Image>();
      image && image->picture() && scenery.pictures.contains(image->picture()->key())) {
    places.push_back(node.WorldRect());
  }
  for (const Node* child : node.Children()) {
    const std::vector<Rect> more = PlacesOf(*child, scenery);
    places.insert(places.end(), more.begin(), more.end());
  }
  return places;
}

// Samples the window every few units: the whole of it, or a line across it at the band's middle.
void ExpectCovered(const Node& page, const Scenery& scenery) {
  const std::vector<Rect> places = PlacesOf(page, scenery);
  ASSERT_FALSE(places.empty()) << *scenery.pictures.begin();
  const Vec2 canvas = Engine::current().canvasSize();
  float lowest = canvas.y;
  float highest = 0;
  for (const Rect& place : places) {
    lowest = std::min(lowest, place.min.y);
    highest = std::max(highest, place.max.y);
  }
  const float band = std::clamp((lowest + highest) / 2, 0.0f, canvas.y);
  constexpr float kStep = 20;
  for (float y = 1; y < canvas.y; y += kStep) {
    for (float x = 1; x < canvas.x; x += kStep) {
      const Vec2 point{x, scenery.onlyABand ? band : y};
      const bool covered = std::ranges::any_of(places, [point](const Rect& r) { return r.Contains(point); });
      ASSERT_TRUE(covered) << *scenery.pictures.begin() << " leaves " << point.x << "," << point.y << " of "
                           << canvas.x << "," << canvas.y << " bare";
    }
    if (scenery.onlyABand) break;
  }
}

struct Game {
  EventState event;
  std::vector<Scenery> scenery;
  // The scenery's pictures that stand in a room of their own, and so show once, whatever the window.
  std::vector<std::string> once;
};

// How many times the picture shows on the page's nodes, within the window.
int TimesShown(const Node& page, const std::string& picture) {
  const Rect window{{}, Engine::current().canvasSize()};
  return static_cast<int>(std::ranges::count_if(PlacesOf(page, {{picture}}), [&window](const Rect& place) {
    return !place.Intersection(window).IsEmpty();
  }));
}

class EventBackdropTest : public EventTest, public testing::WithParamInterface<Game> {};

// Tall and narrow, the usual, wide and flat, and further than any screen goes either way.
constexpr Vec2 kWindows[] = {{540, 960}, {600, 1800}, {1600, 900}, {225, 2400}, {3840, 400}};

TEST_P(EventBackdropTest, TheScenerySpansTheWindowAndShowsItsPropsOnceAtEveryShape) {
  const Game& game = GetParam();
  BootWith(game.event);
  OpenEventGame(*this);
  for (const Vec2 window : kWindows) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    engine().SetWindowSize(window);
    Wait(0.1);
    const Node& page = *EventGame::Of(game.event).page;
    for (const Scenery& layer : game.scenery) ExpectCovered(page, layer);
    for (const std::string& picture : game.once) EXPECT_EQ(TimesShown(page, picture), 1) << picture;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, EventBackdropTest,
    testing::Values(Game{EventState::Event2048, {{{"bath_wall"}}}},
                    Game{EventState::EventSuika, {{{"planet_sky", "planet_sky_room"}}}, {"planet_sky"}},
                    Game{EventState::EventSnake, {{{"snake_meadow"}}}},
                    Game{EventState::EventBook,
                         {{{"stack_stars"}}, {{"stack_library", "stack_hills", "stack_hills_room"}, true}},
                         {"stack_hills"}}));

TEST_F(PlayTest, TheMetalYardSpansTheWindowAndShowsItsHeapsOnceAtEveryShape) {
  BootToMainScreen();
  OpenMetalCollect(*this);
  for (const Vec2 window : kWindows) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    engine().SetWindowSize(window);
    Wait(0.1);
    ExpectCovered(*Hub().metalCollectManager->page, {{"metal_yard", "metal_yard_room"}, true});
    EXPECT_EQ(TimesShown(*Hub().metalCollectManager->page, "metal_yard"), 1);
  }
}

}  // namespace
}  // namespace gorvik
