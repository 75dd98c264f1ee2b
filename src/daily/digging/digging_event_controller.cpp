/*
 * Runs the digging screen: a 2D stage of blocks, a picture rendered from a separate 3D world, and
 * a bar of reward chests. InitEvent brings the saved run up to date and builds the screen from it.
 * After that, DiggingStageFinished starts a coroutine that plays the clip and slides on to the
 * next stage or the finale. The record moves on before the animations do, so leaving midway loses
 * no progress. The screen belongs to the run it opened with and closes itself once another has
 * taken its place.
 */
#include "daily/digging/digging_event_controller.h"

#include "config/const.h"
#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/localizes.h"
#include "core/tween_manager.h"
#include "core/user.h"
#include "daily/digging/digging_event_button.h"
#include "daily/digging/digging_item_3d.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage.h"
#include "daily/digging/digging_stage_data.h"
#include "home/buttons/event_life_cycle.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The next stage waits on the right at 1000 and slides to 0, while the finished one leaves to the
// left.
constexpr float kNextStageX = 1000;
constexpr float kFinishStageX = -1000;
constexpr float kAnimDelay = 0.5f;
constexpr float kShrinkTime = 0.2f;
constexpr float kShrunk = 0.7f;
constexpr float kSlideTime = 1;
constexpr float kFinishTextTime = 0.5f;
// Display n stands at x = 40 * n in the world, so stage 3's is at 120 and moving on by one stage
// moves the camera by 40.
constexpr float kAnchorSpacing = 40;
constexpr Vec3 kWorldOrigin{0, -1000, 0};
constexpr Vec3 kCameraOffset{0, 5.5f, -11};
constexpr float kCameraPitch = 24;
constexpr Vec2 kPicturePixels{512, 512};

TweenManager& Owner() { return *TweenManager::instance; }

}  // namespace

void DiggingEventController::OnStart() {
  EventDispatcher& bus = *EventDispatcher::instance;
  bus.RegisterListener(this, EventID::DiggingStageFinished, Bind([this](const std::any&) { OnStageFinished(); }));
  bus.RegisterListener(this, EventID::DiggingItem3DAnimFinished,
                       Bind([this](const std::any&) { m_IsItem3DAnimFinished = true; }));
  bus.RegisterListener(this, EventID::PickaxeTransaction,
                       Bind([this](const std::any&) { UpdatePickaxeQuantityText(); }));
  bus.RegisterListener(this, EventID::RevealAllCancelled, Bind([this](const std::any&) {
                         // The flag has to fall along with the button, or CoNextStage would bring
                         // the button back at its end.
                         m_CanRevealAll = false;
                         SetUpRevealAllButton(false);
                       }));
  bus.RegisterListener(this, EventID::SkipButtonStatusChanged,
                       Bind([this](const std::any& shown) { SetUpSkipButton(std::any_cast<bool>(shown)); }));
  // The listeners above are in place first, so nothing posted during the setup is missed. The
  // world must exist before InitEvent, which needs its camera to lay out the displays.
  CreateWorld();
  InitEvent();
}

void DiggingEventController::OnUpdate() {
  // Asked on each frame; the flag makes sure that the closing is started only once.
  if (m_IsLeaving || ShowsCurrentRun()) return;
  m_IsLeaving = true;
  Log::Info("log-qzv: the digging run on screen has given way to the next one; the screen closes");
  AudioManager::StopSfx();
  Owner().KillTweenByOwner(TweenOwner::DiggingEvent);
  ScreenManager::Close(*this);
}

bool DiggingEventController::ShowsCurrentRun() const {
  const UserData& record = *User::data;
  // A run is known by its start time. InitEvent stores it during OnStart, before the first update
  // compares it.
  return record.CurrentDiggingData && record.last_digging_event_started_event_time == m_RunStart;
}

void DiggingEventController::CreateWorld() {
  // Far below the home scene, where no other camera looks.
  m_World = Node::Create("DiggingWorld").At(kWorldOrigin);
  Node& cameraNode = m_World->Child("Camera");
  m_Camera = cameraNode.Add<Camera>();
  m_Camera->SetBackground(Color::Hex(0xfff6e6), Color::Hex(0xf6dcb2));
  cameraNode.SetLocalEuler({kCameraPitch, 0, 0});
  // The camera draws into a 512 by 512 picture, which the screen shows as an ordinary image.
  m_DisplayImage->Get<Image>()->SetPicture(m_Camera->RenderToPicture(kPicturePixels));
}

