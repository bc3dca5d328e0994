#pragma once

#include "engine/scene/Component.h"
#include "services/Services.h"

#include <functional>

enum class AdKind;

/// Keeps one advertisement of each kind loaded, shows it on request and pays its reward.
class AdsManager final : public Component {
public:
    explicit AdsManager(Services services) : services(services) {}

    static AdsManager& Instance();

    void Initialize();
    /// Whether both advertisements are loaded.
    bool isInit() const;
    bool IsLoading() const { return loadsUnderWay > 0; }

    /// Runs the action a second after the advertisement was watched to its end, or at once for a
    /// player who bought their removal. It never runs when the advertisement is abandoned or
    /// missing, when another reward is still pending, or once the scene has changed. The screen
    /// that asked may have closed by then, so capture a `Ref` to it.
    void ShowRewardAd(std::function<void()> rewardActionValue);
    void ShowInterstitialAd(std::function<void()> rewardActionValue);

    void LoadInterstitialAd();
    void LoadRewardedAd();

    void Awake() override;

private:
    void Load(AdKind kind);
    void Show(AdKind kind, std::function<void()> action);
    Routine CoReward(std::function<void()> rewardAction);

    Services services;
    int loadsUnderWay = 0;
    bool rewardPending = false;
    bool isTestMode = true;
};
