#include <algorithm>

#include "core/money_effect.h"
#include "core/reward_effects.h"
#include "data/pool_manager.h"
#include "engine/drawing/fonts.h"
#include "engine/random.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

struct FlyingIcon {
  const char* poolKey;
  const char* picture;
};

constexpr FlyingIcon kFlyingIcons[] = {
    {"CoinImage", "coin"},      {"GemImage", "gem"},           {"EXPEffect", "exp"},
    {"ChewImage", "gum"},       {"ToothEffect", "toothpaste"}, {"PhoneEffect", "phone"},
    {"RiceEffect", "rice"},     {"BookEffect", "book"},        {"JunkEffect", "junk"},
    {"MagnetEffect", "magnet"}, {"TongEffect", "tongs"},
};

struct FloatingAmount {
  const char* poolKey;
  // Shown before the number; none if empty.
  const char* picture;
  Color color;
  float typeSize;
  float seconds;
  float rise;
};

constexpr FloatingAmount kFloatingAmounts[] = {
    {MoneyEffect::kCoins, "coin", kit::kYellow, 60, 1.1f, 130},
    {MoneyEffect::kDamage, "", kit::kCoral, 72, 0.8f, 90},
    {MoneyEffect::kBallPoints, "", kit::kWhite, 44, 0.7f, 70},
};

// The root flies straight; the picture on it pops up and swings out to one side, which bends its path.
void BuildFlyingIcon(Node& root, const std::string& picture) {
  constexpr float kSeconds = 0.45f;
  root.name = kFlyingIconName;
  Node& icon = kit::Icon(root, Place::Sized(58, 58), picture).node();
  const Vec2 swing{CosmeticRng().Range(-70.0f, 70.0f), -70};
  const Curve reach{{0, 0}, {0.13f, 1, Ease::OutQuad}, {kSeconds, 0, Ease::InQuad}};
  root.Add<Animator>().AddDefaultClip("fly", kSeconds, [&icon, swing, reach](float t) {
    icon.SetAnchoredPosition(swing * reach(t));
    icon.SetScale(Eased(Ease::OutBack, std::min(1.0f, t / 0.12f)));
    icon.SetRotation(swing.x * 0.4f * reach(t));
  });
}

// In type sizes. Measuring would lay out texts that are never drawn.
float GuessWidth(const std::string& amount) {
  constexpr float kDigit = 0.62f;
  // A Korean unit is three bytes long and about one size wide.
  constexpr float kByteOfUnit = 0.3f;
  float width = 0;
  for (unsigned char byte : amount) width += byte < 0x80 ? kDigit : kByteOfUnit;
  return width;
}

void BuildFloatingAmount(Node& root, const FloatingAmount& look) {
  auto& effect = root.Add<MoneyEffect>();
  Node& body = root.AddChild();
  auto& group = body.Add<CanvasGroup>();
  const float size = look.typeSize;
  Text& text = BIND(
      effect, myText,
      kit::Label(body, Place::Sized(size * 6, size * 1.4f), "", kit::kHuge.Sized(size).Colored(look.color)));
  Node& icon = kit::Icon(body, Place::Sized(size, size), look.picture).node();
  const float iconRoom = *look.picture ? size / 2 : 0;
  text.node().SetAnchoredPosition({iconRoom, 0});

  // It pops in from small, but never from smaller than the least type that reads.
  const Curve scale{{0, std::max(0.3f, kLeastTextSize / size)}, {0.1f, 1.25f, Ease::OutQuad}, {0.22f, 1}};
  const Curve alpha{{look.seconds * 0.7f, 1}, {look.seconds, 0}};
  const auto pose = [&, scale, alpha, look](float t) {
    body.SetScale(scale(t));
    body.SetAnchoredPosition({0, look.rise * effect.riseShare * Eased(Ease::OutCubic, t / look.seconds)});
    group.alpha = alpha(t) * effect.ShareBelowTitle();
    icon.SetAnchoredPosition({-look.typeSize * GuessWidth(text.text()) / 2 - 4, 0});
  };
  root.Add<Animator>().AddDefaultClip("float", look.seconds, pose).AtEnd([&effect] {
    effect.ReturnObject();
  });
}

}  // namespace

void RegisterRewardTemplates() {
  PoolManager& pool = *PoolManager::inst;
  for (const FlyingIcon& icon : kFlyingIcons) {
    pool.Register(icon.poolKey, [&icon](Node& root) { BuildFlyingIcon(root, icon.picture); });
  }
  for (const FloatingAmount& look : kFloatingAmounts) {
    pool.Register(look.poolKey, [&look](Node& root) { BuildFloatingAmount(root, look); });
  }
}

}  // namespace gorvik