void DiggingEventController::OnDestroy() {
  if (EventDispatcher::instance) {
    for (const EventID id :
         {EventID::DiggingStageFinished, EventID::DiggingItem3DAnimFinished, EventID::PickaxeTransaction,
          EventID::RevealAllCancelled, EventID::SkipButtonStatusChanged}) {
      EventDispatcher::instance->RemoveListener(this, id);
    }
  }
  // The world is a node of its own outside the screen, so it would stay behind if it were not
  // destroyed here.
  if (m_World) m_World->Destroy();
}

Node& DiggingEventController::Anchor(int index) {
  // Each index gets one anchor, made when first asked for and the same node from then on. The
  // finale has its own index among them.
  if (const auto found = m_Item3DParentDict.find(index); found != m_Item3DParentDict.end()) return *found->second;
  Node& anchor = m_World->Child(fmt::format("Display {}", index)).At(Vec3(kAnchorSpacing * float(index), 0, 0));
  m_Item3DParentDict[index] = anchor;
  return anchor;
}

Handle<DiggingItem3DController> DiggingEventController::CreateDisplay(int stageIndex) {
  const DiggingStageMasterData* stage = DiggingStageData::Get().GetDiggingStageMasterData(stageIndex);
  // A stage without data gives an empty handle, so every user of a display tests it first.
  if (!stage) return {};
  Node& anchor = Anchor(stageIndex);
  // Laid out as the camera will see it once it stands before this display.
  const Vec3 shift = anchor.Position() + kCameraOffset - m_Camera->node.Position();
  return anchor.Child("Display").Build<DiggingItem3DController>(*stage, *m_Camera, shift, *m_DisplayImage);
}

Handle<DiggingStage> DiggingEventController::CreateStage(bool isNewStage, float x) {
  // The stage comes from the record, so the record must have moved on to the wanted stage before
  // this is called.
  const DiggingData& data = *User::data->CurrentDiggingData;
  auto& stage = m_StageParent->Child(fmt::format("Stage {}", data.StageIndex)).Build<DiggingStage>();
  stage.node.SetAnchoredPosition({x, 0});
  stage.InitStage(data, isNewStage, CreateDisplay(data.StageIndex), *m_ShadowParent);
  return stage;
}

void DiggingEventController::InitEvent() {
  const UserData& record = *User::data;
  const DiggingStageData& stages = DiggingStageData::Get();
  // Tells the home button to look at its dot again.
  if (SeeEnoughPickaxes()) EventDispatcher::instance->PostEvent(EventID::DiggingNotiStatusChanged);
  bool isNewStage = false;
  if (!record.CurrentDiggingData) {
    StartDiggingRun();
    isNewStage = true;
  } else if (record.CurrentDiggingData->ItemBlockDict.empty()) {
    // Done, or left with its last flight under way: the next stage, or the end of the run.
    PushMilestoneAnalytic();
    // With 5 as the last stage, a cleared stage 4 moves on to 5, and a cleared 5 ends the run.
    if (record.CurrentDiggingData->StageIndex < stages.GetLastStageIndex()) {
      MoveToNextDiggingStage(record.CurrentDiggingData->StageIndex);
      isNewStage = true;
    } else {
      FinishDiggingRun();
    }
  }
  // Read after the branches above, so that a run started just now is remembered by its own start
  // time.
  m_RunStart = record.last_digging_event_started_event_time;
  // The displays are laid out as the camera sees them.
  m_Camera->node.SetPosition(Anchor(record.CurrentDiggingData->StageIndex).Position() + kCameraOffset);
  // The last stage is built for a finished run too; ShowFinale then hides it.
  m_CurrentStage = CreateStage(isNewStage && !record.IsDiggingEventFinished, 0);
  // Kept only now that the stage has its layout.
  KeepDiggingStage();
  InitReward();
  if (record.IsDiggingEventFinished) {
    // On reopening, the finale appears without animation, and the camera jumps to it only after
    // the stage's display has been laid out.
    ShowFinale(false);
    m_Camera->node.SetPosition(Anchor(kFinaleIndex).Position() + kCameraOffset);
  }
  UpdatePickaxeQuantityText();
  SetupTimeRemain();
  // Offered only with the pickaxes at their maximum and a stage still to clear.
  m_CanRevealAll = IsPickaxeMax() && !IsClearAllStage();
  SetUpRevealAllButton(m_CanRevealAll);
  if (!record.is_digging_event_tutorial_completed) {
    OnTutorialButtonTap();
    MarkDiggingTutorialShown();
  }
}

