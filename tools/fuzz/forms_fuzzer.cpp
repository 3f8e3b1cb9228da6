#include <httplib.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app.h"
#include "fuzz_support.h"
#include "server/script.h"

namespace gorvik {

// Each line of the input is a form, posted to a server that starts empty. It may refuse a form; any other
// exception is the server's own fault.
void Fuzz(const std::string& input) {
  static const ServerSettings settings = ServerSettings::Load(FindAssetFolder() / "server.json");
  Script script(":memory:", settings, [] { return DateTime(2025, 3, 5); });
  std::istringstream lines(input);
  for (std::string body; std::getline(lines, body);) {
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    try {
      Require(nlohmann::json::accept(script.Answer({fields.begin(), fields.end()})), "a reply is JSON");
    } catch (const BadRequest&) {
      continue;
    }
  }
}

}  // namespace gorvik
