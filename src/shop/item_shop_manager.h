#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "shop/item_shop_panel.h"

namespace gorvik {

// The shop: its package, weekly and diamond pages, the pack cards that lie in other pages, and the granting
// of what they sell.
class ItemShopManager : public Component {
 public:
  static constexpr const char* kPowerUpPack = "gorvik_pack_5";
  static constexpr const char* kAutoSellPack = "gorvik_pack_4";
  static constexpr const char* kMetalPack = "gorvik_pack_9";

  // The picture of these goods; empty for an id that the shop does not know.
  static std::string ReturnIcon(int id);
  static void AddReward(int id, int buyType, int count);

  // These grant without asking for payment, show the grant popup and save. What no row carries grants
  // nothing.
  void GetShopItem(const std::string& productId);
  void GetShop3Item(const std::string& productId);
  void GetGemShopItem(int order);
  void GetItem(int id, int count);

  void OnStart();
  void Closer() const;
  void OnPage();
  void ExitPage() const;

  // The package page and the weekly page. Each also redraws the cards in other pages.
  void UpdatePage();
  void UpdatePage3();
  void UpdateEvent01Page();
  // Shows the time left until the weekly packs return.
  void ReturnTimer(float seconds) const;

  Button* openBtn = nullptr;
  Button* exitBtn = nullptr;
  Node* notice = nullptr;

  // The whole shop, and the three pages in it.
  Node* popup = nullptr;
  Node* popup_Packs = nullptr;
  Node* popup_Weekly = nullptr;
  Node* popup_Gem = nullptr;
  // In the order of those pages.
  std::vector<Button*> tabBtns;
  std::vector<Node*> tabMarks;
  Node* contentsParent = nullptr;
  Node* weeklyContentsParent = nullptr;
  Node* gemContentsParent = nullptr;
  Text* timer = nullptr;
  Node* soldOutImage = nullptr;

  // One per set of the package table, per set of the weekly table, and per row of the diamond shop.
  std::vector<ItemShopPanel*> panels;
  std::vector<ItemShopPanel*> panels3;
  std::vector<GemShopPanel*> panels_Gem;

  ItemShopPanel* powerUpPagePanel = nullptr;
  ItemShopPanel* autoSellPagePanel = nullptr;
  ItemShopPanel* metalCollectPanel = nullptr;
  ItemShopPanel* Event01PagePanel = nullptr;
  // The diamond shop in small, which takes the metal card's place once that is sold out.
  Node* collectMiniShop = nullptr;
  std::vector<GemShopPanel*> panels_Collect;

  Node* compleatePopup = nullptr;
  Button* compleateBtn = nullptr;
  Node* rewardParent = nullptr;

 private:
  using Grant = void (ItemShopManager::*)(const std::string& productId);

  void OpenGrantPopup() const;
  void AddRewardLine(int id, const std::string& count, bool forGood) const;
  void GrantPackage(const PackageRow& row) const;
  void FinishGrant();

  void ShowTab(int tab) const;
  void SetPage_Gem(const std::vector<GemShopPanel*>& cards);
  void BuyWithGems(const Shops2::Shop2& row);
  void Offer(const ItemShopPanel& card, const PackageRow& row, std::optional<int> bought, Grant grant);
  void Buy(const PackageRow& row, Grant grant);

  void UpdatePackCards();
  void UpdateBoostCard(const ItemShopPanel& card, const char* productId, bool owned);
  void UpdatePowerUpPage();
  void UpdateAutoSellPage();
  void UpdateMetalCollectPage();
  void CollectMiniShopState(bool state) const { collectMiniShop->SetActive(state); }
  static std::string ReturnEventShopKey();
  void BuyEventPack(const PackageRow& row);
};

}  // namespace gorvik
