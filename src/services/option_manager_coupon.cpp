/*
 * Sends the typed coupon code and shows one text for the outcome. CouponCheck posts the code, then
 * polls DatabaseManager until the request has ended or the deadline has passed, and picks the text
 * from the connection, the answer and its result code. The page opens only for a signed-in player.
 */
#include "core/game_manager.h"
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/widgets/text_field.h"
#include "services/database_manager.h"
#include "services/option_manager.h"

namespace gorvik {
namespace {

constexpr int kCouponFailedText = 900031;
constexpr int kCouponAcceptedText = 900032;
// For the replies -1 to -5.
constexpr int kRefusalTexts[] = {900033, 900034, 900035, 900036, 900037};
constexpr int kNoAnswerText = 2803002;
// The server mails the reward of a coupon that it accepts, so its verdict is worth waiting for.
constexpr double kMostReplySeconds = 10;
constexpr double kPollSeconds = 0.1;

int VerdictText(const Result& reply) {
  if (reply.Succeeded()) return kCouponAcceptedText;
  // Reply -1 takes entry 0 (900033) and -5 takes entry 4 (900037); -6 gets the general failure
  // text. std::ssize is signed, so its negation is a true negative bound.
  const bool isRefusal = reply.result < 0 && reply.result >= -std::ssize(kRefusalTexts);
  return isRefusal ? kRefusalTexts[-reply.result - 1] : kCouponFailedText;
}

}  // namespace

void OptionManager::WireCoupon() {
  Wire(coupon, [this] { OpenCoupon(); });
  Wire(couponBtn, [this] { StartSequence(CouponCheck()); });
  // Hides the verdict only; the coupon popup stays open for another code.
  Wire(reactionBtn, [this] { reactionPopup->SetActive(false); });
  couponCloseBtn->onClick.SetListener([this] { ExitCoupon(); });
}

void OptionManager::OpenCoupon() {
  if (!RequireSignIn()) return;
  couponPopup->SetActive(true);
  Hub().SetUIBoolean([this] { ExitCoupon(); });
}

void OptionManager::ExitCoupon() {
  Hub().PopBackStack();
  couponPopup->SetActive(false);
  reactionPopup->SetActive(false);
}

// The reward itself comes by mail.
Sequence OptionManager::CouponCheck() {
  DatabaseManager& client = *DatabaseManager::inst;
  client.PostDataBaseCoupon(couponInputSpace->text());
  Hub().SetLoading(true);
  const double deadline = Engine::current().time() + kMostReplySeconds;
  while (!client.couponEnded && Engine::current().time() < deadline) co_await Wait(kPollSeconds);
  // Emptied whatever the verdict, so a refused code has to be typed again.
  couponInputSpace->SetText("");
  Hub().SetLoading(false);
  int verdict = kNoInternetText;
  // The connection is tested first: if it is down by now, the player sees the no-internet text
  // even if an answer came.
  if (IsOnline()) verdict = client.couponAnswered ? VerdictText(client.couponResult) : kNoAnswerText;
  reactionText->SetText(Tr(verdict));
  reactionPopup->SetActive(true);
}

}  // namespace gorvik
