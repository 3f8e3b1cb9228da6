#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/fields.h"

namespace gorvik {

// In every table, a lookup that finds nothing gives kNone or a null row unless it says otherwise.

struct Trashs {
  struct Trash {
    FIELD(int, id);
    FIELD(TextId, trash_name);
    FIELD(std::string, img_name);
    FIELD(int, order);
    FIELD(int, initial_open);
    FIELD(double, trash_open_price);
    FIELD(float, trash_hp);
    FIELD(double, trash_real_width);
    // 0 squashes along the height, anything else along the width, down to the limit in ten-thousandths.
    FIELD(int, compression_direction);
    FIELD(int, compression_limit);
    // Weight in grams, growing by thousandths of itself per level; the price grows in ten-thousandths.
    FIELD(int, w_max_level);
    FIELD(double, w_initial_value);
    FIELD(int, w_addend_value);
    FIELD(double, w_initial_price);
    FIELD(int, w_multiplier_price);
    // Spawn interval in hundredths of a second, shrinking by ten-thousandths of itself per level.
    FIELD(int, t_max_level);
    FIELD(int, t_initial_value);
    FIELD(int, t_addend_value);
    FIELD(double, t_initial_price);
    FIELD(int, t_multiplier_price);
    FIELD(float, icon_expansion_rate);

    // The weight of one item at the player's level of this kind, before bonuses.
    double ReturnWeight() const;
    // Seconds between two items at the player's level of this kind, with bonuses.
    float ReturnSpeed() const;
  };

  FIELD(std::vector<Trash>, listtrashRow);

  int initialOpenCnt = 0;
  void TrashIDSetting();

  int ReturnThisIndex(int id) const;
  const Trash* ReturnToID(int id) const;
  // The kinds that the player has bought, without those that came open with a theme.
  int ReturnUnlockCount() const;
};

struct Bins {
  struct Bin {
    FIELD(int, id);
    FIELD(TextId, bin_name);
    FIELD(std::string, img_name);
    FIELD(int, initial_open);
    // The weight to reach in the challenge that unlocks the bin.
    FIELD(double, open_weight);
    FIELD(double, open_reward_coin);
    FIELD(double, open_reward_dia);
    // The theme that this bin opens; 0 or less for none.
    FIELD(int, change_theme);
    FIELD(double, bin_real_width);
    FIELD(std::vector<int>, ignore_trash_arr);
    FIELD(double, bin_price);
    FIELD(int, u_max_level);
    FIELD(int, u_addend_value);
    FIELD(double, u_initial_price);
    FIELD(int, u_multiplier_price);
    FIELD(double, fever_trash_coin);
    FIELD(int, required_level);
    // Centimetres at level 0 and per level.
    FIELD(double, default_height);
    FIELD(double, plus_heiight);
  };

  FIELD(std::vector<Bin>, listbinRow);

  int ReturnIndex(int id) const;
  const Bin* ReturnToId(int id) const;
};

struct Themes {
  struct Theme {
    FIELD(int, theme_id);
    FIELD(int, order);
    FIELD(TextId, theme_name);
    // The number of the theme's object in the main scene.
    FIELD(std::string, img_name);
    FIELD(std::vector<int>, using_trash);
    FIELD(std::vector<int>, using_bin);
    FIELD(std::vector<int>, ending_news);
    FIELD(int, max_level);
    FIELD(int, view_rate_width_1);
    FIELD(int, view_rate_width_2);
    FIELD(int, view_rate_width_3);
    FIELD(int, view_rate_width_4);
    FIELD(int, view_rate_width_5);
    FIELD(int, view_rate_width_6);
    FIELD(int, view_rate_width_7);
    FIELD(int, view_rate_width_8);
    FIELD(int, view_rate_width_9);
    FIELD(int, view_rate_width_10);
    FIELD(std::string, user_img);

    std::array<int, 10> view_rate_width{};
  };

  FIELD(std::vector<Theme>, listthemeRow);

  void SetViewRateWidth();

  int ReturnIndex(int id) const;
  const Theme* ReturnToID(int id) const;
  // "-999" for an unknown theme or bin.
  std::string ReturnImageName(int id) const;
  std::string ReturnImgNameToBinID(int binId) const;
  // The id of the first theme that uses a trash row, a trash id or a bin id.
  int ReturnIdToTrashNum(int trashIndex) const;
  int ReturnIdToTrashID(int trashId) const;
  int ReturnIdToBinNum(int binId) const;
  int ReturnIdToBinID(int binId) const { return ReturnIdToBinNum(binId); }
  // The position of the bin inside its theme, counted from 1.
  int ReturnIndexToBinID(int binId) const;
  // The position of the theme's number (its img_name) among those of the scene's theme objects, or 0.
  int ReturnImageNumberToId(int id, const std::vector<int>& sceneNumbers) const;
};

}  // namespace gorvik
