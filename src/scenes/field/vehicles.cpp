/*
 * Builds the road in front of the bin, the vehicles that drive along it and the show of items
 * leaping aboard. A vehicle's whole trip is one default clip, timed by the selling manager's
 * arrival and departure seconds. When the manager raises onLoading, likenesses of the items then
 * in the bin fly to the spot where a vehicle stops. Vehicles and likenesses are children of the
 * same road node, so both work in the same canvas units.
 */
#include <algorithm>

#include "core/trash_can.h"
#include "core/trash_object.h"
#include "core/trash_object_selling_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"

namespace gorvik::field {
namespace {

// The road runs just in front of the bin. Lengths are in canvas units from its middle.
constexpr float kRoadY = kGroundY - 0.36f;
constexpr Vec2 kVehicleSize{336, 210};
constexpr float kStopX = 150;
constexpr Vec2 kCargoHold{kStopX - 30, 110};

constexpr float kArrival = TrashObjectSellingManager::kArrivalSeconds;
constexpr float kEnd = kArrival + TrashObjectSellingManager::kDepartureSeconds;
// Counted from the start of the clip. It must fall between the arrival and kEnd, as the times in
// the curves have to ascend.
constexpr float kPullAway = 1.05f;

constexpr int kMostItemsShownFlying = 40;
constexpr float kFlightSeconds = 0.36f;
// Every item takes off before this moment, so with the flight all are aboard within 0.54 seconds.
constexpr float kLastTakeOff = 0.18f;

void BuildVehicle(Node& model, const std::string& picture) {
  Node& chassis = model.AddChild();
  kit::Icon(chassis, Place::Center(0, 8, kVehicleSize.x, 50), "ground_shadow");
  Node& body = kit::Icon(chassis, {.sizeDelta = kVehicleSize, .pivot = {0.5f, 0}}, picture).node();
  auto& exhaust = kit::Group(chassis, Place::Center(-kVehicleSize.x / 2 + 20, 30, 10, 20))
                      .Add<Particles>(ParticleStyle{.picture = "puff",
                                                    .seconds = {0.25f, 0.45f},
                                                    .size = {40, 75},
                                                    .speed = {300, 700},
                                                    .degrees = {160, 180},
                                                    .burst = 3,
                                                    .perSecond = 36,
                                                    .playsOnEnable = true});

  // It dips its nose as it brakes, sags under the load, and rears as it pulls away.
  const Curve journey{
      {0, -1}, {kArrival - 0.05f, 0, Ease::OutCubic}, {kPullAway - 0.1f, 0}, {kEnd, 1, Ease::InBack}};
  const Curve tilt{{0.1f, 2}, {0.36f, -5}, {0.56f, 0}, {kPullAway, 0}, {1.3f, 7}};
  // At the deepest sag of 0.13 the body is 0.87 as high and 1.065 as wide; its pivot at the bottom
  // keeps it standing on the road.
  const Curve sag{{0.72f, 0}, {0.85f, 0.13f}, {0.95f, 0.03f}, {1.03f, 0.09f}, {1.2f, 0}};
  const auto drive = [&chassis, &body, journey, tilt, sag](float t) {
    // At -1 the middle of the vehicle is 336 - 150 = 186 units past the camera's reach on the
    // left, more than half its width of 168, so none of it shows. The reach is read on every pose,
    // so a change in the window's shape is followed.
    const float offScreen = Camera::main().Reach() * kCanvasUnits + kVehicleSize.x;
    chassis.SetLocalPosition({kStopX + journey(t) * offScreen, 0});
    body.SetRotation(tilt(t));
    body.SetScale({1 + sag(t) / 2, 1 - sag(t)});
  };
  model.Add<Animator>()
      .AddDefaultClip("drive", kEnd, drive)
      .At(kArrival - 0.2f, [&exhaust] { exhaust.Stop(); })
      .At(kPullAway + 0.1f, [&exhaust] { exhaust.Play(); });
}

// The item itself goes back to the pool at once; a likeness of it leaps into the vehicle.
void Toss(const TrashObject& item, Image& likeness, float delay) {
  Node& node = likeness.node();
  const Node& original = item.mySprite->node();
  const Vec2 from = node.parent()->toWorld().Inverse().Apply(original.position());
  const float angle = item.node().rotation();
  likeness.SetPicture(item.mySprite->picture());
  likeness.color = item.mySprite->color;
  node.SetSize(original.size() * original.toWorld().Scale() * kCanvasUnits);

  const float leap = CosmeticRng().Range(150.0f, 290.0f);
  const Vec2 to = kCargoHold + Vec2{CosmeticRng().Range(-50.0f, 50.0f), 0};
  // The leap adds 4t(1 - t) of its height, nothing at either end and all of it halfway. At t = 0.5
  // the likeness is a quarter of the way along and at 0.875 of its size; at 1 it hides, ready for
  // the next load.
  const auto pose = [&node, from, to, leap, angle](float t) {
    node.SetLocalPosition(Lerp(from, to, t * t) + Vec2{0, leap * 4 * t * (1 - t)});
    node.SetRotation(angle - 200 * t);
    node.SetScale(1 - 0.5f * t * t);
    node.SetActive(t < 1);
  };
  // Puts the likeness where the item was at once, as the tween starts only after its delay.
  pose(0);
  tween::Progress(node, kFlightSeconds, pose).SetEase(Ease::Linear).SetDelay(delay);
}

void BuildLoading(TrashObjectSellingManager& seller, Node& road) {
  std::vector<Image*> likenesses;
  likenesses.reserve(kMostItemsShownFlying);
  for (int i = 0; i < kMostItemsShownFlying; ++i) {
    likenesses.push_back(&kit::Hidden(road.AddChild()).Add<Image>());
  }
  const float binY = (kBinCenterY - kRoadY) * kCanvasUnits;
  Particles& sparkles = kit::Sparkles(road, Place::Center(0, binY, 280, 300));
  seller.onLoading.AddListener([likenesses, &sparkles] {
    const std::vector<TrashObject*>& load = Hub().nowUsedTrashCan->trashs;
    const int shown = std::min(Count(load), Count(likenesses));
    // From the top of the pile down, spread over all of it.
    for (int i = 0; i < shown; ++i) {
      const float delay = kLastTakeOff * static_cast<float>(i) / static_cast<float>(shown);
      // With 100 items and 40 likenesses, the picks run 99, 97, 94 and so on down to 2; with 40
      // items or fewer, each is picked once. An empty bin skips the loop, and with it a division
      // by zero.
      Toss(*load[Count(load) - 1 - i * Count(load) / shown], *likenesses[i], delay);
    }
    sparkles.Play();
  });
}

}  // namespace

void BuildVehicles(OnPlayScene& scene) {
  TrashObjectSellingManager& seller = *scene.hub.sellingManager;
  Node& road = Scenery(scene.world, kRoadY);
  // Built before the vehicles, so that the likenesses are drawn behind them and seem to drop into
  // the hold.
  BuildLoading(seller, road);
  for (const Vehicles::Vehicle& row : Data().vehicle.listvehicleRow) {
    Node& model = kit::Hidden(road.AddChild());
    BuildVehicle(model, row.img_name);
    BIND_NEXT(seller, vehicles, model.Add<VehicleObejct>()).id = ParseInt(row.img_name);
  }
}

}  // namespace gorvik::field
