#include "data/currency.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "data/data_manager.h"
#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik::Currency {
namespace {

constexpr int kLetters = 26;
constexpr double kKoreanGroup = 10'000;
constexpr int kDigitsPerGroup = 4;

// Entry k stands for 10,000 to the power k.
constexpr std::array<const char*, 89> kKoreanUnits = {
    "",   "만", "억", "조", "경", "해", "자", "양", "구", "간", "정", "재", "극", "항", "아",
    "나", "불", "무", "겁", "훈", "빵", "떡", "쌀", "죽", "국", "밥", "벼", "콩", "탕", "면",
    "찜", "술", "햄", "쌈", "잣", "전", "칡", "귤", "꿀", "뽕", "묵", "밀", "감", "밤", "껌",
    "깨", "약", "김", "알", "삼", "장", "젓", "박", "차", "물", "팥", "마", "갓", "회", "애",
    "옻", "쑥", "엿", "당", "즙", "콘", "초", "칩", "굴", "깡", "톳", "파", "루", "얌", "립",
    "쪽", "축", "인", "묘", "진", "사", "오", "미", "신", "유", "술", "해", "개", "발"};

std::string Letter(char first, int offset) {
  return std::string(1, static_cast<char>(first + offset));
}

// The unit of 1,000 to this power: none, "A" to "Z", then "aa", "ab" and so on.
std::string AmountUnit(int power) {
  if (power == 0) return "";
  if (power <= kLetters) return Letter('A', power - 1);
  const int pair = power - kLetters - 1;
  return Letter('a', pair / kLetters) + Letter('a', pair % kLetters);
}

// "g", "kg", "t", "At" to "Zt", "AAt" to "AMt", then the amounts' units "ap" to "cq", and none beyond.
std::string WeightUnit(int power) {
  if (power == 0) return "g";
  if (power == 1) return "kg";
  if (power <= 28) return AmountUnit(power - 2) + "t";
  if (power <= 41) return "A" + Letter('A', power - 29) + "t";
  return power <= 95 ? AmountUnit(power) : "";
}

bool IsKorean() {
  return DataManager::instance && Data().country == "ko";
}

std::string Whole(double number) {
  return ToFixedText(std::trunc(number), 0);
}

// Two decimals, unless both are zero.
std::string Decimals(double number) {
  std::string text = ToFixedText(number, 2);
  if (text.ends_with(".00")) text.resize(text.size() - 3);
  return text;
}

struct Scientific {
  // One digit, a point and the decimals.
  std::string mantissa;
  int exponent;
};

Scientific ToScientific(double magnitude, int decimals) {
  std::array<char, 32> buffer{};
  std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific, decimals);
  const std::string text = buffer.data();
  const size_t mark = text.find('e');
  return {text.substr(0, mark), ParseInt(text.substr(mark + 1))};
}

std::string WithLetterUnit(double number, bool amount, bool alwaysDecimals) {
  const auto [mantissa, exponent] = ToScientific(std::abs(number), 6);
  const double scaled = ParseDouble(mantissa) * std::pow(10, exponent % 3);

  const std::string digits = exponent > 2 || alwaysDecimals ? Decimals(scaled) : Whole(std::abs(number));
  return (number < 0 ? "-" : "") + digits + (amount ? AmountUnit(exponent / 3) : WeightUnit(exponent / 3));
}

// A whole number of 1,000 or more with its mantissa cut to two decimals, where WithLetterUnit rounds it.
std::string WithCutLetterUnit(double whole) {
  // Digits enough for every whole number that a double holds exactly.
  auto [digits, exponent] = ToScientific(std::abs(whole), 16);
  digits.erase(1, 1);
  const size_t point = exponent % 3 + 1;
  const std::string decimals = digits.substr(point, 2);
  return (whole < 0 ? "-" : "") + digits.substr(0, point) + (decimals == "00" ? "" : "." + decimals) +
         AmountUnit(exponent / 3);
}

// A finite number as its highest group of four digits and the group below that.
struct KoreanGroups {
  explicit KoreanGroups(double number) : head(number) {
    if (number >= kKoreanGroup * kKoreanGroup) {
      // Read off the digits that a double can be trusted with: dividing would leave 36 as 35.9999.
      auto [digits, exponent] = ToScientific(number, 13);
      digits.erase(1, 1);
      power = exponent / kDigitsPerGroup;
      head = ParseDouble(digits.substr(0, exponent % kDigitsPerGroup + 1 + kDigitsPerGroup));
    } else if (number >= kKoreanGroup) {
      power = 1;
    }
    if (power == 0) return;
    rest = std::fmod(head, kKoreanGroup);
    head /= kKoreanGroup;
  }

