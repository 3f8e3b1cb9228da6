/*
 * Reads one text as a plain result, a mail list and a handshake in turn, whatever request it might
 * answer. Dates are parsed and printed with the outcome dropped, so there only a crash or an
 * escaping exception counts.
 */
#include <cmath>

#include "engine/date_time.h"
#include "fuzz_support.h"
#include "services/server_replies.h"

namespace gorvik {
namespace {

void TakeHandshake(const std::string& body) {
  HandshakeResult handshake;
  ReadReply(body, handshake);
  DateTime::TryParse(handshake.servertime).value_or(DateTime()).ToText();
  Data().UpdateDataBalancer(handshake.Succeeded(), handshake);
  Require(Data().theme.ReturnToID(Record().nowUsedTheme) != nullptr, "the caps leave the player's theme");
  if (const auto offered = PlayerFromJson(handshake.data); offered && !offered->IsDamaged())
    StartWith(*offered);
}

void TakeMailList(const std::string& body) {
  PostBox box;
  ReadReply(body, box);
  for (const PostBox::Post& mail : box.maillist) {
    const double count = PostBox::ReturnCount(mail.count).value_or(0);
    // Infinity would pass the second test alone, so both are needed.
    Require(std::isfinite(count) && count >= 0, "a mail gives a sound amount");
    DateTime::TryParse(mail.send_date).value_or(DateTime()).ToText();
  }
}

}  // namespace

// The input is the body of a reply, to whichever request.
void Fuzz(const std::string& input) {
  static const BareGame game;
  // The game is built once and kept between inputs, so the record an earlier one changed is put
  // back first.
  Record() = game.newRecord();
  Result result;
  ReadReply(input, result);
  TakeMailList(input);
  TakeHandshake(input);
}

}  // namespace gorvik