void DiggingEventController::InitReward() {
  // The chests are rebuilt from nothing, so the states are refreshed first and the old nodes and
  // their dictionary cleared.
  RefreshDiggingRewardStatus();
  m_ChestPanel->DestroyChildren();
  m_RewardStatusDict.clear();
  // The chests by their stages: a chest that the run does not know of has no state to show.
  std::vector<int> chestStages;
  for (const auto& row : DiggingStageData::Get().stageRewardList) {
    if (User::data->DiggingRewardStatus.contains(row.stageIndex)) chestStages.push_back(row.stageIndex);
  }
  std::ranges::sort(chestStages);
  const float width = m_Progress->node.Size().x;
  const int count = int(chestStages.size());
  for (int place = 0; place < count; ++place) {
    const int stage = chestStages[place];
    // The last chest is the red gift; the others alternate, starting with green.
    const char* picture = place == count - 1 ? "icons/gift_red"
                          : place % 2 == 0   ? "icons/chest_green"
                                             : "icons/chest_blue";
    auto& chest = m_ChestPanel->Child(fmt::format("Chest {}", stage)).Build<DiggingRewardStatus>(picture, stage);
    // Spread evenly around the middle: with a width of 600 and four chests they stand at -300,
    // -100, 100 and 300. A single chest stands at 0, which also avoids a division by zero.
    chest.node.SetAnchoredPosition({count > 1 ? width * float(place) / float(count - 1) - width / 2 : 0, 0});
    chest.InitChestStatus(stage, User::data->DiggingRewardStatus.at(stage));
    m_RewardStatusDict[stage] = chest;
  }
  // The bar runs from the first chest's stage to the last's.
  const int origin = chestStages.empty() ? 0 : chestStages.front();
  m_ChestTrack = kit::MilestoneTrack(std::move(chestStages), origin);
  const int current = User::data->CurrentDiggingData->StageIndex;
  m_CurrentChest->SetAnchoredPosition({ChestX(current), m_CurrentChest->AnchoredPosition().y});
  m_Progress->SetFill(m_ChestTrack.Overall(current));
}

float DiggingEventController::ChestX(int stageIndex) const {
  const auto found = m_RewardStatusDict.find(stageIndex);
  // A stage without a chest falls back to 0, the middle of the bar.
  return found == m_RewardStatusDict.end() ? 0 : found->second->node.AnchoredPosition().x;
}

void DiggingEventController::PushMilestoneAnalytic() {
  const UserData& record = *User::data;
  // Once the run is marked finished nothing is sent, so reopening the screen doesn't report the
  // last stage again. For the same reason callers must report before they finish the run or move
  // it on.
  if (record.IsDiggingEventFinished || !record.CurrentDiggingData) return;
  const int stage = record.CurrentDiggingData->StageIndex;
  VL_Analytics::LiveOpsMileStone(record.digging_participation_count, DIGGING_EVENT_NAME,
                                 int(record.DiggingRewardStatus.size()), stage,
                                 DiggingStageData::Get().GetStageRewardName(stage), DIGGING_EVENT_CURRENCY,
                                 DiggingEventSeconds(), ActionType::auto_);
}

void DiggingEventController::UpdatePickaxeQuantityText() {
  m_PickaxeQuantity->SetText(IsPickaxeMax() ? Localizes::Get(LocalizedKey::MAX_TEXT)
                                            : std::to_string(User::data->PickaxeQuantity));
}

