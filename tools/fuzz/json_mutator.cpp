// Changing bytes at random seldom leaves a JSON text whole, and so seldom gets past its parser. Half of the
// time, an input that is JSON has one of its values changed instead.

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "platform/json_text.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace gorvik {
namespace {

using Json = nlohmann::json;

// Copying and printing recurse, so deeper texts are left to the plain mutations.
constexpr int kMostBrackets = 200;
constexpr std::size_t kRoomToGrow = 16;

constexpr const char* kAwkwardValues = R"([
  null, true, [], {}, [0, 0], [-1], [[]], "", "NaN", "1e999", "-1", "12/31/9999 23:59:59", "01/01/0001 00:00:00",
  0, 1, -1, 2, 3, 7, 99, -999, 1001, 2001, 3012, 5101, 0.5, 2147483647, -2147483648, 2147483648,
  18446744073709551615, 1e39, -1e39, 1.7e308, -1.7e308, 5e-324])";

Json& AnyChild(Json& parent, Random& random) {
  return *std::next(parent.begin(), random.Range(0, static_cast<int>(parent.size())));
}

std::string MutateBytes(std::string text) {
  const std::size_t size = text.size();
  text.resize(size + kRoomToGrow);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
  return text;
}

void Mutate(Json& value, Random& random) {
  static Json awkward = Json::parse(kAwkwardValues);
  if (value.is_structured() && !value.empty() && random.Value() < 0.85) {
    Mutate(AnyChild(value, random), random);
  } else if (value.is_array() && random.Value() < 0.5) {
    value.push_back(AnyChild(awkward, random));
  } else if (value.is_string() && random.Value() < 0.7) {
    value = MutateBytes(value);
  } else {
    value = AnyChild(awkward, random);
  }
}

}  // namespace
}  // namespace gorvik

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
  using namespace gorvik;
  Random random(seed);
  const auto brackets = std::count_if(data, data + size, [](char c) { return c == '[' || c == '{'; });
  if (random.Value() < 0.5 && brackets <= kMostBrackets) {
    if (Json json = Json::parse(data, data + size, nullptr, false); !json.is_discarded()) {
      Mutate(json, random);
      const std::string text = ToJsonText(json);
      if (text.size() <= capacity) return std::ranges::copy(text, data).out - data;
    }
  }
  return LLVMFuzzerMutate(data, size, capacity);
}
