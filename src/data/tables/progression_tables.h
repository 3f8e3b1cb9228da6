#pragma once

#include <string>
#include <vector>

#include "data/fields.h"

namespace gorvik {

// The guide missions.
struct Missions {
  struct Mission {
    FIELD(int, id);
    FIELD(int, mission_type);
    FIELD(TextId, mission_description);
    FIELD(double, goal);
    FIELD(int, object_id);
    FIELD(int, reward_dia);
  };

  FIELD(std::vector<Mission>, listmissionRow);

  const Mission* ReturnMissionFromOrder(int order) const;
};

struct Exps {
  struct Exp {
    FIELD(int, id);
    // The experience needed to leave this level.
    FIELD(double, levelup_exp);
  };

  FIELD(std::vector<Exp>, listexpRow);

  // The row of a level; the nearest row for a level outside the table.
  const Exp& ReturnToID(int id) const;
};

// The kinds of reward video.
struct Adses {
  struct Ads {
    FIELD(int, id);
    // kNone for no limit.
    FIELD(int, daily_ads_count);
    // kNone marks a row that is offered only to owners of the matching permanent boost.
    FIELD(int, cooltime);
    FIELD(int, reward_dia_min);
    FIELD(int, reward_dia_max);
    FIELD(int, reward_time);
    FIELD(TextId, title);
    FIELD(TextId, description);
    FIELD(TextId, result_string);
  };

  FIELD(std::vector<Ads>, listadsRow);
};

struct DailyMissions {
  struct DailyMission {
    FIELD(int, id);
    FIELD(int, mission_type);
    FIELD(TextId, mission_description);
    FIELD(int, goal);
    // 1 for a normal quest, 2 for a bonus quest.
    FIELD(int, ad_mission);
    FIELD(int, reward_dia);
  };

  FIELD(std::vector<DailyMission>, listdaliymissionRow);
};

struct Tutorials {
  struct Tutorial {
    FIELD(int, id);
    FIELD(int, trigger_mission_finish);
    FIELD(int, next_tutorial);
    FIELD(int, call_mission);
    FIELD(int, call_mission_finish_pointer);
    FIELD(TextId, name);
    FIELD(TextId, dialogue);
    FIELD(int, dialogue_pos);
    FIELD(std::string, face_img);
    FIELD(int, face_size);
    FIELD(int, highlight_type);
    FIELD(int, pointer_type);
    FIELD(int, ui_exposure_type);
  };

  FIELD(std::vector<Tutorial>, listtutorialRow);

  // The row of a step; the nearest row for a step outside the table.
  const Tutorial& ReturnToId(int id) const;
};

// The sale-price milestones.
struct Records {
  struct Record {
    FIELD(int, id);
    FIELD(double, goal_price);
    FIELD(double, reward_dia);
  };

  FIELD(std::vector<Record>, listrecordRow);
};

// What is shown when a theme ends.
struct Endings {
  struct Ending {
    FIELD(int, id);
    // 1 for a newspaper page, 2 for a character's line.
    FIELD(int, type);
    FIELD(std::string, img_name);
    FIELD(TextId, character_name);
    FIELD(TextId, content);
    FIELD(int, dia);
  };

  FIELD(std::vector<Ending>, listendingRow);

  const Ending* ReturnEnding(int id) const;
};

// Links to the store.
struct Shares {
  struct Share {
    FIELD(int, id);
    FIELD(std::string, store_address_aos);
    FIELD(std::string, store_address_ios);
  };

  FIELD(std::vector<Share>, listshareRow);
};

struct Cheats {
  struct Cheat {
    FIELD(int, id);
    FIELD(std::string, key);
    FIELD(double, value);
  };

  FIELD(std::vector<Cheat>, listcheatRow);

  double cheat_coin = 0;
  double cheat_metal = 0;
  double cheat_chew = 0;
  double cheat_dia = 0;
  void SetCheat();
};

}  // namespace gorvik