void DiggingEventController::SetupTimeRemain() {
  // A claim may end the event before its time: each second asks the record again.
  const auto show = [this](std::string text) {
    const int seconds = m_Countdown.Seconds();
    // The time shows only while it runs and a reward is left. If all is claimed with an hour to
    // go, the text says ended but the run isn't finished here.
    if (!IsAllRewardDiggingClaimed() && seconds > 0) return m_TimeText->SetText(std::move(text));
    m_TimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
    // The countdown goes on after its end, so the flag keeps the run from being finished again on
    // every tick.
    if (seconds <= 0 && !User::data->IsDiggingEventFinished) FinishDiggingRun();
  };
  m_Countdown.Start(*this, User::data->last_digging_event_ended_event_time, Bind(show), {.goesOnAfterEnd = true});
}

void DiggingEventController::OnStageFinished() {
  // The last flight of a run that has given way to the next ends as the screen closes.
  if (!ShowsCurrentRun()) return;
  const int last = DiggingStageData::Get().GetLastStageIndex();
  // A record without digging data counts as one past the last stage, which matches neither case
  // below and ends in the warning.
  const int stage = User::data->CurrentDiggingData ? User::data->CurrentDiggingData->StageIndex : last + 1;
  if (stage == last) return void(StartTask(CoFinishEvent()));
  if (stage < last) return void(StartTask(CoNextStage()));
  Log::Warning("log-qzv: Digging Stage Index Error!");
}

Routine DiggingEventController::CoWaitForClip(Handle<DiggingItem3DController> display) {
  co_await Seconds(kAnimDelay);
  // Set before the clip starts, so that a clip which finishes at once isn't missed. Without a
  // display it is true already and the wait below ends immediately.
  m_IsItem3DAnimFinished = !display;
  if (display) display->StartAnim();
  co_await Until([this] { return m_IsItem3DAnimFinished; });
  m_IsItem3DAnimFinished = false;
  SetUpSkipButton(false);
}

// The record is asked again after each wait: a resume may have joined the next run under the screen.
Routine DiggingEventController::CoNextStage() {
  PushMilestoneAnalytic();
  // The finished stage and its index are held here because the record moves on below, while the
  // old stage stays on screen until the slide is over.
  const Handle<DiggingStage> finished = m_CurrentStage;
  const int finishedIndex = User::data->CurrentDiggingData->StageIndex;
  const int next = finishedIndex + 1;
  // Done before the clip, so a player who leaves during it comes back to the next stage.
  MoveToNextDiggingStage(finishedIndex);
  m_NextStage = CreateStage(true, kNextStageX);
  // The incoming display keeps its shadow off until the camera has reached it.
  if (m_NextStage->Display()) m_NextStage->Display()->TurnOffShadow();
  KeepDiggingStage();
  co_await CoWaitForClip(finished ? finished->Display() : nullptr);
  // Nothing more is touched if the run has changed during the clip; OnUpdate closes the screen.
  if (!ShowsCurrentRun()) co_return;

  RefreshDiggingRewardStatus();
  if (const auto chest = m_RewardStatusDict.find(finishedIndex); chest != m_RewardStatusDict.end()) {
    chest->second->ChangeStatus(User::data->DiggingRewardStatus.at(finishedIndex));
  }
  const Handle<DiggingStage> incoming = m_NextStage;
  // Both stages shrink together, and the slide starts only when they are done.
  co_await Owner().AddTween(TweenOwner::DiggingEvent, Tweens()
                                                          .Chain()
                                                          .Append(Tweens().Scale(finished->node, kShrunk, kShrinkTime))
                                                          .Join(Tweens().Scale(incoming->node, kShrunk, kShrinkTime)));
  // These four moves and the camera's below start together and last equally long, so waiting for
  // the camera alone covers them all.
  Tweens().MoveAnchored(finished->node, Axis::X, kFinishStageX, kSlideTime);
  Tweens().MoveAnchored(incoming->node, Axis::X, 0, kSlideTime);
  Tweens().MoveAnchored(m_CurrentChest, Axis::X, ChestX(next), kSlideTime);
  Tweens().Fill(m_Progress, m_ChestTrack.Overall(next), kSlideTime);
  co_await Owner().AddTween(TweenOwner::DiggingEvent,
                            Tweens().Move(m_Camera->node, Anchor(next).Position() + kCameraOffset, kSlideTime));
  if (incoming->Display()) incoming->Display()->TurnOnShadow();
  Tweens().Scale(incoming->node, 1, kShrinkTime);
  co_await Seconds(kShrinkTime);
  finished->node.Destroy();
  // Until this line the skip and reveal buttons still act on the finished stage, whose clip is the
  // one being played.
  m_CurrentStage = incoming;
  // Comes back only if the offer was neither used nor cancelled in the meantime.
  SetUpRevealAllButton(m_CanRevealAll);
}

