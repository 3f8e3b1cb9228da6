/*
 * Shows the ads of the local ad service: a card that counts down, and a banner at the bottom. The
 * service keeps the time; Update reads the seconds left and swaps the gauge for a button at zero.
 * Both buttons and the back key go through Close to the service, and HideCard is the call that
 * takes the card down. The banner is a sibling of the card, so each is shown and hidden on its
 * own.
 */
#include <cmath>

#include "data/text.h"
#include "engine/numbers.h"
#include "engine/rig.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "scenes/kit/guardian.h"
#include "scenes/kit/kit.h"
#include "scenes/services/service_screen.h"
#include "scenes/start/start_pieces.h"

namespace gorvik {

// Draws the house ads: a full-screen card that counts down, and the banner.
class HouseAdCard : public ServiceScreen, public AdPresenter {
 public:
  HouseAdCard() { ads_.presenter = this; }
  ~HouseAdCard() override { ads_.presenter = nullptr; }

  void ShowCard(AdKind kind) override;
  void HideCard() override { SetActive(false); }
  void SetBannerVisible(bool visible) override { banner->SetActive(visible); }
  void Update() override;
  void Close() { ads_.CloseCard(); }

  Rig* guardian = nullptr;
  Text* tip = nullptr;
  Node* waiting = nullptr;
  Image* gauge = nullptr;
  Text* countDown = nullptr;
  Text* warning = nullptr;
  Button* closeBtn = nullptr;
  Button* doneBtn = nullptr;
  Text* doneText = nullptr;
  Node* banner = nullptr;

 private:
  void OnBackKey() override { Close(); }

  HouseAds& ads_ = Platform::current().standIns->ads;
  int cardsShown_ = 0;
};

namespace {

using kit::Tone;

constexpr int kHouseAdText = 1060000;
constexpr int kRewardInText = 1060001;
constexpr int kForfeitText = 1060002;
constexpr int kCollectText = 1060003;
constexpr int kContinueText = 1060004;
constexpr int kBannerText = 1060005;
constexpr int kFirstTipText = 1060010;
constexpr int kTips = 5;

void BuildPoster(Node& strip, HouseAdCard& card) {
  Node& poster = kit::PopIn(kit::Group(strip, Place::Center(0, 50, 660, 900)));
  kit::Rays(poster, Place::Center(0, -10, 900, 900), kit::kWhite.WithAlpha(0.22f));
  kit::Bob(AddLogo(poster, Place::Top(0, 0, 520, 290)), {0, 6}, 2.4f);
  kit::Icon(poster, Place::Center(-130, -50, 300, 316), "splash_bin");
  BIND(card, guardian, kit::Guardian(poster, Place::Center(165, -60, 260, 300)));
  Node& bubble = kit::Card(poster, Place::BottomBar(10, 190, 10), Tone::Cream, 34).node();
  BIND(card, tip, kit::Label(bubble, Place::Fill(30, 16, 30, 24), "", kit::kBody.Sized(32)));
}

void BuildCountdown(Node& strip, HouseAdCard& card) {
  // The gauge with its warning and the done button share this foot, and Update shows one or the
  // other.
  Node& foot = kit::Group(strip, Place::Center(0, -510, 620, 130));
  Node& waiting = BIND(card, waiting, kit::Group(foot));
  const kit::GaugeView gauge = kit::Gauge(waiting, Place::TopBar(4, 60, 30), Tone::Green);
  BIND(card, gauge, gauge.fill);
  BIND(card, countDown, gauge.label);
  BIND(card, warning, kit::Label(waiting, Place::BottomBar(8, 44), Tr(kForfeitText), kit::kLight.Sized(25)));

  const kit::ButtonView done = kit::TextButton(foot, Place::Sized(460, 112), "");
  kit::PopIn(BIND(card, doneBtn, done.button).node());
  BIND(card, doneText, *done.label);
}

Node& AddBanner(Node& layer) {
  Node& banner = kit::Card(layer, Place::Bottom(0, 0, 720, 100), Tone::Purple, 14).node();
  kit::Icon(banner, Place::Left(16, 3, 76, 76), "splash_bin");
  // The text keeps clear of the icon, which ends at 92, and of the badge, which takes up 226 on
  // the right.
  kit::Label(banner, Place::Fill(104, 8, 236, 14), Tr(kBannerText), kit::kBold.Sized(27).Left());
  kit::Badge(banner, Place::Right(14, 3, 212, 40), Tr(kHouseAdText), Tone::Navy);
  return kit::Hidden(banner);
}

}  // namespace

void HouseAdCard::ShowCard(AdKind kind) {
  const bool rewarded = kind == AdKind::Rewarded;
  // The tips go round in turn: the first card takes text 1060010, the fifth 1060014 and the sixth
  // 1060010 again.
  tip->SetText(Tr(kFirstTipText + cardsShown_++ % kTips));
  // Has to precede the call of Update, which looks at whether the warning is active to choose
  // between the reward text and the bare seconds.
  warning->SetActive(rewarded);
  doneText->SetText(Tr(rewarded ? kCollectText : kContinueText));
  SetActive(true);
  guardian->Play("victory");
  // Brings the card up to date at once, so that it does not open with the gauge or the button as
  // the previous card left them.
  Update();
}

void HouseAdCard::Update() {
  const double left = ads_.SecondsLeft();
  // Rounded up, so 4.2 seconds left reads 5, and the count reaches 0 only when the time is over
  // and the button appears.
  const int seconds = ToInt(std::ceil(left));
  waiting->SetActive(left > 0);
  doneBtn->SetActive(left <= 0);
  gauge->fillAmount = static_cast<float>(1 - left / HouseAds::kCardSeconds);
  countDown->SetText(warning->activeSelf() ? Tr(kRewardInText, seconds) : ToText(seconds));
}

void BuildHouseAds(OnPlayScene& scene) {
  Node& banner = AddBanner(scene.system);
  Node& root = kit::Hidden(kit::Group(scene.system));
  // The constructor registers the card as presenter, so ShowCard can reach it while its root is
  // still hidden.
  auto& card = root.Add<HouseAdCard>();
  BIND(card, banner, banner);

  kit::Backdrop(root, Place::Fill(), Color::Hex(0x7a4fe0), Color::Hex(0x262a6e));
  Node& strip = kit::CenterStrip(root);
  BuildPoster(strip, card);
  BuildCountdown(strip, card);
  kit::Badge(strip, Place::TopLeft(24, 36, 240, 52), Tr(kHouseAdText), Tone::Navy);
  BIND(card, closeBtn, kit::CloseButton(strip, Place::TopRight(18, 18, 88, 88)).button);
  // The close button is there from the start and the done button only from zero on, yet both end
  // the card in the same way.
  for (Button* button : {card.closeBtn, card.doneBtn}) button->onClick.AddListener([&card] { card.Close(); });
}

}  // namespace gorvik
