/*
 * Builds the collection book's page: a banner, one tab for sets of trash, one for sets of bins,
 * and a scrolling list for each. A list holds BuildSetRow as its prefab, so rows are made through
 * the list and not in this code. A row has its EncyPanel, which refers to the title, the bonus,
 * the claim button and five members, and its texts start out empty. BuildCollectionBook creates
 * the manager, puts it in the hub and ties the page to it, and it must bind the lists before it
 * can reach their contents.
 */
#include "research/ency_panel.h"
#include "research/encyclopedia_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTitleText = 1040047;
constexpr int kTrashSetsText = 1080201;
constexpr int kBinSetsText = 1080202;
constexpr int kHintText = 1080203;
constexpr int kTooEarlyText = 1080204;

constexpr int kMembersPerSet = 5;

// Fades in the 0.3 s for which a claim shows it.
Node& BuildFlash(Node& parent, Color color) {
  Image& flash = kit::Rounded(parent, Place::Fill(), color, 22);
  // The alpha falls from 0.9 to 0.9 - 3 * 0.3 = 0 just as the clip ends. The slope and the length
  // belong together: a longer clip would take the alpha below zero.
  flash.node().Add<Animator>().AddDefaultClip("fade", 0.3f,
                                              [&flash](float t) { flash.color.a = 0.9f - 3 * t; });
  return kit::Hidden(flash.node());
}

// Makes one member of a set. The item keeps references to the parts and two colours, while the
// gold frame and the sand plate that fills it stand for its two looks. The flash comes last, so
// that it covers the icon as well.
EncyItem& BuildMember(Node& shelf) {
  Node& root = kit::Group(shelf, Place::Sized(122, 140));
  auto& item = root.Add<EncyItem>();
  Node& frame = kit::Plate(root, Place::Top(0, 0, 116, 116), kit::Finish::Flat, Tone::Gold, 22).node();
  BIND(item, unable, kit::Plate(frame, Place::Fill(), kit::Finish::Flat, Tone::Sand, 22));
  BIND(item, myIcon, kit::Icon(frame, Place::Fill(15, 10, 15, 20)));
  BIND(item, lockedWeight, kit::Icon(frame, Place::TopRight(-6, -6, 40, 40), "lock"));
  Node& pill =
      BIND(item, weightBack, kit::Rounded(root, Place::BottomBar(4, 34, -6), kit::kWhite, 17)).node();
  BIND(item, weightLevel, kit::Label(pill, Place::Fill(3, 0, 3, 0), "", kit::kLight.Sized(21)));
  item.activeColor = kit::kDeepGreen;
  item.unactiveColor = kit::kSoftInk;
  BIND(item, myEffectAnim, BuildFlash(frame, kit::kWhite));
  return item;
}

// Lays out "bonus now, arrow, bonus next" from the strip's right edge. The next value takes 6 to
// 82, the arrow 88 to 116 and the present value 122 to 192, so the name of the bonus stops at 196.
// A wider value means moving all of these together.
void BuildBonus(EncyPanel& panel, Node& card) {
  Node& strip =
      BIND(panel, scriptBacktround, kit::Rounded(card, Place::TopLeft(18, 62, 452, 48), kit::kWhite, 16))
          .node();
  panel.activeColor = Color::Hex(0xd3f7c0);
  panel.unactiveColor = Color::Hex(0xe9ebf7);
  const TextStyle value = kit::kHeading.Sized(25);
  BIND(panel, option,
       kit::Label(strip, Place::Fill(12, 2, 196, 2), "", kit::kNote.Colored(kit::kInk).Left()));
  BIND(panel, nowOption, kit::Label(strip, Place::Right(122, 0, 70, 40), "", value.Right()));
  kit::Icon(strip, Place::Right(88, 0, 28, 28), "arrow_right");
  BIND(panel, nextOption,
       kit::Label(strip, Place::Right(6, 0, 76, 40), "", value.Colored(kit::kDeepGreen).Left()));
}

