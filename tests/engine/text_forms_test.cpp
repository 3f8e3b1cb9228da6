/*
 * Pins down the edges of number conversion, text formatting and calendar arithmetic by comparing
 * exact results. Bad or extreme input is answered with a clamped value, an empty result or text
 * left as it was. The cases share no state, so each can be changed alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/date_time.h"
#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

TEST(Numbers, ConversionsSaturate) {
  EXPECT_EQ(ToInt(1e30), INT_MAX);
  EXPECT_EQ(ToInt(-HUGE_VAL), INT_MIN);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(ToInt64(9.3e18), INT64_MAX);
}

TEST(Numbers, OnlyWholeFiniteNumbersParse) {
  EXPECT_EQ(TryParseDouble(" +1.5e3 "), 1500);
  EXPECT_EQ(TryParseInt("007"), 7);
  for (const char* text : {"", " ", "1,5", "12x", "inf", "nan", "1e999", "+-1"}) {
    EXPECT_FALSE(TryParseDouble(text)) << text;
  }
  EXPECT_FALSE(TryParseInt("2147483648"));
}

TEST(Format, FillsFieldsAndKeepsWhatItCannotRead) {
  EXPECT_EQ(Format("{0:D2}:{1:D2} {2}", 5, -7, "left"), "05:-07 left");
  EXPECT_EQ(Format("{0} {1} {2}", 0.1 + 0.2, 0.1f, 1000000.0), "0.3 0.1 1000000");
  // Halves round away from zero by the written decimal: 1.005 is stored slightly below itself and
  // still gives 1.01. A value that rounds to zero loses its minus sign.
  EXPECT_EQ(Format("{0:F2} {1:F0} {2:F1} {3:F1} {4:F0}", 1.005, 2.5, 9.96, -0.004, 0.5), "1.01 3 10.0 0.0 1");
  EXPECT_EQ(Format("{0:N0} {1:N1}", -123456, 1234567.89), "-123,456 1,234,567.9");
  EXPECT_EQ(Format("{{0}} {1} {x} {0} {", 4), "{0} {1} {x} 4 {");
}

TEST(DateTime, KeepsTheCalendar) {
  const DateTime leapDay = *DateTime::TryParse("02/28/2024 23:59:30");
  EXPECT_EQ(leapDay.AddSeconds(45).ToText(), "02/29/2024 00:00:15");
  EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Wednesday);
  // Date() drops the time, so 02/29 23:59:30 becomes that day's midnight, 30 seconds after
  // leapDay.
  EXPECT_EQ(leapDay.AddDays(1).Date() - leapDay, 30);
  EXPECT_EQ(leapDay.AddSeconds(0.25) - leapDay, 0.25);
  EXPECT_EQ(DateTime::TryParse("2024-02-28 23:59:30"), leapDay);
  EXPECT_EQ(DateTime().AddDays(-1).ToText(), "01/01/0001 00:00:00");
  EXPECT_EQ(leapDay.AddSeconds(1e300).ToText(), "12/31/9999 23:59:59");
  for (const char* text :
       {"", "0", "02/30/2024", "13/01/2024 00:00:00", "01/01/2024 24:00:00", "01/01/99999"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

}  // namespace
}  // namespace gorvik
