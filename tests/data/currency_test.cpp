/*
 * Checks the exact texts for amounts, weights, prices, balances and distances, in letter units and
 * in the Korean groups of ten thousand. The country setting decides between the two, so it has to
 * be set before Start, and Start has to run before the first text is made. Expect passes each
 * number through one formatter and names the number when its text differs.
 */
#include "data/currency.h"

#include <initializer_list>
#include <limits>
#include <utility>

#include "data/data_fixture.h"

namespace gorvik {
namespace {

using namespace Currency;
using NumberTexts = DataTest;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ToCurrencyString can take a second argument, so this wrapper gives Expect the plain form with
// one.
std::string Amount(double number) {
  return ToCurrencyString(number);
}

void Expect(std::string (*format)(double), std::initializer_list<std::pair<double, const char*>> cases) {
  for (const auto& [number, text] : cases) EXPECT_EQ(format(number), text) << number;
}

TEST_F(NumberTexts, UseLetterUnits) {
  Start();
  // Each unit is worth 1,000 of the one before: A to Z run from 1e3 to 1e78, aa follows at 1e81,
  // and ba comes 26 units later at 1e159. Below 1,000 the fraction is cut off, and NaN reads as 0.
  Expect(Amount, {{0.9, "0"},
                  {999.9, "999"},
                  {1000, "1A"},
                  {1234, "1.23A"},
                  {-2500, "-2.50A"},
                  {15e6, "15B"},
                  {1e78, "1Z"},
                  {1e81, "1aa"},
                  {1e159, "1ba"},
                  {1e308, "100cx"},
                  {kInfinity, "Infinity"},
                  {kNaN, "0"}});
  // 999,999 g rounds to 1000kg without moving on to 1t. 2.5e9 g is 2,500 t, and tonnes then take
  // the letters, hence 2.50At.
  Expect(ConvertToWeight,
         {{500, "500g"}, {12.5, "12.50g"}, {999'999, "1000kg"}, {1e6, "1t"}, {2.5e9, "2.50At"}});
  // With false the number is a weight in grams: 1e84 g is 1e78 t, hence Zt, and AAt comes next.
  // From 1e126 the t is gone and the letters match those of a plain amount, until 1e288 has no
  // unit left.
  Expect([](double grams) { return ToCurrencyString(grams, false); }, {{1.5e6, "1.50t"},
                                                                       {1e84, "1Zt"},
                                                                       {1e87, "1AAt"},
                                                                       {1e123, "1AMt"},
                                                                       {1e126, "1ap"},
                                                                       {1e285, "1cq"},
                                                                       {1e288, "1"}});
  // A price never shows less than it takes; from 1,000 on the units show the amount as they always do.
  Expect(ToPriceString, {{0.3, "1"}, {2.58, "3"}, {242.52, "243"}, {999.2, "1A"}, {1234.5, "1.23A"}});
  // A balance never shows more than is held, where an amount rounds its units.
  Expect(ToBalanceString, {{0.7, "0"},
                           {51.7, "51"},
                           {1000.5, "1A"},
                           {1999, "1.99A"},
                           {-2500.5, "-2.50A"},
                           {999'999'999, "999.99B"},
                           {2.5e6, "2.50B"},
                           {1e308, "100cx"},
                           {kInfinity, "Infinity"},
                           {kNaN, "0"}});
  // The input is in centimetres, 100 to the metre and 100,000 to the kilometre, so 2.5e8 is 2,500
  // km.
  Expect(ConvertToAutoUnits, {{99, "99 cm"}, {100, "1.00 m"}, {1e5, "1 km"}, {2.5e8, "2.50A km"}});
}

TEST_F(NumberTexts, GroupByTenThousandInKorean) {
  options.countrySetting = "ko";
  Start();
  // At most two groups are shown, so 1,234,567,890 loses its last four digits. From 1e8 on, an
  // empty second group leaves a space at the end.
  Expect(Amount, {{-5.7, "-5"},
                  {1234.56, "1234"},
                  {10'000, "1만"},
                  {10'023, "1만23"},
                  {19'999.7, "1만9999"},
                  {12'345'678, "1234만5678"},
                  {1e8, "1억 "},
                  {1.2e8, "1억 2000만"},
                  {1'234'567'890, "12억 3456만"},
                  {1.5e12, "1조 5000억"},
                  {999'999'999'999, "9999억 9999만"},
                  {3.6e33, "36구 "},
                  {1.0007e40, "1정 7간"},
                  {1e308, "1인 "},
                  {kInfinity, "Infinity"}});
  // A price shows its highest group with three digits at least, and rounds up what it leaves out.
  Expect(ToPriceString, {{51.6, "52"},
                         {9999.2, "1만"},
                         {10'000, "1만"},
                         {123'456.7, "12.4만"},
                         {12'345'677.3, "1235만"},
                         {1e8, "1억"},
                         {1.5e8, "1.5억"},
                         {99'995'000, "1억"},
                         {1'234'567'890.5, "12.4억"},
                         {9'999'999'999.5, "100억"},
                         {1.0005e10, "101억"},
                         {7.1731e48, "7.18극"},
                         {9.4707347e47, "9471재"},
                         {9.9995e47, "1극"}});
  // Grams become kilograms and tonnes first, and only the tonnes are grouped. The lower group is
  // padded to four digits: 10,023 t reads 1만0023t, while the plain amount above reads 1만23.
  Expect(ConvertToWeight, {{1500, "1.50kg"}, {1.5e6, "1.50t"}, {10'023e6, "1만0023t"}, {1e10, "1만t"}});
  // The lower group is written even when it is zero: 1e9 cm is 10,000 km, and 1e13 cm is 1e8 km.
  Expect(ConvertToAutoUnits,
         {{2.5e5, "2.50 km"}, {1e9, "1만0000 km"}, {1e13, "1억 0만 km"}, {kInfinity, "Infinity km"}});
}

}  // namespace
}  // namespace gorvik