EncyPanel& BuildSetRow(Node& row) {
  auto& panel = row.Add<EncyPanel>();
  Node& card = kit::Card(row, Place::Fill()).node();
  BIND(panel, title, kit::Label(card, Place::TopLeft(22, 14, 448, 44), "", kit::kHeading.Sized(31).Left()));
  BuildBonus(panel, card);

  // The button, its grey cover and the face share this place. The face is built after both, so one
  // text and one dot serve whichever of the two is shown.
  const Place claimPlace = Place::TopRight(16, 18, 180, 92);
  BIND(panel, upgradeBtn, kit::BlankButton(card, claimPlace, Tone::Green).button);
  BIND(panel, unableBtn, kit::PriceCover(card, claimPlace, "").root);
  Node& face = kit::Group(card, claimPlace);
  BIND(panel, innerText, kit::Label(face, Place::Fill(14, 6, 14, 14), "", kit::kBold.Sized(28).Wrapped()));
  BIND(panel, notice, kit::Dot(face));

  Node& shelf = BIND(panel, slotParent, kit::Row(card, Place::BottomBar(16, 140, 14), 8)).node();
  // The order of the calls is the order of the items in the panel, from left to right on the
  // shelf.
  for (int slot = 0; slot < kMembersPerSet; ++slot) BIND_NEXT(panel, items, BuildMember(shelf));
  BIND(panel, upgradeAnim, BuildFlash(card, kit::kYellow));
  return panel;
}

EncyInfiniteScroll& BuildList(Node& page, SetKind kind) {
  auto& list = page.Add<EncyInfiniteScroll>(kind);
  BIND(list, scroll, kit::ScrollArea(page, Place::Fill()));
  list.prefab = BuildSetRow;
  // The row's parts are placed for this height. The bonus strip ends 62 + 48 = 110 from the top,
  // and the shelf begins 280 - 16 - 140 = 124 from the top, which leaves 14 between them.
  list.boxHeight = 280;
  list.spacing = 10;
  return list;
}

// The listener keeps a reference to the book, which must therefore outlive the button. The
// pointer's type admits only const methods without arguments.
void BindTab(EncyclopediaManager& book, Button& tab, const std::string& name,
             void (EncyclopediaManager::*open)() const) {
  tab.HeldBy(book, name);
  tab.onClick.SetListener([&book, open] {
    PlayClick();
    (book.*open)();
  });
}

}  // namespace

void BuildCollectionBook(OnPlayScene& scene) {
  auto& book = AddManager<EncyclopediaManager>(scene);
  scene.hub.encyclopediaManager = &book;
  // The manager gets the toast's parent and not the toast itself, so that the whole pop-up is
  // switched.
  BIND(book, errorPopup, *kit::Toast(scene.popups, Tr(kTooEarlyText)).node().parent());

  const kit::PageView view = kit::Page(scene.pages, Tr(kTitleText));
  BIND(book, popup, view.root);
  BIND(book, closeBtn, view.close).onClick.SetListener([&book] { book.ExitPage(); });

  Node& banner = kit::Card(view.body, Place::TopBar(12, 124, 12), Tone::Purple, 30).node();
  kit::Bob(kit::Icon(banner, Place::Left(22, 3, 100, 100), "menu_collection").node(), {0, 3});
  kit::Label(banner, Place::Fill(140, 8, 20, 14), Tr(kHintText), kit::kBold.Sized(26).Wrapped().Left());

  const auto tabs = kit::Tabs(view.body, Place::TopBar(146, 88, 12), {Tr(kTrashSetsText), Tr(kBinSetsText)});
  BindTab(book, tabs[0].button, "trashBtn", &EncyclopediaManager::OpenTrashPage);
  BindTab(book, tabs[1].button, "binBtn", &EncyclopediaManager::OpenBinPage);
  BIND(book, trashChosen, tabs[0].chosen);
  BIND(book, binChosen, tabs[1].chosen);
  BIND(book, notice_Trash, tabs[0].dot);
  BIND(book, notice_Bin, tabs[1].dot);

  // The banner ends at 12 + 124 = 136 and the tabs at 146 + 88 = 234, so the list starts 10 below
  // them. Both pages use this place, one behind the other.
  const Place listPlace = Place::Fill(12, 244, 12, 12);
  BIND(book, encyInfiniteScroll,
       BuildList(BIND(book, trashPage, kit::Group(view.body, listPlace)), SetKind::Trash));
  BIND(book, encyInfiniteScrollBin,
       BuildList(BIND(book, binPage, kit::Group(view.body, listPlace)), SetKind::Bin));
  // Reads the list and its scroll through the pointers bound just above, so these two lines can't
  // move up.
  book.encyInfiniteScroll->scroll->content().HeldBy(book, "contentsParents");
  book.encyInfiniteScrollBin->scroll->content().HeldBy(book, "contentsParentsBin");
}

}  // namespace gorvik
