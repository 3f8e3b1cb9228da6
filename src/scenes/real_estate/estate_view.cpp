#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/format.h"
#include "research/building_block.h"
#include "research/building_game_manager.h"
#include "research/building_object.h"
#include "scenes/kit/kit.h"
#include "scenes/real_estate/estate_builders.h"

namespace gorvik {
namespace {

// The sizes at which tools/art draws the land and the buildings, and how far each reaches below the street.
constexpr Vec2 kLandSize{720, 440};
constexpr float kLandDepth = 120;
constexpr float kBuildingWidth = 200;
constexpr float kBuildingDepth = 8;
// The height of the street in the window.
constexpr float kStreetY = 104;
// The skies are drawn for a taller window, to fill its width; the window shows their lower part.
constexpr float kSkyHeight = 556;

constexpr float kRiseSeconds = 1.1f;
constexpr float kPayoutSeconds = 1.4f;

// Brings a building's gauge down under the top of the street's window when a close zoom would lift it out,
// and lets it go back to its place over the roof as the zoom eases.
class GaugeUnderTheTop : public Component {
 public:
  explicit GaugeUnderTheTop(const Node& window) : window_(window) {}

  void LateUpdate() override {
    Node& gauge = node();
    gauge.SetAnchoredPosition({});
    const float over = gauge.WorldRect().max.y - (window_.WorldRect().max.y - kGap);
    if (over > 0) gauge.SetPosition(gauge.position() - Vec2{0, over});
  }

 private:
  static constexpr float kGap = 6;

  const Node& window_;
};

void BuildCluster(Node& node) {
  node.SetPlace(Place::Sized(BuildingBlock::kSize.x, BuildingBlock::kSize.y));
  auto& picture = node.Add<BuildingBlock>();
  picture.reach = kLandSize.x / 2;
  picture.land = &kit::Icon(node, Place::Bottom(0, -kLandDepth, kLandSize.x, kLandSize.y));
  picture.buildingsParent = &kit::Group(node);
}

// A chew that jumps out of the gauge.
Node& BuildPayout(Node& gauge) {
  Image& chew = kit::Hidden(kit::Icon(gauge, Place::Sized(40, 40), "gum"));
  const Curve rise{{0, 0}, {kPayoutSeconds, 44, Ease::OutCubic}};
  const Curve swell{{0, 0.3f}, {0.3f, 1, Ease::OutBack}};
  const Curve fade{{kPayoutSeconds - 0.4f, 1}, {kPayoutSeconds, 0}};
  chew.node().Add<Animator>().AddDefaultClip("jump", kPayoutSeconds, [&chew, rise, swell, fade](float t) {
    chew.node().SetAnchoredPosition({0, rise(t)});
    chew.node().SetScale(swell(t));
    chew.color.a = fade(t);
  });
  return chew.node();
}

Particles& BuildDust(Node& parent) {
  return parent.AddChild(Place::Sized(300, 20))
      .Add<Particles>(ParticleStyle{.picture = "puff",
                                    .colors = {kit::kWhite, Color::Hex(0xfff3d6)},
                                    .seconds = {0.6f, 1},
                                    .size = {90, 150},
                                    .speed = {80, 260},
                                    .degrees = {10, 170},
                                    .drag = 2,
                                    .burst = 18});
}

void AddRise(BuildingObject& object, Particles& dust, Particles& sparkles) {
  const Curve height{{0, 0}, {0.2f, 0}, {0.65f, 1.14f, Ease::OutQuad}, {0.85f, 0.94f}, {kRiseSeconds, 1}};
  const Curve width{{0.2f, 1.2f}, {0.65f, 0.9f}, {0.85f, 1.05f}, {kRiseSeconds, 1}};
  const auto pose = [&object, height, width](float t) {
    object.myImg->node().SetScale({width(t), height(t)});
    object.clusterBone->SetActive(t > 0.85f);
  };
  object.myAnim = &object.node().Add<Animator>();
  object.myAnim->AddDefaultClip("stand", 0, [pose](float) { pose(kRiseSeconds); });
  object.myAnim->AddClip("show", kRiseSeconds, pose)
      .At(0.15f, [&dust] { dust.Play(); })
      .At(0.65f, [&sparkles] { sparkles.Play(); });
}

void BuildBuilding(Node& node, const Node& window) {
  node.SetPlace(Place::Sized(kBuildingWidth, BuildingBlock::kSize.y));
  auto& object = node.Add<BuildingObject>();
  BIND(object, myImg,
       kit::Icon(node, Place::Bottom(0, -kBuildingDepth, kBuildingWidth, 0).WithPivot({0.5f, 0})));
  BIND(object, particle, kit::Group(node, Place::Bottom(0, 0, 0, 0)));
  Particles& dust = BuildDust(*object.particle);
  Particles& sparkles = kit::Sparkles(*object.particle, Place::Center(0, 300, 200, 300));

  // The table places the holder; the gauge in it keeps inside the window.
  BIND(object, clusterBone, kit::Group(node, Place::Sized(62, 24)));
  Image& gauge = kit::Icon(*object.clusterBone, Place::Fill(), "estate_gauge");
  gauge.node().Add<GaugeUnderTheTop>(window);
  BIND(object, gauge, kit::Icon(gauge.node(), Place::Right(5, 0, 36, 7), "estate_gauge_bar"));
  object.gauge->fillMethod = FillMethod::Horizontal;
  object.gauge->fillAmount = 0;
  BIND(object, effectAnim, BuildPayout(gauge.node()));
  AddRise(object, dust, sparkles);
}

}  // namespace

void BuildEstateView(BuildingGameManager& estate, Node& window) {
  PoolManager::inst->Register(BuildingGameManager::kClusterPoolKey, BuildCluster);
  PoolManager::inst->Register(BuildingObject::kPoolKey,
                              [&window](Node& node) { BuildBuilding(node, window); });

  window.masksChildren = true;
  BIND(estate, view, window.Add<PointerTrigger>());
  estate.scrollSpeed = 1;
  Node& skies = kit::Group(window);
  // The server may hold clusters back, but it never adds any to those that have buildings.
  const int clusters = Data().building.listbuildingRow.back().cluster_id;
  for (int cluster = 1; cluster <= clusters; ++cluster) {
    Image& sky = BIND_NEXT(
        estate, skies, kit::Icon(skies, Place::BottomBar(0, kSkyHeight), Format("cluster_{0}_sky", cluster)));
    sky.SetActive(cluster == 1);
  }
  BIND(estate, themesParent, kit::Group(window, Place::Bottom(0, kStreetY - BuildingBlock::kGroundY, 0, 0)));
}

}  // namespace gorvik
