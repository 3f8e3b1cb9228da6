/*
 * Row layouts for three data tables, each a struct that keeps its rows in one vector. Rows carry
 * their own id, and the first two tables declare lookups that turn an id into an int index or, for
 * vehicles, a pointer to the row.
 */
#pragma once

#include <string>
#include <vector>

#include "data/fields.h"

namespace gorvik {

struct Vehicles {
  struct Vehicle {
    FIELD(int, id);
    FIELD(TextId, vehicle_name);
    FIELD(std::string, img_name);
    FIELD(int, initial_open);
    FIELD(double, vehicle_open_price);
    // Grams of capacity that the vehicle adds.
    FIELD(double, vehicle_weight);
    FIELD(float, icon_expansion_rate);
  };

  FIELD(std::vector<Vehicle>, listvehicleRow);

  int ReturnIndex(int id) const;
  const Vehicle* ReturnToID(int id) const;
};

struct Skills {
  struct Skill {
    FIELD(int, id);
    FIELD(TextId, skill_name);
    FIELD(std::string, img_name);
    FIELD(int, initial_open);
    FIELD(int, max_level);
    // The starting value can hold a fraction, while the amount added is a whole number.
    FIELD(double, initial_value);
    FIELD(int, addend_value);
    // 6001 for coins, 6002 for diamonds.
    FIELD(int, upgrade_currency);
    FIELD(double, initial_price);
    FIELD(int, multiplier_price);
  };

  FIELD(std::vector<Skill>, listskillRow);

  int ReturnIndex(int id) const;
};

struct SellingPrices {
  struct SellingPrice {
    FIELD(int, id);
    FIELD(double, total_weight);
    FIELD(double, selling_price);
  };

  FIELD(std::vector<SellingPrice>, listsellingpriceRow);
};

}  // namespace gorvik
