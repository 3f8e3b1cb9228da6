/*
 * Shows the consent question as a dialog and passes the player's choice to whoever asked.
 * ConsentForm registers itself as the presenter of the local consent service. ShowForm keeps the
 * caller's callback and opens the dialog, and both buttons end in Answer, which closes it and
 * calls back.
 */
#include <utility>

#include "data/text.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "scenes/kit/kit.h"
#include "scenes/services/service_screen.h"

namespace gorvik {

class ConsentForm : public ServiceScreen, public ConsentPresenter {
 public:
  ConsentForm() { consent_.presenter = this; }
  // Unregisters, so that the service is not left pointing at a destroyed form.
  ~ConsentForm() override { consent_.presenter = nullptr; }

  void ShowForm(std::function<void(bool)> answer) override {
    answer_ = std::move(answer);
    SetActive(true);
  }

  void Answer(bool consents) {
    SetActive(false);
    // The callback is taken out of answer_ before it runs, so that it may ask again: a ShowForm
    // from inside it stores a new callback that is not wiped afterwards. Answer needs a callback
    // to be waiting, as calling an empty std::function throws.
    std::exchange(answer_, nullptr)(consents);
  }

  Button* agreeBtn = nullptr;
  Button* refuseBtn = nullptr;

 private:
  // The question has to be answered.
  void OnBackKey() override {}

  LocalConsent& consent_ = Platform::current().standIns->consent;
  std::function<void(bool)> answer_;
};

void BuildConsentForm(OnPlayScene& scene) {
  constexpr int kTitleText = 1060020;
  constexpr int kQuestionText = 1060021;
  constexpr int kRefuseText = 1060022;
  constexpr int kAgreeText = 1060023;

  const kit::PopupView dialog = kit::Dialog(scene.system, Tr(kTitleText), {640, 650}, kit::Tone::Teal);
  auto& form = dialog.root.Add<ConsentForm>();
  kit::Icon(dialog.body, Place::Top(0, 6, 140, 140), "option_consent");
  kit::Label(dialog.body, Place::TopBar(156, 264), Tr(kQuestionText), kit::kBody);
  // Both look alike, so that neither answer is pressed on the player.
  const auto addAnswer = [&](int index, int text, bool consents) -> Button& {
    const Place place = kit::PopupButtonPlace(dialog.body, index, 2);
    Button& button = kit::TextButton(dialog.body, place, Tr(text), kit::Tone::Blue).button;
    button.onClick.AddListener([&form, consents] { form.Answer(consents); });
    return button;
  };
  BIND(form, refuseBtn, addAnswer(0, kRefuseText, false));
  BIND(form, agreeBtn, addAnswer(1, kAgreeText, true));
}

}  // namespace gorvik
