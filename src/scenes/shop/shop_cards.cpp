/*
 * Builds the two kinds of shop card, the wide pack card with its lines of goods and the upright
 * gem card, and binds their parts into ItemShopPanel and GemShopPanel. Texts for names, counts and
 * prices start empty, so a card is a frame to be filled by its panel. Sizes are worked out from
 * the place the caller gives, which lets the same functions serve pages, sheets and narrow
 * columns. BuildEventPackCard builds a pack card for the manager that BuildShop has put on the
 * hub.
 */
#include "scenes/shop/shop_cards.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "shop/item_shop_manager.h"
#include "shop/pack_rules.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr int kHotText = 1090108;
constexpr int kNewText = 1090109;
constexpr int kTakenText = 1090110;

constexpr float kCardRadius = 26;
constexpr float kTitleHeight = 58;
constexpr float kButtonWidth = 160;
constexpr float kLineGap = 4;

// One line of goods: a square icon as high as the line, then the text. The type is 0.58 of the
// height but at most 27, so a line of 40 gets 23.2 and a line of 60 is held at 27.
ItemShopSlot& BuildLine(Node& column, float height) {
  Image& pill = kit::Rounded(column, Place::Sized(column.size().x, height), kit::kWhite, 14);
  Node& root = pill.node();
  auto& slot = root.Add<ItemShopSlot>();
  BIND(slot, panel, pill);
  slot.freeColor = Color::Hex(0xeefbe2);
  slot.cashColor = Color::Hex(0xf4efff);
  slot.bonusColor = Color::Hex(0xffeaa6);
  BIND(slot, icon, kit::Icon(root, Place::Left(4, 0, height, height)));
  BIND(slot, count,
       kit::Label(root, Place::Fill(height + 10, 1, 6, 1), "",
                  kit::kHeading.Sized(std::min(height * 0.58f, 27.0f)).Left().Wrapped()));
  // A child of the icon, so it moves and hides with it.
  BIND(slot, autoIcon, kit::Icon(slot.icon->node(), Place::BottomLeft(-10, -4, 34, 22), "forever"));
  return slot;
}

// Returns the badge's plate, not its text, hidden at first. The hot and the new sign take the same
// corner, so they cover each other if both are shown.
Node& BuildSign(Node& card, int text, Tone tone) {
  Node& sign = *kit::Badge(card, Place::TopRight(14, 10, 104, 42), Tr(text), tone).node().parent();
  return kit::Hidden(kit::Wiggle(sign));
}

// The buy button and the cover for a pack already taken share one place. The cover is added later
// and starts hidden, so showing unableBtn lays it over the button.
void BuildBuyButton(Node& body, ItemShopPanel& card) {
  const Place place = Place::Right(0, 0, kButtonWidth, 96);
  const kit::ButtonView buy = kit::BlankButton(body, place, Tone::Gold);
  BIND(card, myBtn, buy.button);
  // A row, so that a price without its diamond is centred.
  Node& price = kit::Row(buy.face, Place::Fill(), 0).node();
  BIND(card, priceIcon, kit::Icon(price, Place::Sized(44, 44), "gem"));
  BIND(card, price, kit::Label(price, Place::Sized(96, 46), "", kit::kBold));
  BIND(card, notice, kit::Dot(buy.button.node()));
  // A word stands where the other cards show a price, so the check goes over it and leaves it the width.
  const kit::PriceView taken = kit::PriceCover(body, place, "check", Tr(kTakenText));
  taken.icon.node().SetPlace(Place::Top(0, 2, 34, 34));
  taken.label.node().SetPlace(Place::BottomBar(4, 38, 8));
  BIND(card, unableBtn, kit::Hidden(taken.root));
}

}  // namespace

// Counts the slots that are not kNone wherever they stand, so ids of 5, kNone, 7 give 2.
int GoodsCount(const PackageRow& row) {
  return static_cast<int>(std::ranges::count_if(row.goods_id, [](int id) { return id != kNone; }));
}

