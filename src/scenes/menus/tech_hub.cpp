/*
 * Builds the tech hub page, a centred column of four cards, and binds their buttons into the
 * bottom menu manager. BuildEntry makes a card from a constant Entry, and LockOver puts a hidden
 * lock on the real estate and collection cards, whose shade and condition text go to the manager
 * too. The notice dots are made last, because they hang on buttons bound before.
 */
#include "scenes/kit/kit.h"
#include "scenes/main/layout.h"
#include "scenes/menus/menu_builders.h"
#include "ui/bottom_menu_manager.h"
#include "ui/bottom_menu_page.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTitleText = 1040040;

struct Entry {
  // The description is the next text.
  int name;
  const char* picture;
  // What the feature is played for or with.
  const char* currency;
  Tone tone;
};

// Text ids go in pairs: 1040041 is the name here and 1040042 its description, so the next entry
// starts at 1040043.
constexpr Entry kMetalCollect{1040041, "magnet", "junk", Tone::Orange};
constexpr Entry kResearch{1040043, "menu_research", "junk", Tone::Blue};
constexpr Entry kRealEstate{1040045, "menu_estate", "gum", Tone::Green};
constexpr Entry kCollection{1040047, "menu_collection", "weight", Tone::Purple};

const Place kArt = Place::Left(14, 0, 200, 200);

kit::ButtonView BuildEntry(Node& list, const Entry& entry) {
  const kit::ButtonView card = kit::BlankButton(list, Place::Sized(672, 226), entry.tone, 36);
  // Added to the face before the texts, because LockOver puts its shade at index 1 and counts on
  // the art alone being under it.
  Node& art = kit::Group(card.face, kArt);
  kit::Rays(art, Place::Fill(-6), kit::kWhite.WithAlpha(0.55f));
  kit::Bob(kit::Icon(art, Place::Sized(144, 144), entry.picture).node(), {0, 4}, 2.4f);
  kit::Icon(art, Place::BottomRight(10, 14, 64, 64), entry.currency);

  // The texts start past the art, whose right edge is at 14 + 200 = 214.
  kit::Label(card.face, Place::TopLeft(226, 28, 420, 56), Tr(entry.name), kit::kTitle.Left());
  Node& note = kit::Rounded(card.face, Place::Fill(222, 94, 20, 18), kit::kWhite.WithAlpha(0.85f), 20).node();
  kit::Label(note, Place::Fill(16, 6, 60, 6), Tr(entry.name + 1), kit::kBody.Sized(24).Left());
  kit::Icon(note, Place::Right(12, 0, 42, 42), "arrow_right");
  return card;
}

// Over the card's art and under its texts, which stay readable.
kit::LockView LockOver(const kit::ButtonView& card) {
  const kit::LockView lock = kit::Lock(card.face, Place::Fill(0, 0, 0, -4), 36, kArt);
  lock.shade.node().SetSiblingIndex(1);
  kit::Hidden(lock.shade);
  return lock;
}

}  // namespace

void BuildTechHub(OnPlayScene& scene) {
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  const kit::PageView view = kit::Page(scene.techHub, Tr(kTitleText));
  auto& page = BIND(menu, techPage, view.root.Add<BottomMenuPage>());
  BIND(page, closeButton, view.close);

  LayoutGroup& column = kit::Column(view.body, Place::Fill(0, 0, 0, layout::kTabBarHeight), 24);
  column.verticalAlign = Align::Center;
  Node& list = column.node();
  BIND(menu, metalCollectBtn, BuildEntry(list, kMetalCollect).button);
  const kit::PriceView tongs =
      kit::Counter(menu.metalCollectBtn->node(), Place::BottomLeft(26, 30, 140, 46), "tongs");
  scene.hub.AddCounter(Counter::Tongs, tongs.label, "playerConnectCount");
  BIND(menu, researchBtn, BuildEntry(list, kResearch).button);
  const kit::ButtonView estate = BuildEntry(list, kRealEstate);
  BIND(menu, realEstateBtn, estate.button);
  const kit::LockView estateLock = LockOver(estate);
  BIND(menu, realEstateLock.root, estateLock.shade);
  BIND(menu, realEstateLock.condition, estateLock.condition);
  const kit::ButtonView collection = BuildEntry(list, kCollection);
  BIND(menu, collectionBtn, collection.button);
  const kit::LockView collectionLock = LockOver(collection);
  BIND(menu, collectionLock.root, collectionLock.shade);
  BIND(menu, collectionLock.condition, collectionLock.condition);

  // A reference into `page.items`, so nothing may be added to that vector while it is in use. The
  // dots go in as real estate, collection, research, which is not the order of the cards, so an
  // index here is not a card's position. Metal collecting gets no dot.
  std::vector<Node*>& dots = page.items.emplace_back();
  for (const Button* entry : {menu.realEstateBtn, menu.collectionBtn, menu.researchBtn}) {
    // Below the top edge, since the cards stand close one over the other.
    dots.push_back(&kit::Dot(entry->node(), {-8, -12}));
  }
}

}  // namespace gorvik
