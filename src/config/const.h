/*
 * Holds texts and numbers that the game refers to by name, and has no functions. The values are
 * inline variables, so the program shares one object per name, however many sources include the
 * header. The constexpr ones are fixed when the program is built. The plain `inline int` ones at
 * the end start from a default and can be written at run time, so code that needs the present
 * value must read the variable again and not keep a copy. Some texts are templates, in which {0},
 * {1} and {2} mark the places to fill, by position.
 */
#pragma once

// Named values shared by the whole game. Stored files and analytics rely on these spellings, odd ones included.
namespace velmora::Const {

// Keys of older saves and of the level tools.
inline constexpr char LEVEL[] = "Level";
inline constexpr char ATTEMP_NUM[] = "AttempNum";
inline constexpr char COUNTCOMPLETELEVEL[] = "CountCompleteLevel";
inline constexpr char TUTORIAL[] = "Tutorial";
inline constexpr char LEVELTOSHOW[] = "LevelToShow";
// The identifier says MINIMUM but the text says "Minium". A lookup needs the text's spelling, so
// use the constant and do not type the key again by hand.
inline constexpr char TUTORIALREQUIREDMINIMUM3[] = "TutorialRequiredMinium3";
// A template for one key per element: with 7 filled in it becomes "Element7Unlocked". It has to be
// filled before it is used as a key, or all elements would share one entry.
inline constexpr char ELEMENT_UNLOCKED[] = "Element{0}Unlocked";

// Configuration.
inline constexpr char GAME_NAME[] = "Velmora";
inline constexpr char ECONOMY_FEATURE[] = "economy";
inline constexpr char LEVEL_FUNNEL[] = "levelFunnel";
inline constexpr char RV_PROFILE[] = "RV";
inline constexpr char IAP_PROFILE[] = "IAP";
inline constexpr char PAYING_PROFILE[] = "PAYING";
// Written in lower case with an underscore, while the failure event below is "IAPPurchaseFailed".
// Neither text can be derived from the other.
inline constexpr char IAP_PURCHASE[] = "iap_purchase";
inline constexpr char LOW_ECPM[] = "low_ecpm";
// A macro of the same name, defined by a header included earlier, would replace this word before
// the namespace could keep them apart. The same holds for the other short names in capitals here.
inline constexpr char DEFAULT[] = "default";

// Analytics events.
inline constexpr char MISSION_REVIVE[] = "missionRevive";
inline constexpr char CURRENCY_TRANSACTION[] = "currencyTransaction";
inline constexpr char TUTORIAL_STEP[] = "tutorialStep";
inline constexpr char BOOSTER_TRANSACTION[] = "boosterTransaction";
inline constexpr char PROFILE_SUBMITTED[] = "profileSubmitted";
inline constexpr char LUCKYWHEEL_PLAYED[] = "luckywheelPlayed";
inline constexpr char LEADERBOARD_STATS[] = "leaderboardStats";
inline constexpr char LEADERBOARD_REAL[] = "leaderboardReal";
inline constexpr char POPUP[] = "PopUp";
inline constexpr char META_STATS[] = "metaStats";
inline constexpr char LIVEOPS_START[] = "LiveOps_Start";
inline constexpr char LIVEOPS_FINISH[] = "LiveOps_Finish";
inline constexpr char LIVEOPS_MILESTONE[] = "LiveOps_Milestone";
// Ends in capitals, while the matching task event below ends in "_Claimed". Code that built these
// names by adding one common suffix would get one of the two wrong.
inline constexpr char LIVEOPS_MILESTONE_CLAIMED[] = "LiveOps_Milestone_CLAIMED";
inline constexpr char LIVEOPS_TASK[] = "LiveOps_Task";
inline constexpr char LIVEOPS_TASK_CLAIMED[] = "LiveOps_Task_Claimed";
inline constexpr char LIVEOPS_CURRENCY_TRANSACTION[] = "LiveOps_currencyTransaction";
inline constexpr char GAME_USER_STATISTICS[] = "game_user_statistics";
inline constexpr char DAILY_MISSION_STARTED[] = "daily_mission_started";
inline constexpr char DAILY_MISSION_COMPLETED[] = "daily_mission_completed";
inline constexpr char DAILY_MISSION_FAILED[] = "daily_mission_failed";
inline constexpr char DAILY_MISSION_REVIVE[] = "daily_mission_revive";
inline constexpr char COLOR_BLIND_MODE[] = "color_blind_mode";
inline constexpr char IAP_TRANSACTION[] = "IAPTransaction";
inline constexpr char IAP_PURCHASE_FAILED[] = "IAPPurchaseFailed";
inline constexpr char SAVE_STATE[] = "save_state";
inline constexpr char SAVE_STATE_ERROR[] = "save_state_error";
// Level 12 gives "Level_reached_12_SDK", so each level has an event name of its own and is not a
// parameter of one shared event.
inline constexpr char LEVEL_REACHED[] = "Level_reached_{0}_SDK";
inline constexpr char MONETIZATION_PROFILE[] = "monetizationProfile";

// Analytics parameter keys.
inline constexpr char LEVEL_NAME[] = "levelName";
inline constexpr char MISSION_ID[] = "missionID";
inline constexpr char MISSION_ATTEMPT[] = "missionAttempt";
inline constexpr char TOTALCUPS[] = "totalCups";
inline constexpr char TOTALTILES[] = "totalTiles";
inline constexpr char TOTALCOLORS[] = "totalColors";
inline constexpr char TOTALTRAYS[] = "totalTrays";
inline constexpr char CUP_HOLDER_MASHINES[] = "cupholderMashines";
inline constexpr char COINBALANCE[] = "coinBalance";
// "coffe" has one "e" here, while "coffeeSelected" below has two. A search for one spelling does
// not find the other.
inline constexpr char COFFEBEANSBALANCE[] = "coffeBeansBalance";
inline constexpr char LIVEBALANCE[] = "livesBalance";
inline constexpr char BOOSTERS[] = "boosters";
inline constexpr char REVIVE[] = "revive";
inline constexpr char TOTALCUPS_USED[] = "totalCups_used";
inline constexpr char TOTAL_TILES_USED[] = "totalTiles_used";
inline constexpr char TOTAL_TRAYS_USED[] = "totalTrays_used";
inline constexpr char REVIVE_ATTEMP[] = "reviveAttempt";
inline constexpr char BUTTON_ID[] = "buttonID";
inline constexpr char AMOUNT[] = "amount";
inline constexpr char SOURCE[] = "source";
inline constexpr char CURRENCY[] = "currency";
inline constexpr char SOURCE_CATEGORY[] = "source_category";
inline constexpr char TUTORIAL_NAME[] = "tutorialName";
inline constexpr char STEP_ID[] = "stepID";
inline constexpr char STEP_TYPE[] = "stepType";
inline constexpr char STEP_NAME[] = "stepName";
inline constexpr char STEP_STATUS[] = "stepStatus";
inline constexpr char ACTION[] = "action";
inline constexpr char BALANCE[] = "balance";
inline constexpr char BOOSTERNAME[] = "boosterName";
inline constexpr char NAME_SELECTED[] = "nameSelected";
inline constexpr char AVATAR_SELECTED[] = "avatarSelected";
inline constexpr char COFFEE_SELECTED[] = "coffeeSelected";
inline constexpr char BUILD_ID[] = "buildID";
inline constexpr char BUILD_NAME[] = "buildName";
inline constexpr char COMPLETION_RATE[] = "completionRate";
inline constexpr char WHEEL_ID[] = "wheelID";
inline constexpr char REWARD_TYPE[] = "rewardType";
inline constexpr char SPIN_SOURCE[] = "spinSource";
inline constexpr char ENTER_SOURCE[] = "enterSource";
inline constexpr char LEADERBOARD_CATEGORY[] = "leaderboardCategory";
inline constexpr char LEADERBOARD_TYPE[] = "leaderboardType";
inline constexpr char LEADERBOARD_STATUS[] = "leaderboardStatus";
inline constexpr char LEADERBOARD_PLACE[] = "leaderboardPlace";
inline constexpr char POPUP_NAME[] = "popupName";
inline constexpr char POPUP_LOCATION[] = "popupLocation";
inline constexpr char POPUP_OPENTYPE[] = "popupOpenType";
inline constexpr char POPUP_RESULTS[] = "popupResults";
inline constexpr char MATCHING_SPACE_AVAILABLE[] = "matching_space_available";
inline constexpr char FEATURE_IN_LEVEL[] = "featureInLevel";
inline constexpr char EVENT_ID[] = "eventId";
inline constexpr char EVENT_NAME[] = "eventName";
inline constexpr char TOTAL_MILESTONES[] = "totalMilestones";
inline constexpr char EVENT_CURRENCY[] = "eventCurrency";
inline constexpr char EVENT_START_TYPE[] = "eventStartType";
inline constexpr char EVENT_FINISH_TYPE[] = "eventFinishType";
inline constexpr char PASSED_MILESTONES[] = "passedMilestones";
inline constexpr char TIME_TO_COMPLETE[] = "timeToComplete";
inline constexpr char REACHED_MILESTONES[] = "reachedMilestones";
inline constexpr char MILESTONE_NAME[] = "milestone_name";
inline constexpr char SEED_ID[] = "seed_id";
// The text speaks of the leaderboard although the identifier speaks of an event. It is a different
// key from LEADERBOARD_PLACE, whose text is "leaderboardPlace", so the two can stand side by side
// in one event.
inline constexpr char EVENT_POSITION[] = "leaderboardPosition";
inline constexpr char LOCATION[] = "location";
inline constexpr char ADS[] = "ads";
inline constexpr char DURATION[] = "duration";
inline constexpr char BEST_WIN_STREAK[] = "best_win_streak";
inline constexpr char WIN_RATE[] = "win_rate";
inline constexpr char BUILD_COMPLETE[] = "build_completed";
inline constexpr char LEAGUE_WON[] = "league_won";
inline constexpr char RACES_WON[] = "races_won";
inline constexpr char CURRENT_LEAGUE[] = "current_league";
inline constexpr char QUEST_COMPLETE[] = "quest_completed";
inline constexpr char COFFEE_SMASH[] = "coffee_smash";
inline constexpr char WIN_STREAK_BEAT[] = "win_streak_beat";
inline constexpr char ACTIVE_LIVEOPS[] = "active_liveops";
inline constexpr char BOOSTER_BALANCE[] = "booster_balance";
inline constexpr char STATUS[] = "status";
inline constexpr char SHOP_ID[] = "shopId";
inline constexpr char SHOP_NAME[] = "shopName";
inline constexpr char BUTTON_NAME[] = "buttonName";
inline constexpr char TRANSACTION_ID[] = "transactionId";
inline constexpr char GAME_LOCATION[] = "gameLocation";
inline constexpr char EVENT_VALUE_USD[] = "eventValueUsd";
inline constexpr char SOURCE_BUTTON_TOSHOP[] = "SourceButtonToShop";
inline constexpr char PRODUCT_NAME[] = "productName";
inline constexpr char PRODUCT_ID[] = "productId";
inline constexpr char REASON[] = "reason";
// Has the same text as ACTION above. In one map of parameters the two are a single key, so an
// event can carry only one of them. A change to either constant does not reach the other.
inline constexpr char SAVE_STATE_ACTION[] = "action";
inline constexpr char SAVE_STATE_UUID[] = "save_uuid";
inline constexpr char SAVE_STATE_MESSAGE[] = "error_message";
inline constexpr char TOTAL_TASKS[] = "totalTasks";
inline constexpr char REACHED_TASKS[] = "reachedTasks";
inline constexpr char TASK_NAME[] = "task_name";
inline constexpr char CLAIMED_TASKS[] = "claimedTasks";
inline constexpr char DEFAULT_PROFILE[] = "defaultProfile";
inline constexpr char PREVIOUS_PROFILE[] = "previousProfile";
inline constexpr char NEW_PROFILE[] = "newProfile";
inline constexpr char REASON_SWITCH[] = "reason_switch";
inline constexpr char EASING[] = "easing";

// Analytics actions, currencies, sources and categories.
inline constexpr char SAVE_STATE_SAVE[] = "Save";
inline constexpr char SAVE_STATE_LOAD[] = "Load";
inline constexpr char SAVE_STATE_SIGNIN[] = "SignIn";
inline constexpr char HOME_LOCATION[] = "Home";
inline constexpr char COMPLETE_TASK_CURRENCY[] = "complete_task";
inline constexpr char DAILY_CHALLENGE_CURRENCY[] = "Win_daily_challenge_level";
inline constexpr char STARS_CURRENCY[] = "stars";
inline constexpr char META_BUILD_CURRENCY[] = "meta_build_coffee_token";
inline constexpr char CARDS_CURRENCY[] = "cards";
inline constexpr char LEVEL_REWARD_SOURCE_CATEGORY[] = "level_reward";
inline constexpr char LEVEL_CURRENCY[] = "level_passed";
inline constexpr char CUPCOFFEE_CURRENCY[] = "cup_coffee";
inline constexpr char SOURCE_INGAME[] = "InGame";
// A label and not a condition: the "id < 4" is part of the text and tests nothing. Code that
// chooses this source has to make its own check, and a change to that check does not change the
// label.
inline constexpr char LEAGUE_SOURCE[] = "EndLeague id < 4";
inline constexpr char LEAGUE_SOURCE_CATEGORY[] = "League";

// Formats and button texts. Sprite 15 of the text sheet is the coin.
inline constexpr char BOOSTER_BALANCE_FORMAT[] = "Undo:{0}, Slot:{1}, Sort:{2}";
// With 300 filled in, the coin stands directly before the number, as the template has no space
// between them.
inline constexpr char MONEY_REQUIRE_FORMAT[] = "<sprite=15>{0}";
// The sign is part of the text, so this suits amounts of 0 or more: 50 gives "+50", but -50 would
// give "+-50".
inline constexpr char PLUS_FORMAT[] = "+{0}";
inline constexpr char AMOUNT_FORMAT[] = "x{0}";
// The order of the arguments decides the meaning: 3 and 10 give "3/10", and swapped they give
// "10/3" without any error.
inline constexpr char PROGRESS_FORMAT[] = "{0}/{1}";
// The space is there whatever is filled in, so an empty first text leaves a leading space and an
// empty second one a trailing space.
inline constexpr char SPACE_FORMAT[] = "{0} {1}";
inline constexpr char RANK_FORMAT[] = "#{0}";
inline constexpr char CARD_SET_REWARD_FORMAT[] = "Collection Card Set {0}";
inline constexpr char OK[] = "OK";
inline constexpr char CLAIM[] = "CLAIM";

// Names of the features, as analytics titles and reward sources.
inline constexpr char PIGGY_BANK_NAME[] = "Piggy Bank";
inline constexpr char META_BUILD_NAME[] = "Meta Build";
inline constexpr char THEMATIC_OFFER_NAME[] = "Thematic Offer";
// One feature under two names: JOY_BUNDLE in the identifiers and "Reward Chain" in the text. Its
// analytics id and its unlock level below go by the identifier, so a search for only one of the
// names misses part of it.
inline constexpr char JOY_BUNDLE_NAME[] = "Reward Chain";
inline constexpr char LUCKY_WHEEL_NAME[] = "Lucky Wheel";
inline constexpr char PROFILE_CUSTOMIZE_NAME[] = "Profile Customize";

// Store products; {0} is a level or tier.
inline constexpr char NO_ADS_ITEM[] = "com.drovik.velmora.remove.ads";
// The number follows "bank" without a dot, so 2 gives an id that ends in "piggy.bank2". A store
// finds a product by its exact id, so a dot added here would ask for another product. The couple
// deal below is built in the same way.
inline constexpr char PIGGY_BANK_ITEM_FORMAT[] = "com.drovik.velmora.piggy.bank{0}";
inline constexpr char FAIL_OFFER_ITEM[] = "com.drovik.velmora.fail.offer";
// This id is also the beginning of the large and the small one below. Compare whole ids: a test
// for the prefix would take all three offers for this one.
inline constexpr char HARD_LEVEL_FAIL_OFFER_ITEM[] = "com.drovik.velmora.hard.level.fail.offer";
inline constexpr char HARD_LEVEL_FAIL_OFFER_LARGE_ITEM[] = "com.drovik.velmora.hard.level.fail.offer.large";
inline constexpr char HARD_LEVEL_FAIL_OFFER_SMALL_ITEM[] = "com.drovik.velmora.hard.level.fail.offer.small";
inline constexpr char THEMATIC_OFFER_ITEM[] = "com.drovik.velmora.thematic.offer";
// The 3 at the end belongs to the id. This is no template, unlike the two product ids that end in
// {0}, and needs nothing filled in.
inline constexpr char STARTER_PACK_ITEM[] = "com.drovik.velmora.starter.pack3";
inline constexpr char SEASONPASS_OFFER_ITEM[] = "com.drovik.velmora.seasonal.pass";
inline constexpr char COUPLE_DEAL_ITEM_FORMAT[] = "com.drovik.velmora.couple.deal{0}";
inline constexpr char LIVE_PACK[] = "com.drovik.velmora.live.pack";
inline constexpr char TOKEN_PACK_ITEM[] = "com.drovik.velmora.token.pack";
inline constexpr char LARGE_TICKET_PACK_ID[] = "com.drovik.velmora.daily.challenge.ticket.pack.large";
inline constexpr char SMALL_TICKET_PACK_ID[] = "com.drovik.velmora.daily.challenge.ticket.pack.small";

// SQLite.
inline constexpr char QUERY_TABLE[] = "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'";
// By default SQLite creates a database that it is asked to open and cannot find. A changed name
// would therefore start an empty file and leave the stored one unread, instead of failing.
inline constexpr char LEAGUE_FILE[] = "LeagueData.db";
inline constexpr char RACE_FILE[] = "RacingData.db";

// Gameplay numbers; times are in seconds.
inline constexpr float PACK_DISTANCE = 1.0f;
inline constexpr int REVIVECOIN = 300;
inline constexpr int REWARD_TROPHY = 1;
inline constexpr int LOSS_COUNT_SHOW_FAIL_OFFER = 5;
inline constexpr int WIN_COUNT_GO_HOME = 3;
// 24 * 60 * 60. Whole days come from integer division: 100000 seconds are 1 day, with 13600
// seconds over. A calendar day on which the clocks change is an hour longer or shorter than this,
// so adding the value does not always lead to the same local time.
inline constexpr int TIME_ONE_DAY = 86400;
// Equal to the interstitial's level below, but a constant of its own, so a change to one leaves
// the other in place. Both are constexpr, so unlike the levels at the end of the file they cannot
// be moved at run time.
inline constexpr int LEVEL_SHOW_BANNER = 9;
inline constexpr int LEVEL_SHOW_INTERSTITIAL = 9;
// 20 minutes, as 1200 / 60 = 20.
inline constexpr int RATE_US_COOLDOWN_TIME = 1200;
inline constexpr int MAX_PIGGY_BANK = 4;
inline constexpr int PIGGY_COIN_PER_LEVEL = 100;
inline constexpr int LEVEL_SHOW_RETURN_HOME = 2;
inline constexpr float LEVEL_OFFSET_IN_GAME = 3.0f;
inline constexpr int REWARD_COIN = 50;
inline constexpr int REWARD_TOKEN = 50;
inline constexpr float RATIOBLOBSHADOW = 1.4f;
inline constexpr float OUTLINEWIDTH = 0.8f;
inline constexpr int NUM_ICE_BREAK_PER_PACK = 3;
// 6 hours, as 21600 / 3600 = 6, and the maximum below is 12 hours. Keep this one the smaller of
// the two, so that they still span a range.
inline constexpr int MIN_DOUBLE_REWARD_INTERVAL = 21600;
inline constexpr int MAX_DOUBLE_REWARD_INTERVAL = 43200;
// 10 minutes. This is far below the shortest interval above, 6 hours, which is 36 times as long.
inline constexpr int DOUBLE_REWARD_DURATION = 600;
inline constexpr int INDEX_OUT_COFFEEMACHINE = 31;
inline constexpr int LIMIT_GLOBAL_RANK = 999;
inline constexpr int FREE_TICKET_PER_DAY = 1;
inline constexpr int ADS_TICKET_PER_DAY = 3;
inline constexpr int TUTORIAL_TICKET = 3;

// The reward chain's id in analytics.
inline constexpr int JOY_BUNDLE_ID = 6;

// The level from which each feature is offered. The remote event schedule may move them; they are never saved.
inline int LEVEL_SHOW_RATE_US = 2;
// Not const, so it cannot serve as an array size, a case label or a template argument. A value
// computed from it at startup keeps the default and misses a later move.
inline int LEVEL_CHECK_ECPM = 2;
inline int LEVEL_UNLOCK_BUILD = 3;
// This level and the two below all start at 4, but they are separate variables: moving one leaves
// the others where they are.
inline int SHOW_NO_ADS = 4;
inline int SHOW_STARTER_PACK = 4;
inline int LEVEL_UNLOCK_LEAGUE = 4;
inline int LEVEL_UNLOCK_LUCKY_WHEEL = 5;
inline int LEVEL_UNLOCK_THEMATIC_OFFER = 6;
// The race's level is not in this list. It stands with the race's rules as
// LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT and starts at 8, between the 6 above and the 11 here, so a
// change to all unlock levels has to cover that header too.
inline int LEVEL_UNLOCK_DEAL_EVENT = 11;
inline int LEVEL_UNLOCK_JOY_BUNDLE = 13;
inline int LEVEL_UNLOCK_GLOBAL = 20;

// Writable like the levels above, although it is no level: a write in one source is seen by every
// other one that reads it.
inline int PICKAXE_PER_GAME = 1;

}  // namespace velmora::Const
