#pragma once

namespace gorvik {

// How many rows, or sets, of each table the server has released.
struct ContentCaps {
  int theme_order = 0;
  int cluster_id = 0;
  int foot_order = 0;
  int guardian_order = 0;
  int vehicle_order = 0;
  int collectiontrash_set_group = 0;
  int collectionbin_set_group = 0;
  int mission_id = 0;
};

}  // namespace gorvik