  std::string Unit() const { return kKoreanUnits[power]; }
  std::string RestWithUnit() const { return Whole(rest) + kKoreanUnits[power - 1]; }

  double head;
  double rest = 0;
  int power = 0;
};

// What follows the head: " 3456만" after 억 and above, "5678" after 만.
std::string KoreanTail(const KoreanGroups& groups, std::string_view restPattern) {
  if (groups.power == 0) return "";
  if (groups.power > 1) return groups.Unit() + " " + (groups.rest >= 1 ? groups.RestWithUnit() : "");
  const int rest = ToInt(std::min(RoundHalfToEven(groups.rest), kKoreanGroup - 1));
  return groups.Unit() + (rest == 0 ? "" : Format(restPattern, rest));
}

bool UsesKoreanGroups(double number, bool amount) {
  return amount && IsKorean() && std::isfinite(number) && std::abs(number) >= 1;
}

// Short enough for a button: the highest group with three digits at least, as in 7.18극, 14.9억 or 9471재,
// rounded up where digits are left out.
std::string KoreanPrice(double price) {
  auto [digits, exponent] = ToScientific(price, 13);
  digits.erase(1, 1);
  const int power = exponent / kDigitsPerGroup;
  const int headDigits = exponent % kDigitsPerGroup + 1;
  const int decimals = std::max(0, 3 - headDigits);
  const auto shownDigits = static_cast<size_t>(std::max(headDigits, 3));
  double shown = ParseDouble(digits.substr(0, shownDigits));
  if (digits.find_first_not_of('0', shownDigits) != std::string::npos) ++shown;
  const double head = shown / std::pow(10, decimals);
  if (head >= kKoreanGroup) return "1" + std::string(kKoreanUnits[power + 1]);
  std::string text = ToFixedText(head, decimals);
  if (decimals > 0) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
  }
  return text + kKoreanUnits[power];
}

std::string KoreanKilometres(double kilometres) {
  const KoreanGroups groups(kilometres);
  if (groups.power == 0) return Decimals(kilometres);
  const std::string rest =
      groups.power == 1 ? Format("{0:D4}", ToInt(groups.rest)) : " " + groups.RestWithUnit();
  return Whole(groups.head) + groups.Unit() + rest;
}

}  // namespace

std::string ToCurrencyString(double number, bool type, bool threeType, bool ton) {
  if (std::isnan(number) || std::abs(number) < 1) return "0";
  if (std::isinf(number)) return "Infinity";
  if (!UsesKoreanGroups(number, type)) return WithLetterUnit(number, type, threeType);
  const KoreanGroups groups(number);
  return (threeType && ton ? ToFixedText(groups.head, 2) : Whole(groups.head)) + KoreanTail(groups, "{0}");
}

std::string ToPriceString(double price) {
  if (UsesKoreanGroups(price, true) && price >= kKoreanGroup) return KoreanPrice(price);
  // Below this the text is the whole number itself; above it, a mantissa and a unit.
  return ToCurrencyString(std::abs(price) < 1'000 || UsesKoreanGroups(price, true) ? std::ceil(price)
                                                                                   : price);
}

std::string ToBalanceString(double balance) {
  const double whole = std::floor(balance);
  // The Korean groups cut what they leave out already.
  if (!std::isfinite(whole) || std::abs(whole) < 1'000 || UsesKoreanGroups(whole, true))
    return ToCurrencyString(whole);
  return WithCutLetterUnit(whole);
}

std::string ToCurrencyWeightString(double number, bool type, bool threeType, bool ton) {
  if (!UsesKoreanGroups(number, type)) return ToCurrencyString(number, type, threeType, ton);
  const KoreanGroups groups(number);
  if (groups.power == 0 && threeType && ton) return Decimals(number);
  return Whole(groups.head) + KoreanTail(groups, "{0:D4}");
}

std::string ConvertToWeight(double grams) {
  constexpr double kGramsPerTon = 1'000'000;
  if (grams < kGramsPerTon) return ToCurrencyWeightString(grams, false, true, false);
  return ToCurrencyWeightString(grams / kGramsPerTon, true, true, true) + "t";
}

std::string ConvertToAutoUnits(double centimetres) {
  constexpr double kPerMetre = 100;
  constexpr double kPerKilometre = 100'000;
  if (centimetres < kPerMetre) return ToFixedText(centimetres, 0) + " cm";
  if (centimetres < kPerKilometre) return ToFixedText(centimetres / kPerMetre, 2) + " m";
  const double kilometres = centimetres / kPerKilometre;
  return (UsesKoreanGroups(kilometres, true) ? KoreanKilometres(kilometres) : ToCurrencyString(kilometres)) +
         " km";
}

}  // namespace gorvik::Currency
