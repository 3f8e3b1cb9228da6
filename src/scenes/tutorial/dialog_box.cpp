#include "scenes/kit/kit.h"
#include "scenes/tutorial/tutorial_pieces.h"
#include "tutorial/dialog_popup.h"
#include "tutorial/tutorial_manager.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr float kPortraitSize = 184;

Animator& AddEntrance(Node& box) {
  constexpr float kShowSeconds = 0.22f;
  constexpr float kCloseSeconds = 0.12f;
  auto& fade = box.Add<CanvasGroup>();
  auto& animator = box.Add<Animator>();
  animator.AddClip("show", kShowSeconds, [&box, &fade](float t) {
    box.SetScale(Lerp(0.85f, 1.0f, Eased(Ease::OutBack, t / kShowSeconds)));
    fade.alpha = Lerp(0.3f, 1.0f, Eased(Ease::OutCubic, t / kShowSeconds));
  });
  animator
      .AddClip("close", kCloseSeconds,
               [&box, &fade](float t) {
                 box.SetScale(Lerp(1.0f, 0.9f, t / kCloseSeconds));
                 fade.alpha = 1 - t / kCloseSeconds;
               })
      .AtEnd([&box] { box.SetActive(false); });
  return animator;
}

void AddSpeaker(DialogPopup& dialog, Node& panel) {
  Node& parts = BIND(dialog, speakerParts, kit::Group(panel));
  Node& frame =
      kit::Plate(parts, Place::BottomLeft(16, 22, kPortraitSize, 164), Finish::Flat, Tone::Blue, 24).node();
  const Place bust = Place::Bottom(0, kit::kOutlineWidth, 208, 208).WithPivot({0.5f, 0});
  dialog.speakerAnim = &kit::Punch(BIND(dialog, picture, kit::Icon(frame, bust)).node(), "show", 0.07f);
  BIND(dialog, name, kit::Badge(parts, Place::TopLeft(kPortraitSize + 34, -26, 252, 52), "", Tone::Orange));
}

}  // namespace

void BuildDialogBox(Node& layer, TutorialManager& tutorial) {
  // The box is taller than its panel by what the portrait and the name stick out.
  constexpr float kSignRow = 18;
  Node& box = kit::Hidden(layer.AddChild(Place::Sized(688, 240 + kSignRow)));
  auto& dialog = BIND(tutorial, dialogPopup, box.Add<DialogPopup>());
  BIND(dialog, popup, box);
  BIND(tutorial, dialogEffect, AddEntrance(box));

  kit::Rounded(box, Place::Fill(-4, 36, -4, -10), kit::kInk.WithAlpha(0.3f), 38);
  Node& panel = kit::Plate(box, Place::Fill(0, 28, 0, 0), Finish::Raised, Tone::Cream, 34).node();
  AddSpeaker(dialog, panel);
  // The sign stays inside the panel, where it can never lie on the control that a line points at. It has a
  // row of its own below the lines, which so run to the panel's right edge.
  constexpr float kSignSize = 36;
  constexpr float kSignBottom = 8;
  constexpr float kLinesBottom = kSignBottom + kSignSize;
  constexpr float kCentredRoom = 64;
  BIND(dialog, script,
       kit::Label(panel, Place::Fill(kPortraitSize + 38, 30, 26, kLinesBottom), "", kit::kBody.Left()));
  BIND(dialog, centerScript,
       kit::Label(panel, Place::Fill(kCentredRoom, 24, kCentredRoom, kLinesBottom + 4), "",
                  kit::kBody.Sized(32)));
  Node& sign = BIND(dialog, nextSign,
                    kit::Group(panel, Place::BottomRight(20, kSignBottom - 5, kSignSize, kSignSize)));
  kit::Bob(kit::Icon(sign, Place::Fill(), "arrow_down").node(), {0, 5}, 0.8f);
}

}  // namespace gorvik
