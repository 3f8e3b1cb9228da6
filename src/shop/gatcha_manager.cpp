/*
 * Wires up the gacha page and keeps its cards and notice dots current. Start binds the buttons and
 * launches the cooldown count; after that, a click on a card's draw button runs through
 * DrawFromCard into PlayGacha, while the repeat button replays whatever draw_ holds. The redraws
 * nest: UpdateAllButtons calls SetContentsBox, which calls SetNotice, so a caller picks the widest
 * one it needs.
 */
#include "shop/gatcha_manager.h"

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "ui/menu_support.h"

namespace gorvik {

void GatchaManager::Start() {
  for (int machine = 0; machine < gacha::kMachines; ++machine) BindCard(machine);
  exitBtn->onClick.SetListener([this] { ExitPage(); });
  percentagePanel->exitBtn->onClick.SetListener([this] {
    PlayClick();
    percentagePanel->SetActive(false);
  });
  for (Button* button : {exitRewardBtn, replayBtn_Free})
    button->onClick.SetListener([this] { ExitReward(); });
  autoBtn->onClick.SetListener([this] {
    PlayClick();
    AutoSetting(!autoGacha);
  });
  // draw_ is read at the click, not at binding, so this repeats the latest accepted draw and
  // charges for it.
  replayButton->onClick.SetListener([this] {
    PlayClick();
    PlayGacha(draw_.machine, draw_.count, false);
  });
  StartSequence(CountCooldowns());
}

void GatchaManager::BindCard(int machine) {
  using Card = GachaContentsBox;
  const Card& card = *contentsBoxs[machine];
  card.questionBtn->onClick.SetListener([this, machine] {
    PlayClick();
    if (RefuseIfExhausted(machine)) return;
    percentagePanel->SetItemTexts(machine);
    percentagePanel->SetActive(true);
  });
  card.buttons[Card::kAdButton]->myBtn->onClick.SetListener([this, machine] { OfferAdDraw(machine); });
  for (const std::pair<int, int>& offer : {std::pair{Card::kSingleButton, 1},
                                           {Card::kTenButton, gacha::kTenDraws},
                                           {Card::kFiftyButton, gacha::kFiftyDraws}}) {
    card.buttons[offer.first]->myBtn->onClick.SetListener(
        [this, machine, count = offer.second] { DrawFromCard(machine, count); });
  }
}

void GatchaManager::DrawFromCard(int machine, int cnt) {
  PlayClick();
  bool& giftTaken = Record().otherData.talismanFreeGacha;
  const bool isGift = machine == gacha::kTalisman && cnt == gacha::kTenDraws && !giftTaken;
  // The gift is used up only once PlayGacha accepts; a refusal, such as while another draw runs,
  // leaves it for later.
  if (PlayGacha(machine, cnt, isGift) && isGift) giftTaken = true;
}

void GatchaManager::OnPage() {
  // Asked before the page is activated, so that opening it twice registers just one way back for
  // ExitPage to pop.
  if (!gachaPage->activeSelf()) Hub().SetUIBoolean([this] { ExitPage(); });
  gachaPage->SetActive(true);
  isLoad = true;
  GetEventRemote();
  UpdateAllButtons();
  UpdateContentsCover();
}

void GatchaManager::UpdateContentsCover() const {
  for (const GachaContentsBox* card : contentsBoxs) card->UpdateCover();
}

void GatchaManager::ExitPage() {
  Hub().SetVolume(false);
  PlayClick();
  Hub().PopBackStack();
  gachaPage->SetActive(false);
  percentagePanel->SetActive(false);
}

void GatchaManager::UpdateAllButtons() {
  for (int machine = 0; machine < gacha::kMachines; ++machine) contentsBoxs[machine]->SetText(machine);
  SetContentsBox();
}

void GatchaManager::SetContentsBox() {
  for (int machine = 0; machine < gacha::kMachines; ++machine) contentsBoxs[machine]->SetContens(machine);
  // Comes last, since the dots are worked out from isRVGachaOn on the cards just refreshed.
  SetNotice();
}

void GatchaManager::SetNotice() const {
  const bool talismans = GachaContentsBox::IsFreeTalismanDrawAnnounced();
  const bool adDraw = !Hub().onTutorial && std::ranges::any_of(contentsBoxs, &GachaContentsBox::isRVGachaOn);
  const bool noAds = Record().otherData.playerNoAds == 1;
  // With both a talisman draw announced and a video draw waiting, only notice lights, for adNotice
  // needs the other to be absent. When playerNoAds is 1, adNotice stays dark and notice stands for
  // both.
  notice->SetActive(noAds ? adDraw || (talismans && !Hub().onTutorial) : talismans);
  adNotice->SetActive(!noAds && adDraw && !talismans);
}

}  // namespace gorvik
