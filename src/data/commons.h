#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/fields.h"

namespace gorvik {

// The game-wide constants, in the order of the rows of the common table. That order is the format: each
// field takes the next row's value, an array one row per entry, and a talk list its row's value_arr.
struct CommonConstants {
  using BinFactors = std::array<int, 10>;
  using BallWidths = std::array<float, 11>;
  using BallPoints = std::array<int, 11>;

  // The price of a load is its weight to the power of selling_exponent / 100.
  FIELD(int, selling_exponent);
  FIELD(int, gauge_initial_charge);
  FIELD(int, default_coin);
  FIELD(int, max_coin);
  FIELD(int, default_diamonds);
  FIELD(int, max_diamonds);
  FIELD(int, fever_charge_per_sec);
  FIELD(int, fever_duration);
  FIELD(int, bin_line_initial_position);
  FIELD(int, lost_trash_penalty_time);
  FIELD(int, fever_acceleration);

  // The prices of one, ten (_11) and fifty (_55) draws.
  FIELD(int, gacha_price_foot_1);
  FIELD(int, gacha_price_foot_11);
  FIELD(int, gacha_price_foot_55);
  FIELD(int, gacha_price_guardian_1);
  FIELD(int, gacha_price_guardian_11);
  FIELD(int, gacha_price_guardian_55);
  FIELD(int, gacha_price_artifact_1);
  FIELD(int, gacha_price_artifact_11);
  FIELD(int, gacha_price_artifact_55);

  FIELD(int, attendance_reward_1);
  FIELD(int, attendance_reward_2);
  FIELD(int, attendance_reward_3);
  FIELD(int, attendance_reward_4);
  FIELD(int, attendance_reward_5);
  FIELD(int, attendance_reward_6);
  FIELD(int, attendance_reward_7);
  FIELD(int, attendance_reward_8);
  FIELD(int, attendance_reward_9);

  FIELD(int, mailbox_ad_reward);
  FIELD(int, mini_game_heart_cooltime);
  FIELD(int, mini_game_heart_default);
  FIELD(int, initial_chew_gauge_max);
  FIELD(int, daily_ads_gacha_guardian);
  FIELD(int, daily_ads_gacha_foot);
  FIELD(int, daily_ads_gacha_artifact);

  // Metal collect.
  FIELD(int, SG_block_color_count);
  FIELD(int, SG_bomb_making_needs);
  FIELD(int, SG_initial_max_try_count);
  FIELD(int, SG_initial_try_charge_time);
  FIELD(int, SG_daily_ad_magnet_limit);
  FIELD(std::vector<TextId>, SG_idle_talk);
  FIELD(std::vector<TextId>, SG_get_talk);
  FIELD(int, SG_magnet_drop_rate);
  FIELD(int, SG_try_drop_rate);
  FIELD(int, SG_dia_drop_rate);
  FIELD(int, SG_dia_get_count);
  FIELD(int, SG_daily_ad_try_limit);
  FIELD(int, SG_daily_ad_try_get_count);
  FIELD(int, SG_metal_get_count);
  FIELD(int, SG_ad_magnet_count);
  FIELD(int, SG_ad_try_count);

  // The swipe-merge game.
  FIELD(int, EVENT_initial_heart_count);
  FIELD(int, EVENT_initial_shop_refresh_free);
  FIELD(int, EVENT_initial_shop_refresh_dia);
  FIELD(int, EVENT_initial_play_price_dia);

  // The offline income factor, by the position of the bin inside its theme.
  FIELD(BinFactors, offline_count_bin);

  FIELD(double, levelup_reward_dia);
  FIELD(int, balloon_reward_interval);
  FIELD(int, balloon_reward_active_time);
  FIELD(int, balloon_reward_dia);
  FIELD(int, balloon_reward_limit);

  // The ball-merge game.
  FIELD(int, EVENT2_initial_star_count);
  FIELD(int, EVENT2_initial_shop_refresh_free);
  FIELD(int, EVENT2_initial_shop_refresh_dia);
  FIELD(int, EVENT2_initial_play_price_dia);
  FIELD(BallWidths, Event2_object_width);
  FIELD(BallPoints, Event2_object_point);

  // Holiday attendance.
  FIELD(int, EVENT3_attendance_reward_1);
  FIELD(int, EVENT3_attendance_reward_2);
  FIELD(int, EVENT3_attendance_reward_3);
  FIELD(int, EVENT3_attendance_reward_4);
  FIELD(int, EVENT3_attendance_reward_5);
  FIELD(int, EVENT3_attendance_reward_6);

  FIELD(int, SG_dia_drop_daily_limit);
  FIELD(int, reserved);

  // The snake game.
  FIELD(int, EVENT4_rice_point);
  FIELD(float, EVENT4_game_speed);
  FIELD(int, EVENT4_initial_rice_count);
  FIELD(int, EVENT4_initial_play_price_dia);
  FIELD(int, EVENT4_initial_score);

  // The book-stacking game.
  FIELD(int, EVENT5_initial_stack);
  FIELD(int, EVENT5_first_scroll_stack);
  FIELD(int, EVENT5_after_scroll_stack);
  FIELD(int, EVENT5_stack_point);
  FIELD(int, EVENT5_initial_speed);
  FIELD(int, EVENT5_plus_scroll_speed);
  FIELD(int, EVENT5_initial_bookworm_count);
  FIELD(int, EVENT5_initial_shop_refresh_free);
  FIELD(int, EVENT5_initial_shop_refresh_dia);
  FIELD(int, EVENT5_initial_play_price_dia);

  // The talisman gacha.
  FIELD(int, gacha_talisman_artifact_open_theme);
  FIELD(int, gacha_price_talisman_artifact_10);
  FIELD(int, gacha_price_talisman_artifact_50);
};

struct Commons : CommonConstants {
  struct Common {
    FIELD(int, id);
    FIELD(std::string, key);
    FIELD(std::vector<int>, value_arr);
    FIELD(int, value);
  };

  FIELD(std::vector<Common>, listcommonRow);

  static constexpr int kRowCount = 123;

  // Constants whose rows are missing read 0.
  void SetCommon();
};

}  // namespace gorvik
