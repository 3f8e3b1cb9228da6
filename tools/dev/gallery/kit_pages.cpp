/*
 * Builds two sample screens straight from the kit's functions, with fixed texts and amounts in
 * place of game data. ShowPieces stacks the pieces in bands down one page; ShowPopup calls it
 * first and then adds a popup and a toast. The labels mix Latin, Korean, Japanese, Chinese and
 * Vietnamese writing, so the gallery's checks for clipped labels and missing glyphs meet all of
 * these.
 */
#include <string>

#include "dev/gallery/gallery.h"
#include "engine/engine.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

// Every piece of the kit on one page, in several scripts.
void ShowPieces(Node& canvas) {
  using namespace kit;
  const PageView page = Page(canvas, "Gorvik");
  Counter(page.header, Place::Right(120, 0, 210, 52), "coin").label.SetText("12.48B");
  Node& body = page.body;

  // Each band's place gives its top and height, and the next starts below it: tabs from 20 to 100,
  // list from 116 to 586, buttons from 606 to 806. A taller band means moving all those under it.
  const auto tabs = Tabs(body, Place::TopBar(20, 80, 20), {"Bins", "쓰레기통", "ゴミ箱", "Thùng rác"});
  // One tab is chosen and another has a dot, so both states stand beside plain tabs.
  tabs[0].chosen.SetActive(true);
  tabs[2].dot.SetActive(true);

  ScrollView& list = ScrollList(body, Place::TopBar(116, 470, 20));
  for (const char* name : {"Banana peel", "찌그러진 깡통", "压扁的罐头"}) {
    const RowView row = ListRow(Group(list.content(), Place::Sized(656, 164)));
    // The row just added is already counted, so the three pictures are 1001, 1002 and 1003.
    row.icon.SetPicture(std::to_string(1000 + list.content().childCount()));
    row.title.SetText(name);
    Label(row.details, Place::TopBar(0, 32), "120g → <color=#177022>135g</color>", kNote.Sized(24).Left());
    Gauge(row.details, Place::BottomBar(6, 32), Tone::Blue).fill.fillAmount = 0.6f;
    // Shared by the button and its cover, so that the cover lies exactly over the button.
    const Place price = Place::Center(0, 0, 190, 96);
    PriceButton(row.action, price, "coin", "4.2A");
    // For the second row alone, to show a covered price between two open ones.
    if (list.content().childCount() == 2) PriceCover(row.action, price, "coin", "19.5C");
  }

  // Six buttons in three columns make two rows: 2 × 92 plus a gap of 14 is 198, just inside the
  // height of 200.
  Node& buttons = Grid(body, Place::TopBar(606, 200, 20), 3, 14).node();
  const Place size = Place::Sized(216, 92);
  TextButton(buttons, size, "Verkaufen");
  TextButton(buttons, size, "받기", Tone::Gold);
  TextButton(buttons, size, "キャンセル", Tone::Red);
  PriceButton(buttons, size, "video", "Miễn phí", Tone::Blue);
  PriceButton(buttons, size, "gem", "1,250", Tone::Purple);
  TextButton(buttons, size, "已领取").button.SetInteractable(false);

  Node& tiles = Row(body, Place::TopBar(826, 124, 20), 18).node();
  Dot(HudButton(tiles, Place::Sized(104, 104), "ticket_guardian", "Gacha").face).SetActive(true);
  IconButton(tiles, Place::Sized(88, 88), "arrow_right");
  Slot(tiles, Place::Sized(120, 120), "gem", "x300", Tone::Purple);
  Toggle(tiles, Place::Sized(130, 88));
  Badge(tiles, Place::Sized(110, 44), "NEW");

  InputField(body, Place::TopBar(970, 88, 20), "Nhập mã quà tặng");
  const GaugeView gauge = Gauge(body, Place::TopBar(1080, 48, 20));
  gauge.fill.fillAmount = 0.85f;
  gauge.label.SetText("128 / 150");
  page.root.SetActive(true);
}

void ShowPopup(Node& canvas) {
  using namespace kit;
  ShowPieces(canvas);
  const PopupView popup = Popup(canvas, "Reward", {620, 620});
  Rays(popup.body, Place::Top(0, -40, 280, 280));
  Slot(popup.body, Place::Top(0, 20, 160, 160), "coin", "1.2A", Tone::Gold);
  Label(popup.body, Place::TopBar(210, 180),
        "Your bin is full of treasure!\n쓰레기통이 보물로 가득해요!\nゴミ箱は宝物でいっぱい！\nThùng rác đầy "
        "kho báu!",
        kBody);
  TextButton(popup.body, PopupButtonPlace(popup.body, 0, 2), "Later", Tone::Blue);
  // The last two numbers of the place are the button's index and how many share the row.
  TextButton(popup.body, PopupButtonPlace(popup.body, 1, 2), "Take");
  popup.root.SetActive(true);
  // Toast hands back its text, so it is the parent node that has to be made active.
  Toast(canvas, "垃圾桶装满了宝物！", 480).node().parent()->SetActive(true);
}

const GalleryPages kPages{
    {.name = "kit-pieces",
     .reach = [](Driver& game) { ShowPieces(game.engine().canvas()); },
     .fromLaunch = true},
    {.name = "kit-popup",
     .reach = [](Driver& game) { ShowPopup(game.engine().canvas()); },
     .fromLaunch = true},
};

}  // namespace
}  // namespace gorvik
