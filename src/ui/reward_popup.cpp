/*
 * Shows an offer with a button to take it. Open fills in the texts and pictures, and both the
 * cancel button and the hub's back handling lead to ClosePopup.
 */
#include "ui/reward_popup.h"

#include <utility>

#include "core/game_manager.h"
#include "data/text.h"
#include "engine/ui.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kWatchText = 1101000;

}  // namespace

RewardPopup::Offer RewardPopup::ForVideo(int title, int document, const char* picture) {
  return {title, document, picture, kWatchText, "video"};
}

void RewardPopup::Start() {
  cancle->onClick.SetListener([this] {
    PlayClick();
    ClosePopup();
  });
}

void RewardPopup::Open(const Offer& offer, std::function<void()> onTake) {
  title->SetText(Tr(offer.title));
  document->SetText(Tr(offer.document));
  icon->SetPicture(offer.picture);
  rewardText->SetText(Tr(offer.buttonText));
  rewardIcon->SetPicture(offer.buttonPicture);
  // Replaces the previous offer's action. Taking does not close the popup by itself, so onTake
  // must see to that.
  rewardBtn->onClick.SetListener(std::move(onTake));
  SetActive(true);
  Hub().SetUIBoolean([this] { ClosePopup(); });
}

void RewardPopup::ClosePopup() {
  // A repeated call must not pop the back stack twice.
  if (!activeSelf()) return;
  SetActive(false);
  Hub().PopBackStack();
}

}  // namespace gorvik
