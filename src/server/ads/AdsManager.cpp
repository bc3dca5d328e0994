/*
 * Passes requests for advertisements through one gate, `Show`, and pays their actions in the
 * coroutine `CoReward`. `rewardPending` spans the time from showing to paying, and requests that
 * arrive meanwhile are dropped. `Initialize` comes first, because its callback starts the first
 * loads.
 */
#include "server/ads/AdsManager.h"

#include "core/system/GameState.h"
#include "core/system/MainSystem.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "services/ads/AdService.h"

namespace {

/// One second of physics steps.
constexpr int RewardDelaySteps = 50;

} // namespace

AdsManager& AdsManager::Instance()
{
    return *World::Shared<Ref<AdsManager>>();
}

void AdsManager::Awake()
{
    World::Shared<Ref<AdsManager>>() = this;
}

void AdsManager::Initialize()
{
    services.ads.Initialize(services.settings.testDiviceIds, [this] {
        // Must be set before the loads, since `Load` picks the test or the live unit ids by it.
        isTestMode = MainSystem::Instance().IsLocal();
        LoadInterstitialAd();
        LoadRewardedAd();
    });
}

bool AdsManager::isInit() const
{
    return services.ads.CanShow(AdKind::Interstitial) && services.ads.CanShow(AdKind::Rewarded);
}

void AdsManager::LoadInterstitialAd()
{
    Load(AdKind::Interstitial);
}

void AdsManager::LoadRewardedAd()
{
    Load(AdKind::Rewarded);
}

void AdsManager::Load(AdKind kind)
{
    const ServiceSettings& ids = services.settings;
    const std::string& unit = kind == AdKind::Rewarded
        ? (isTestMode ? ids.rewardTestID : ids.rewardID)
        : (isTestMode ? ids.interstitialTestID : ids.interstitialID);
    // Counted before the request, so that the callback finds its own count even if it runs inside
    // `Load`.
    ++loadsUnderWay;
    services.ads.Load(kind, unit, [this](bool loaded) {
        --loadsUnderWay;
        if (!loaded)
            Log::Info("No advertisement could be loaded");
    });
}

void AdsManager::ShowRewardAd(std::function<void()> rewardActionValue)
{
    Show(AdKind::Rewarded, std::move(rewardActionValue));
}

void AdsManager::ShowInterstitialAd(std::function<void()> rewardActionValue)
{
    Show(AdKind::Interstitial, std::move(rewardActionValue));
}

void AdsManager::Show(AdKind kind, std::function<void()> action)
{
    if (rewardPending)
        return;
    if (PlayerUtil::GetPlayerInformation().ads_paid) {
        if (action)
            action();
        return;
    }
    if (!services.ads.CanShow(kind))
        Load(kind);
    // Asked again because the load may have finished at once. If not, the request is dropped
    // without running the action, but the load goes on for a later try.
    if (!services.ads.CanShow(kind))
        return;

    rewardPending = true;
    services.ads.Show(kind, [this, kind, action = std::move(action)](bool watched) {
        // A rewarded advertisement that was abandoned opens the gate again; an interstitial pays
        // however it was closed.
        rewardPending = watched || kind == AdKind::Interstitial;
        if (rewardPending)
            StartRoutine(CoReward(action));
    });
    Load(kind);
}

Routine AdsManager::CoReward(std::function<void()> rewardAction)
{
    const Ref<UIManager> scene = UIManager::Instance();
    GameState::PauseHold hold = GameState::HoldPause();
    for (int step = 0; scene && step < RewardDelaySteps; ++step) {
        // On every step, since a save that completes meanwhile takes the overlay away.
        scene->ActivateLoading();
        co_await NextPhysicsStep();
    }
    // The pause and the flag are released before the action runs, so the action can itself ask for
    // another advertisement. This happens even when the scene is gone, or every later request
    // would be dropped.
    hold.reset();
    rewardPending = false;
    if (!scene)
        co_return;
    scene->DeactiveLoading();
    if (rewardAction)
        rewardAction();
}
