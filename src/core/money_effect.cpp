#include "core/money_effect.h"

#include "data/currency.h"
#include "data/pool_manager.h"
#include "engine/camera.h"
#include "engine/drawing/text.h"

namespace gorvik {

MoneyEffect& MoneyEffect::Show(const std::string& key, Node& parent, double price) {
  auto& effect = PoolManager::inst->GetPoolItem<MoneyEffect>(key);
  effect.key_ = key;
  effect.myText->SetText(Currency::ToCurrencyString(price));
  Node& node = effect.node();
  node.SetParent(parent);
  node.SetPosition(Camera::main().WorldToScreenPoint({}));
  node.SetScale(1);
  node.SetActive(true);
  return effect;
}

void MoneyEffect::ReturnObject() {
  PoolManager::inst->ReturnPoolObject(key_, node());
}

}  // namespace gorvik
