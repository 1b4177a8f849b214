// The names of the stored settings that more than one screen reads or writes.
#pragma once

namespace mirelune {

// Ties each constant to the text under which a setting is stored, so that code far apart reaches
// the same entry. The struct holds no values; CPlayerPrefs takes these texts as its key argument.
// The text, not the constant's name, identifies the entry: a constant may be renamed freely, but
// after a change of text, reads miss what was saved under the old one and give their fallback. A
// key carries no type, so its writers and readers must agree on one.
struct PrefKeys {
  // Sound.
  static constexpr const char* IS_QUIET_SOUND = "is_quiet_sound";
  // SoundManager::OnStart loads only the sound flag, not this one, and its music calls start a
  // loop whatever is stored here.
  static constexpr const char* IS_QUIET_MUSIC = "is_quiet_music";
  // Feedback, rating and lives.
  static constexpr const char* FEEDBACK_INPUT_NAME = "feedback_input_name";
  static constexpr const char* IS_RATE_US = "is_rate_us";
  static constexpr const char* LIVES_FILL_UP_FIRST_TIME = "lives_fill_up_first_time";
  static constexpr const char* BOTTOM_BAR_DIFF_LIST_SCROLL_GUIDE =
      "bottom_bar_diff_list_scroll_guide";
  // Challenge mode.
  static constexpr const char* CHALLENGE_DIMINISHIN_SCORE = "challenge_Diminishin_score";
  static constexpr const char* CHALLENGE_TIMING_SCORE = "challenge_timing_score";
  static constexpr const char* CHALLENGE_REWARD_COUNT = "challenge_reward_count";
  static constexpr const char* CHALLENGE_REWARD_TIME = "challenge_reward_time";
  // Kept by the settings' own named operations.
  static constexpr const char* LAST_SHOW_INTERSTIAL_AD_TIME = "last_show_interstial_ad_time";
  static constexpr const char* PREF_KEY_NO_ADS_END_TIME = "no_ads_end_time";
  static constexpr const char* APPEVENT_REWARD_VIDEO = "appevent_reward_video";
  static constexpr const char* APPEVENT_HINT = "appevent_hint";
  static constexpr const char* PREF_KEY_REWARDED_AD_VIEW_COUNT = "rewarded_ad_view_count";
  static constexpr const char* PREF_KEY_CHALLENGE_NEW_BADGE = "challenge_new_badge";
  static constexpr const char* PREF_KEY_NO_ADS_FIRST_TIME = "no_ads_first_time";
  static constexpr const char* PREF_KEY_IS_FIRST_PLAY = "is_first_play";
  static constexpr const char* PREF_KEY_EVER_USED_HINT = "ever_used_hint";
  static constexpr const char* PREF_KEY_EVER_SHOW_FREE_COIN_GUIDE = "ever_show_free_coin_guide";
  static constexpr const char* PREF_KEY_EVER_SHOW_ERASER_GUIDE = "ever_show_eraser_guide";
  static constexpr const char* PREF_KEY_IS_FREE_SPIN_REWARD_USED = "is_free_spin_reward_used";
  static constexpr const char* IS_SHOW_DREAM_GUIDE = "is_show_dream_guide";
  static constexpr const char* IS_SHOW_STAGE_UPGRADE_GUIDE = "is_show_stage_upgrade_guide";
  static constexpr const char* IS_SHOW_STICKMAN_UPGRADE_GUIDE = "is_show_stickman_upgrade_guide";
  static constexpr const char* IS_SHOW_WP_STAGE_UPGRADE_GUIDE = "is_show_wp_stage_upgrade_guide";
  static constexpr const char* FREE_SKIP_LEVEL_COUNT = "free_skip_level_count";
  // Constant and text differ by more than the prefix: the stored text has no "last", so a search
  // for one misses the other.
  static constexpr const char* PREF_LAST_FLOAT_PIG_SHOW_TIME = "float_pig_show_time";
  static constexpr const char* PREF_FREE_BOOST_TIMES = "free_boost_times";
  static constexpr const char* PREF_KEY_FREE_COINS_END_TIME = "free_coins_end_time";
};

}  // namespace mirelune
