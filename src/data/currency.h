#pragma once

#include <string>

// Short texts for amounts, weights and heights. In Korean, amounts and tons are grouped by 10,000.
namespace gorvik::Currency {

// An amount such as "1.23A". Without `type` the units are those of weight; `threeType` shows decimals below
// 1,000 too, and with `ton` also in the first Korean group.
std::string ToCurrencyString(double number, bool type = true, bool threeType = false, bool ton = false);

// What a purchase costs, short enough for a button. The purchase takes all of it, so where the text is
// whole it is rounded up, and so is the Korean text, its highest group with three digits at least: whoever
// holds the amount shown can pay.
std::string ToPriceString(double price);

// What the player holds, never more: a fraction is dropped, and so is whatever the units leave out, so
// that 51.7 shows 51 and 1,999 shows 1.99A.
std::string ToBalanceString(double balance);

// The twin for weights, which differs in the Korean grouping only.
std::string ToCurrencyWeightString(double number, bool type, bool threeType, bool ton);

// "500g", "1.50kg", "12t", "3.40At".
std::string ConvertToWeight(double grams);

// "55 cm", "12.30 m", "3 km".
std::string ConvertToAutoUnits(double centimetres);

}  // namespace gorvik::Currency