Routine DiggingEventController::CoFinishEvent() {
  PushMilestoneAnalytic();
  // Finished in the record before the clip plays, but after the milestone report, which stays
  // silent for a finished run.
  FinishDiggingRun();
  const int last = User::data->CurrentDiggingData->StageIndex;
  // Built ahead of the wait, so that it stands ready when the camera moves over.
  BuildFinale();
  const Handle<DiggingStage> stage = m_CurrentStage;
  co_await CoWaitForClip(stage ? stage->Display() : nullptr);
  if (!ShowsCurrentRun()) co_return;
  RefreshDiggingRewardStatus();
  if (const auto chest = m_RewardStatusDict.find(last); chest != m_RewardStatusDict.end()) {
    chest->second->ChangeStatus(User::data->DiggingRewardStatus.at(last));
  }
  co_await Owner().AddTween(TweenOwner::DiggingEvent, Tweens().Scale(stage->node, kShrunk, kShrinkTime));
  Tweens().MoveAnchored(stage->node, Axis::X, kFinishStageX, kSlideTime);
  co_await Owner().AddTween(TweenOwner::DiggingEvent,
                            Tweens().Move(m_Camera->node, Anchor(kFinaleIndex).Position() + kCameraOffset, kSlideTime));
  ShowFinale(true);
}

void DiggingEventController::BuildFinale() {
  Node& anchor = Anchor(kFinaleIndex);
  // Does nothing if the finale is already there, so CoFinishEvent and ShowFinale can both call it.
  if (!anchor.FindChild("Finale")) BuildDiggingFinale(anchor.Child("Finale"));
}

void DiggingEventController::ShowFinale(bool animate) {
  BuildFinale();
  m_PickaxeQuantity->node.SetActive(false);
  if (m_CurrentStage) m_CurrentStage->node.SetActive(false);
  m_FinishText->SetActive(true);
  // Starts from nothing when it is to grow in, and at full size when the screen reopens on a
  // finished run.
  m_FinishText->SetLocalScale(animate ? 0 : 1);
  if (animate) Tweens().Scale(m_FinishText, 1, kFinishTextTime).Eased(Ease::OutBack);
}

void DiggingEventController::OnTutorialButtonTap() {
  // The tutorial stays shut while the stage still has objects in motion or otherwise busy.
  if (m_CurrentStage && m_CurrentStage->BusyObjectCount() > 0) return;
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [](InformationController& screen) { screen.Init(InformationType::DiggingEventTutorial, {.numOfItem = 4}); });
}

void DiggingEventController::OnRevealAllButtonTap() {
  SetUpRevealAllButton(false);
  // Cleared for good, so that CoNextStage doesn't offer the button again after the next slide.
  m_CanRevealAll = false;
  if (m_CurrentStage) m_CurrentStage->RevealAll();
}

void DiggingEventController::OnSkipAnimButtonTap() {
  if (m_CurrentStage && m_CurrentStage->Display()) m_CurrentStage->Display()->SkipAnim();
  SetUpSkipButton(false);
}

void DiggingEventController::SetUpRevealAllButton(bool isActive) { m_RevealAllButton->node.SetActive(isActive); }

void DiggingEventController::SetUpSkipButton(bool isActive) { m_SkipAnimButton->node.SetActive(isActive); }

void DiggingEventController::OnKeyBack() {
  const UserData& record = *User::data;
  const bool isOver = Clock::Now() > record.last_digging_event_ended_event_time;
  // The event is retired only when its run is finished and either everything is claimed or the
  // time is over. With chests left and time to go, the screen just closes and the player can come
  // back for them.
  if (record.IsDiggingEventFinished && (IsAllRewardDiggingClaimed() || isOver)) {
    // Reported before the event is retired, while the record still describes this run.
    PushDiggingEventFinishedAnalytic();
    RetireEndedEvent(InGameEventType::DiggingEvent);
  }
  AudioManager::StopSfx();
  Owner().KillTweenByOwner(TweenOwner::DiggingEvent);
  ScreenManager::Close(*this);
}

}  // namespace velmora
