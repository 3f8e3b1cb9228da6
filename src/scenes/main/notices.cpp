/*
 * Builds the overlays that any part of the game may call up through the hub: the guide hand, the
 * black page, the loading cover, the message and quit dialogs, and two toasts. Each builder
 * creates its nodes on a layer and binds them to the hub, whose code then shows, hides and fills
 * them. The first three go on the covers layer, behind the title; the dialogs and toasts go in
 * front of it.
 */
#include "data/shared_texts.h"
#include "engine/input.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kMessageTitleText = 1020000;
constexpr int kQuitTitleText = 1020002;
constexpr int kQuitQuestionText = 1020003;
constexpr int kQuitText = 1020004;
constexpr int kKeepPlayingText = 1020005;

// Just under the top bar, clear of the passing notices.
constexpr float kSaveNoticeY = 472;

// The hand has done its job once the player touches anything.
class LeavesAtTouch : public Component {
 public:
  void Update() override {
    const std::vector<Touch>& touches = Input::current().touches();
    // Looks at the first touch alone, and only as it begins, so a finger already resting on the
    // screen does not dismiss the hand.
    if (!touches.empty() && touches.front().began) Hub().CloseGuidePoint();
  }
};

void BuildGuideHand(GameManager& hub, Node& layer) {
  Node& hand = BIND(hub, guidePoint, kit::Hidden(layer.AddChild()));
  hand.Add<LeavesAtTouch>();
  Image& ring = kit::Icon(hand, Place::Sized(130, 130), "ring");
  ring.color = kit::kYellow;
  kit::Pulse(ring.node(), 0.25f, 0.6f);
  kit::Bob(kit::Icon(hand, Place::Center(26, -58, 116, 116), "finger").node(), {5, -10}, 0.6f);
}

void BuildMessage(GameManager& hub, Node& layer) {
  const kit::PopupView popup = kit::Dialog(layer, Tr(kMessageTitleText), {600, 420});
  BIND(hub, normalPopup, popup.root).Add<EnableSoundPopup>(clip::kPopup);
  BIND(hub, normalPopupText, kit::Label(popup.body, kit::AbovePopupButtons(), "", kit::kBody));
  Button& ok = kit::TextButton(popup.body, kit::PopupButtonPlace(popup.body), Tr(kOkText)).button;
  ok.HeldBy(hub, "normalPopupBtn");
  // The listener keeps a reference to the hub, so the hub must outlive this button.
  ok.onClick.AddListener([&hub] {
    hub.PopSound(clip::kClick);
    hub.normalPopup->SetActive(false);
  });
}

void BuildQuitConfirmation(GameManager& hub, Node& layer) {
  const kit::PopupView popup = kit::Dialog(layer, Tr(kQuitTitleText), {600, 400});
  BIND(hub, gameClosePopup, popup.root).Add<EnableSoundPopup>(clip::kPopup);
  kit::Label(popup.body, kit::AbovePopupButtons(), Tr(kQuitQuestionText), kit::kBody);
  Button& quit =
      kit::TextButton(popup.body, kit::PopupButtonPlace(popup.body, 0, 2), Tr(kQuitText), Tone::Red).button;
  BIND(hub, gameCloseBtn, quit).onClick.AddListener([&hub] { hub.QuitGame(); });
  Button& stay =
      kit::TextButton(popup.body, kit::PopupButtonPlace(popup.body, 1, 2), Tr(kKeepPlayingText)).button;
  stay.HeldBy(hub, "gameCloseCancelBtn");
  stay.onClick.AddListener([&hub] {
    hub.PopSound(clip::kClick);
    hub.GameCloseClose();
  });
}

void BuildLoadingCover(GameManager& hub, Node& layer) {
  constexpr int kDots = 8;
  Node& cover = BIND(hub, loading, kit::Hidden(kit::Group(layer)));
  // Only the sheet fades in. The wheel is its sibling, not its child, so the fade leaves it alone.
  kit::FadeIn(kit::Cover(cover, 0.6f).node());
  Node& wheel = kit::Spin(cover.AddChild(), 1.1f);
  for (int dot = 0; dot < kDots; ++dot) {
    // Age runs from 0 to 7/8 round the circle and makes the dots a fading tail. Dot 0 is 28 wide
    // and opaque; dot 4, at 180 degrees, is 21 wide with an alpha of 0.6.
    const auto age = static_cast<float>(dot) / kDots;
    const Vec2 at = Direction(age * 360) * 52;
    const float size = Lerp(28.0f, 14.0f, age);
    kit::Rounded(wheel, Place::Center(at.x, at.y, size, size), kit::kYellow.WithAlpha(1 - age * 0.8f),
                 kit::kPill);
  }
}

}  // namespace

void BuildNotices(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  BuildGuideHand(hub, scene.covers);
  // Starts fully transparent. Being added between the hand and the loading cover, it darkens the
  // hand but not the loading wheel.
  BIND(hub, blackPage, kit::Solid(scene.covers, Place::Fill(), Color{0, 0, 0, 0}));
  BuildLoadingCover(hub, scene.covers);
  // The title page asks for these too.
  BuildMessage(hub, scene.overTitle);
  BuildQuitConfirmation(hub, scene.overTitle);
  // Toast returns its text, so the node to show or hide is that text's parent. Both are bound,
  // here and for the save notice.
  Text& notice = BIND(hub, dataCallErrorText, kit::Toast(scene.overTitle));
  BIND(hub, dataCallErrorPopup, *notice.node().parent());
  Text& saving = BIND(hub, saveFailedText, kit::Toast(scene.overTitle, "", kSaveNoticeY));
  BIND(hub, saveFailedNotice, *saving.node().parent());
}

}  // namespace gorvik
