#include "engine/json_parse.h"

#include <nlohmann/json.hpp>

namespace gorvik {
namespace {

template <class Json>
Json Parse(std::string_view text) {
  bool tooDeep = false;
  // The parser keeps its own stack, so the depth it reports costs nothing to check.
  Json value = Json::parse(
      text,
      [&](int depth, nlohmann::json::parse_event_t /*event*/, Json& /*parsed*/) {
        tooDeep = tooDeep || depth >= kMaxJsonNesting;
        return !tooDeep;
      },
      false);
  if (tooDeep) return Json(Json::value_t::discarded);
  return value;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
  return Parse<nlohmann::json>(text);
}

nlohmann::ordered_json ParseOrderedJson(std::string_view text) {
  return Parse<nlohmann::ordered_json>(text);
}

}  // namespace gorvik
