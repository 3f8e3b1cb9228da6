#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/fields.h"

namespace gorvik {

struct Buildings {
  struct Building {
    FIELD(int, id);
    FIELD(int, cluster_id);
    FIELD(int, order_in_cluster);
    FIELD(TextId, building_name);
    FIELD(int, height_rate);
    FIELD(std::string, img_name);
    FIELD(double, price);
    FIELD(int, max_level);
    FIELD(double, initial_produce_chew);
    // Growth per level in ten-thousandths; at 0 or less, intger_add_produce_chew is added per level instead.
    FIELD(int, addend_produce_chew);
    FIELD(double, intger_add_produce_chew);
    FIELD(double, initial_upgrade_chew);
    FIELD(int, multiplier_upgrade_chew);
    FIELD(int, position_rate_x);
    FIELD(int, depth_count);
    FIELD(int, gauge_size);
    FIELD(float, gauge_x_local);
    FIELD(float, gauge_y_global);
    FIELD(int, max_level_reward);
    FIELD(int, reward_count);
  };

  FIELD(std::vector<Building>, listbuildingRow);

  // By cluster_id, then by order_in_cluster.
  std::map<int, std::map<int, Building>> clusterSet;
  void SetBuildingInCluster();

  int ReturnIndex(int id) const;
  const Building* ReturnToID(int id) const;
  // The buildings of the clusters below the server's cluster cap; 0 before the handshake.
  int ReturnActivateBuildings() const;
};

struct Clusters {
  struct Cluster {
    FIELD(int, id);
    FIELD(double, cluster_max_height);
    FIELD(double, cluster_max_width);
    FIELD(TextId, cluster_name);
  };

  FIELD(std::vector<Cluster>, listclusterRow);
};

struct Researchs {
  struct Research {
    FIELD(int, id);
    // The member of TechBonus that the research feeds.
    FIELD(int, research_type);
    FIELD(TextId, research_name);
    FIELD(TextId, research_description);
    FIELD(std::string, img);
    FIELD(int, max_level);
    // The goods id of the price's currency.
    FIELD(int, price_type);
    FIELD(double, initial_price);
    FIELD(double, multiplier_price);
    FIELD(double, plus_value);
    FIELD(TextId, symbol);
    FIELD(double, initial_time);
    FIELD(double, multiplier_time);

    // 0 for a row that is not in the table.
    int ReturnThisIndex() const;
    // The effect at the player's level, or at the one after it.
    double ReturnValue(bool nextLevel) const;
    // The seconds and the price of the next level.
    int Returntimer() const;
    double ReturnPrice() const;
  };

  FIELD(std::vector<Research>, listresearchRow);

  // An unknown id gives the first row, which also becomes the lab's remembered selection.
  const Research& ReturnToId(int id) const;
};

struct Techtrees {
  struct Techtree {
    static constexpr int kSlotCount = 5;

    FIELD(int, id);
    FIELD(int, research_1);
    FIELD(std::vector<int>, joint_1);
    FIELD(int, research_2);
    FIELD(std::vector<int>, joint_2);
    FIELD(int, research_3);
    FIELD(std::vector<int>, joint_3);
    FIELD(int, research_4);
    FIELD(std::vector<int>, joint_4);
    FIELD(int, research_5);
    FIELD(std::vector<int>, joint_5);

    // The research in slot 0 to 4; 0 for any other slot.
    int ReturnResearchToJoint(int jointNum) const;
    // The links drawn from slot 0 to 4; those of slot 0 for any other.
    const std::vector<int>& ReturnJointToCount(int slotCount) const;
  };

  FIELD(std::vector<Techtree>, listtechtreeRow);

  // The row that holds the research, or -1.
  int ReturnIndexToResearch(int researchID) const;
};

}  // namespace gorvik
