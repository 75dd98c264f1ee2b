#pragma once

namespace velmora {

// The kinds of live event. Those from StarterPack to DailyReward never run in a window: the remote schedule only uses
// them to move an unlock level or to switch a feature off.
enum class InGameEventType {
  CollectXToken,
  CollectionEvent,
  ThematicOffer,
  ThemeChanging,
  SeasonPass,
  WinStreak,
  Other,
  DealEvent,
  JoyBundle,
  BombBridge,
  Racing,
  BattleRoyale,
  WeeklyQuest,
  LuckyWheel,
  DailyChallenge,
  League,
  CoffeeMission,
  StarterPack,
  DailyLogin,
  GlobalLeague,
  MetaBuild,
  ShowRateUs,
  ECPM,
  ShowNoAds,
  DailyReward,
  BaristaCup,
  StrawberryJuice,
  CollectionCard,
  DiggingEvent,
};

// The theme of an occurrence. The record stores these names as they are spelt here.
enum class EventName {
  Christmas,
  NewYear,
  BlackFriday,
  WomanDay,
  ChirstmasSale,
  None,
  Valentine,
  PatrickDay,
  EasterDay,
  IndependenceDay,
  SummerDay,
  Halloween,
  ThanksGivingDay,
  BeanLucky,
  CoffeeSmash,
};

}  // namespace velmora