ItemShopPanel& BuildPackCard(Node& parent, const Place& place, int lines) {
  Image& panel = kit::Card(parent, place, Tone::Purple, kCardRadius);
  Node& root = kit::Hidden(panel.node());
  auto& card = root.Add<ItemShopPanel>();
  BIND(card, panel, panel);
  // The card keeps two pictures to switch between: the purple one it was built with and a green
  // one made for the same radius and height, so that the swap does not change its shape.
  card.cashPanel = panel.picture();
  card.freePanel = &kit::PlatePicture(Finish::Raised, Tone::Green, kCardRadius, root.size().y);
  // On a card 220 high the bottom inset is 166, which leaves 46 for the name. The right inset of
  // 124 clears the signs, which reach 118 in from that edge.
  BIND(card, name,
       kit::Label(root, Place::Fill(20, 8, 124, root.size().y - kTitleHeight + 4), "", kit::kBold.Left()));
  BIND(card, sign, BuildSign(root, kHotText, Tone::Red));
  BIND(card, newSign, BuildSign(root, kNewText, Tone::Blue));

  Node& body = kit::Group(root, Place::Fill(12, kTitleHeight, 16, 20));
  // The art is a square as high as the body. A card of 220 leaves 142 after the title's 58 and the
  // 20 below, and the column of goods starts 10 to the right of it.
  const float side = body.size().y;
  const Place art = Place::Left(0, 0, side, side);
  kit::Rays(body, art, kit::kWhite.WithAlpha(0.8f)).SetScale(1.15f);
  BIND(card, icon, kit::Icon(body, art));

  // Up to near the button, for goods as long as "Bônus de guardião x2".
  LayoutGroup& column = kit::Column(body, Place::Fill(side + 10, 0, kButtonWidth + 6, 0), kLineGap);
  BIND(card, itemSlot, column);
  column.verticalAlign = Align::Center;
  // Solved from n lines and n - 1 gaps filling the side. Three lines in 142 get 146 / 3 - 4, about
  // 44.7, and four lines in 172 get 40. The cap of 60 keeps a lone line from filling the card, and
  // the column centres what is left. The max with 1 avoids a division by zero for a card without
  // goods.
  const float lineHeight =
      std::min(60.0f, (side + kLineGap) / static_cast<float>(std::max(1, lines)) - kLineGap);
  for (int line = 0; line < lines; ++line) BIND_NEXT(card, slots, BuildLine(column.node(), lineHeight));
  BuildBuyButton(body, card);
  return card;
}

// Each measure is a share of the card with a cap. At 332 by 432 the type is held at 36, the button
// at 100 and the margin is about 19.9, while at 140 by 200 they shrink to 21, 60 and 8.4.
GemShopPanel& BuildGemCard(Node& parent, const Place& place) {
  Node& root = kit::Card(parent, place, Tone::Blue, kCardRadius).node();
  auto& card = root.Add<GemShopPanel>();
  const Vec2 size = root.size();
  const float type = std::min(size.x * 0.15f, 36.0f);
  const float buttonHeight = std::min(size.y * 0.3f, 100.0f);
  const float margin = size.x * 0.06f;
  BIND(card, name, kit::Label(root, Place::TopBar(margin, type * 1.35f, 8), "", kit::kBold.Sized(type)));

  // Clear of the whole of the button, which answers a little beyond its face.
  Node& stage = kit::Group(root, Place::Fill(0, margin + type * 1.35f, 0, buttonHeight + margin + 24));
  // The art scales with the shorter side of what the name and the button leave free. For 332 by
  // 432 the stage is about 219.6 high, so height decides, not width.
  const float side = std::min(stage.size().x, stage.size().y);
  kit::Rays(stage, Place::Sized(side * 1.1f, side * 1.1f), kit::kWhite.WithAlpha(0.8f));
  BIND(card, icon, kit::Icon(stage, Place::Center(0, side * 0.14f, side * 0.6f, side * 0.6f)));
  BIND(card, count,
       kit::Label(stage, Place::BottomBar(0, type * 1.45f, 8), "", kit::kBold.Sized(type * 1.1f)));

  // The button's top is at margin + 6 + buttonHeight, which is 18 below the foot of the stage.
  const kit::ButtonView buy =
      kit::PriceButton(root, Place::BottomBar(margin + 6, buttonHeight, margin), "gem", "", Tone::Gold);
  BIND(card, myBtn, buy.button);
  BIND(card, priceGem, *buy.label);
  return card;
}

void BuildEventPackCard(Node& parent, const Place& place) {
  // Takes the largest count among the rows with the event prefix, so the one card has lines enough
  // for whichever of them it shows. Without such a row it gets 0.
  int lines = 0;
  for (const Shops::Shop& row : Data().shop.listshopRow) {
    if (row.product_id.starts_with(kEventPackPrefix)) lines = std::max(lines, GoodsCount(row));
  }
  // The pointer is followed without a test, so BuildShop has to run before this.
  ItemShopManager& shop = *Hub().itemShopManager;
  BIND(shop, Event01PagePanel, BuildPackCard(parent, place, lines));
}

}  // namespace gorvik
