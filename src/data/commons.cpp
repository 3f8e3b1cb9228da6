/*
 * Fills the constants from the common table's rows by position alone, never by key or id, so a row
 * inserted or dropped midway would shift the value of every field after it.
 */
#include "data/commons.h"

#include <type_traits>

namespace gorvik {

void Commons::SetCommon() {
  size_t position = 0;
  const auto nextRow = [&] { return position < listcommonRow.size() ? listcommonRow[position++] : Common{}; };
  ForEachField(static_cast<CommonConstants&>(*this), [&]<class Member>(const char*, Member& member) {
    if constexpr (std::is_arithmetic_v<Member>) {
      member = static_cast<Member>(nextRow().value);
    } else if constexpr (std::is_same_v<Member, std::vector<TextId>>) {
      member = nextRow().value_arr;
    } else {
      for (auto& entry : member) entry = static_cast<typename Member::value_type>(nextRow().value);
    }
  });
}

}  // namespace gorvik
