/*
 * Fills the cards of the draw machines and the odds panel from the record and the tables. Prices,
 * tickets, levels and odds come from the gacha functions, and the code here turns them into texts,
 * covers and notices. SetContens refreshes a card: it prices the buttons first, then lets a free
 * draw replace the price, and leaves in isRVGachaOn whether such a draw is waiting. The machine's
 * number serves as the index into the text arrays, so their order has to match the machines.
 */
#include "shop/gacha_contents_box.h"

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "shop/gacha_rules.h"
#include "shop/gatcha_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kOpensLaterText = 260017;
constexpr std::array kBlurbTexts = {1090012, 1090013, 1090014, 1090015};
// Has entries for two machines only, so the HasTiers check in SetText has to keep the others out.
constexpr std::array kTitleTexts = {260001, 260002};
constexpr std::array kOddsTitleTexts = {260008, 260009, 1090004, 1090005};

constexpr int kThemesForFreeTalismans = 10;
constexpr int kMostAdDrawsShown = 999;

std::string OddsLine(int machine, const gacha::Chance& chance) {
  const std::string percent = ToShortText(chance.percent, 2);
  if (gacha::HasTiers(machine))
    return Format("{0}: {1}%", gacha::Equipment(machine, chance.row).grade, percent);
  // These names have a colon of their own.
  return Format("{0} ({1}%)", Tr(Data().artifact.listartifactRow[chance.row].artifact_description), percent);
}

}  // namespace

void ShowDrawPrice(int machine, int count, Image& icon, Text& price) {
  const bool tickets = gacha::PaysWithTickets(machine, count);
  // Tickets have to cover the whole draw: nine of them do not count towards a draw of ten, which
  // then shows its diamond price.
  icon.SetPicture(tickets ? gacha::TicketPicture(machine) : "gem");
  price.SetText(ToText(tickets ? count : gacha::ReturnGachaPrice(machine, count)));
}

void GachaButton::ShowPrice(int machine, int count) {
  ShowDrawPrice(machine, count, *icon, *price);
  unActiveBtn->SetActive(!gacha::CanDraw(machine, count));
}

void GachaButton::ShowFree(int machine) {
  price->SetText(Tr(kFreeText));
  // Nothing has to be paid here, so only an exhausted machine grays the button.
  unActiveBtn->SetActive(gacha::IsExhausted(machine));
}

bool GachaContentsBox::IsFreeTalismanDrawAnnounced() {
  return !Record().otherData.talismanFreeGacha && Count(Record().unlocked_Theme) >= kThemesForFreeTalismans &&
         !gacha::IsExhausted(gacha::kTalisman);
}

void GachaContentsBox::SetText(int type) const {
  if (!gacha::HasTiers(type)) return;
  const int level = gacha::Level(type);
  // Levels are stored from 0 and shown from 1, so a stored 2 reads as 3. The top level shows a
  // word in place of a number.
  title->SetText(Tr(kTitleTexts[type], level < gacha::TopLevel(type) ? ToText(level + 1) : Tr(kMaximumText)));
}

void GachaContentsBox::SetContens(int type) {
  // A machine with nothing left to give says so on its card rather than only when tapped.
  blurb->SetText(Tr(gacha::IsExhausted(type) ? gacha::AtTheTopText(type) : kBlurbTexts[type]));
  buttons[kTenButton]->ShowPrice(type, gacha::kTenDraws);
  buttons[kFiftyButton]->ShowPrice(type, gacha::kFiftyDraws);
  if (type == gacha::kTalisman) {
    isRVGachaOn = IsFreeTalismanDrawAnnounced();
    notice->SetActive(isRVGachaOn);
    // Has to follow ShowPrice, which would write the price and its cover over the free text.
    if (isRVGachaOn) buttons[kTenButton]->ShowFree(type);
    // The talisman card ends here, with its single and video buttons and its ticket line
    // untouched.
    return;
  }
  if (type == gacha::kFoot && Hub().gachaManager->onTutorial) buttons[kTenButton]->ShowFree(type);
  buttons[kSingleButton]->ShowPrice(type, 1);
  ticketText->SetText(ToText(gacha::Tickets(type)));
  ShowAdDraw(type);
}

void GachaContentsBox::ShowAdDraw(int type) {
  const GatchaManager& manager = *Hub().gachaManager;
  const OtherData& other = Record().otherData;
  const int perDay = manager.ReturnAdsGachaCount(type);
  // Keeps the remainder shown below between 0 and perDay. The clamp needs a perDay that is not
  // negative.
  const int taken = std::clamp(other.FreeGacha[type], 0, perDay);
  const int seconds = ToInt(other.timers[type]);
  isRVGachaOn = manager.IsAdDrawReady(type) && !gacha::IsExhausted(type);

  const GachaButton& button = *buttons[kAdButton];
  button.unActiveBtn->SetActive(!isRVGachaOn);
  button.rvIcon->SetActive(seconds <= 0);
  button.timer->SetActive(seconds > 0);
  // 125 seconds read as 2:05.
  button.timer->SetText(Format("{0}:{1:D2}", seconds / 60, seconds % 60));
  // Only the remainder is capped: with 2000 a day and one taken, this shows (999/2000).
  button.rvCount->SetText(Format("({0}/{1})", std::min(perDay - taken, kMostAdDrawsShown), perDay));
  // At most one of the two notices shows, and playerNoAds decides which.
  notice->SetActive(isRVGachaOn && other.playerNoAds == 1);
  rvNotice->SetActive(isRVGachaOn && other.playerNoAds != 1);
}

void GachaContentsBox::UpdateCover() const {
  if (levelCover == nullptr) return;
  const int themes = Data().common.gacha_talisman_artifact_open_theme;
  levelCover->SetActive(Count(Record().unlocked_Theme) < themes);
  levelCoverText->SetText(Tr(kOpensLaterText, themes));
}

void PercentagePanel::SetItemTexts(int type) const {
  title->SetText(Tr(kOddsTitleTexts[type]));
  const std::vector<gacha::Chance> odds = gacha::Odds(type);
  for (int line = 0; line < Count(items); ++line) {
    // Hides the whole line, not just its text, when the machine has fewer odds than the panel has
    // lines. Odds beyond the last line are not shown.
    items[line]->node().parent()->SetActive(line < Count(odds));
    if (line >= Count(odds)) continue;
    items[line]->SetText(OddsLine(type, odds[line]));
    icons[line]->SetPicture(gacha::PrizePicture(type, odds[line].row));
  }
}

}  // namespace gorvik
