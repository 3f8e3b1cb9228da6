/*
 * Runs the shop page that the event games share. SetPage must come first, since it takes the slots
 * from the pool; UpdatePage then refills those slots for the running event on opening and after a
 * purchase or a restock. OnPage, ExitPage and Buy first let CloseIfEventIsOver shut everything if
 * the event has ended meanwhile. The sold flags and the restock count live in the player's record,
 * so the page itself keeps no state of a sale.
 */
#include "events/christmas_event_shop.h"

#include <algorithm>
#include <array>

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/shared_texts.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/bind.h"
#include "engine/ui.h"
#include "events/event_page.h"
#include "events/suika_game_manager.h"
#include "shop/item_shop_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

// Indexed by IndexOf(event), so the order must match that of the game events.
constexpr int kDescriptionTexts[] = {700108, 700148, 700155, 700173};
constexpr double kToastSeconds = 2;

EventState Running() {
  return Hub().eventPage->eventState;
}

// True means that the event's pages have just been closed, and the caller must return without
// touching them.
bool CloseIfEventIsOver() {
  EventGame& game = EventGame::Of(Running());
  if (game.ReturnNowEventState()) return false;
  game.CloseEventPage();
  return true;
}

bool IsSold(const event_goods::Row& row) {
  const std::vector<bool>& sold = Record().otherData.eventBuyCheck;
  // Row ids count from 1. A list shorter than the id means not sold: with 3 flags, row 5 is still
  // for sale.
  return row.id <= Count(sold) && sold[row.id - 1];
}

void MarkSold(const event_goods::Row& row) {
  std::vector<bool>& sold = Record().otherData.eventBuyCheck;
  // Grows the list just far enough and never shrinks it: with 3 flags, selling row 5 makes it 5
  // long, and row 4 stays unsold.
  sold.resize(std::max(Count(sold), row.id));
  sold[row.id - 1] = true;
}

bool CanBuy(const event_goods::Row& row, EventState event) {
  return !IsSold(row) && row.price_event_money <= Record().*RulesOf(event).currency;
}

int RestockPrice() {
  return event_goods::RestockPrice(Record().otherData.rerollCnt, Data().common.EVENT_initial_shop_refresh_dia,
                                   Data().common.EVENT_initial_shop_refresh_free);
}

}  // namespace

void ChristmasEventSlot::SetSlot(const event_goods::Row& row, EventState event) {
  const EquipmentRow* piece = event_goods::OfferedEquipment(row.goods_type);
  icon->SetPicture(event_goods::Picture(row.goods_type));
  showGrade(piece ? piece->color : 0);
  equipTier->SetText(piece ? piece->grade : "");
  _name->SetText(Tr(row.name));
  title->SetText(event_goods::Title(row));
  for (Image* currency : {priceIcon, unablePriceIcon}) currency->SetPicture(priceIcons[IndexOf(event)]);
  for (Text* text : {price, priceUnactive}) text->SetText(Currency::ToPriceString(row.price_event_money));
  soldOut->SetActive(IsSold(row));
  // Covers the button both when the goods are sold and when the balance is too small; a balance
  // equal to the price is enough.
  lockedBtn->SetActive(!CanBuy(row, event));
}

void ChristmasEventShop::SetPage() {
  // The first event's list sets the number of slots for all events. UpdatePage reads one row per
  // slot, so every other list needs at least as many rows.
  for (int i = 0; i < Count(Data().eventsShop.listeventshops.front()); ++i) {
    auto& slot = PoolManager::inst->GetPoolItem<ChristmasEventSlot>(ChristmasEventSlot::kPoolKey);
    slot.node().SetParent(*contentsParents);
    slot.SetActive(true);
    BIND_NEXT(*this, contents, slot);
  }
  resetBtn->onClick.SetListener([this] { Reroll(); });
  exitBtn->onClick.SetListener([this] { ExitPage(); });
  UpdatePage();
}

void ChristmasEventShop::UpdatePage() {
  if (const EventState event = Running(); event != EventState::None) {
    const auto& rows = Data().eventsShop.listeventshops[IndexOf(event)];
    for (int i = 0; i < Count(contents); ++i) {
      contents[i]->SetSlot(rows[i], event);
      // The listener keeps its own copy of the row and is bound again at each redraw, so a tap
      // buys what the slot shows.
      contents[i]->myBtn->onClick.SetListener([this, row = rows[i]] { Buy(row); });
    }
    bottomDiscript->SetText(Tr(kDescriptionTexts[IndexOf(event)]));
  }
  SetResetPriceBtn();
  Hub().itemShopManager->UpdateEvent01Page();
}

void ChristmasEventShop::SetTimer(const std::string& text) const {
  timer->SetText(text);
}

void ChristmasEventShop::OnPage(int btnType) {
  if (CloseIfEventIsOver()) return;
  GameManager& hub = Hub();
  const bool overBallGame = btnType != 0 && Running() == EventState::EventSuika;
  page->SetParent(overBallGame ? *hub.suikaGameManager->shopParents : *hub.eventPage->eventShopParents);
  const std::array tops{mergeGameTop, phoneTop, riceTop, bookTop};
  for (EventState event : kGameEvents) tops[IndexOf(event)]->SetActive(event == Running());
  UpdatePage();
  PlayClick();
  hub.SetUIBoolean([this] { ExitPage(); });
  page->SetActive(true);
}

void ChristmasEventShop::ExitPage() {
  if (CloseIfEventIsOver()) return;
  EventGame::Of(Running()).SetStartButton();
  Hub().backBtnLock = false;
  page->SetActive(false);
  PlayClick();
  Hub().PopBackStack();
}

void ChristmasEventShop::Buy(const event_goods::Row& row) {
  // The slot shows the state at the last redraw, so the event and the balance are checked again at
  // the tap.
  if (CloseIfEventIsOver() || !CanBuy(row, Running())) return;
  (Hub().*RulesOf(Running()).removeCurrency)(row.price_event_money);
  // A negative value marks goods sold once per restock; others can be bought again.
  if (row.infinity_purchase < 0) MarkSold(row);
  event_goods::Grant(row);
  // Redraws every slot, because the smaller balance may now lock others as well.
  UpdatePage();
  CallToastMessage();
}

void ChristmasEventShop::CallToastMessage() {
  // A purchase while the message is up does not extend it: shown at 0 s, it goes at 2 s even after
  // another purchase at 1.5 s.
  if (toastMessage->activeSelf()) return;
  toastMessage->SetActive(true);
  After(kToastSeconds, [this] { toastMessage->SetActive(false); });
}

void ChristmasEventShop::SetResetPriceBtn() const {
  const int price = RestockPrice();
  for (Text* text : {resetPrice, resetPriceUnactive}) {
    text->SetText(price == 0 ? Tr(kFreeText) : Currency::ToPriceString(price));
  }
  resetBtnUnacitve->SetActive(!Hub().ReturnPlayerMoneyCheck(price, true));
}

void ChristmasEventShop::Reroll() {
  if (!Hub().ReturnPlayerMoneyCheck(RestockPrice(), true)) return;
  Hub().RemovePlayerGem(RestockPrice());
  OtherData& other = Record().otherData;
  // Clears the flags but keeps the length of the list, so goods sold once are for sale again.
  other.eventBuyCheck.assign(other.eventBuyCheck.size(), false);
  // Counted only after paying, because RestockPrice depends on this count and would otherwise
  // charge for the next restock.
  ++other.rerollCnt;
  UpdatePage();
}

}  // namespace gorvik
