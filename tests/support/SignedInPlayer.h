#pragma once

#include "core/scene/BaseScene.h"
#include "core/system/GameState.h"
#include "core/system/MainSystem.h"
#include "core/text/Localization.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIManager.h"
#include "engine/base/TemporaryFolder.h"
#include "player/PlayerUtil.h"
#include "player/records/RecordStorage.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "server/account/BackendLogin.h"
#include "server/account/PlayerEntry.h"
#include "server/ads/AdsManager.h"
#include "server/save/BackendData.h"
#include "services/LocalServices.h"
#include "services/local/BackendOperator.h"
#include "support/ShippedTables.h"
#include "support/WorldTest.h"

/// A new guest, past the title, on a real backend in a temporary folder. The scenes are empty, and
/// a queued request completes on the next frame.
class SignedInPlayer : public WorldTest {
protected:
    SignedInPlayer()
    {
        Localization::Instance().SetGlobalLanguage(E::Language::eng);
        MainSystem::Instance().Boot({.IsLocal = false,
            .startServices = [this] { manager.Initialize(); },
            .startAds = [this] { ads.Initialize(); }});
        for (const std::string_view name : {SceneName::Title, SceneName::InGame})
            SceneManager::Instance().Register<BaseScene>(
                name, [](BaseScene&) { UIManager::Instance(); });
        tables.Load();
        manager.Login().GuestLogin();
        Reenter();
    }

    /// What a run of the title does: all that was not stored is gone.
    void Reenter()
    {
        manager.ForgetPlayer();
        manager.Error().errorState = BackendError::State::Normal;
        EXPECT_TRUE(PlayerEntry::Prepare(manager));
        manager.StartSaving();
        SceneManager::Instance().LoadSceneStandard(SceneName::InGame);
        Frames(1);
    }

    /// As after a crash: what is still queued never happens.
    void CrashAndReenter()
    {
        local.client.Queue().Drop();
        Reenter();
    }

    static void StartBattle()
    {
        struct Battle : Component {};
        GameState::SetBattleManager(Make<Battle>());
    }

    /// The record as the backend holds it, of the signed-in player unless another is named.
    template <class Record>
    Record Stored(const std::string& player = SignedInId())
    {
        const std::string table(RecordStorage<Record>::Name());
        return RecordStorage<Record>::FromJson(
            Json::Parse(Operator().ReadRow(player, table).at(BackendData::ColumnOf(table))));
    }
    static std::string SignedInId();

    /// The text of the error alert on the screen; empty when there is none.
    std::string Alert()
    {
        const bool shown = UIManager::Instance().FindOpenPopup<UIAlertPopup>() != nullptr;
        return shown ? manager.Error().ErrorText() : "";
    }

    BackendOperator Operator() const { return BackendOperator(folder.Path()); }
    static PlayerInformation& Player() { return PlayerUtil::GetPlayerInformation(); }
    static PlayerWalletInformation& Wallet() { return PlayerUtil::GetPlayerWallet(); }
    static ServerTime Now()
    {
        return ServerTime(
            std::chrono::milliseconds(std::llround(Clock::Current().WallTime() * 1000)));
    }

    TemporaryFolder folder;
    TableEdits tables;
    LocalServices& local = World::Shared<std::optional<LocalServices>>().emplace(
        LocalBackend::Options{.dataFolder = folder.Path(), .clock = Now}, SendQueue::Mode::Stepped);
    BackendManager& manager =
        World::PersistentRoot().CreateChild().AddComponent<BackendManager>(local.View());
    AdsManager& ads = manager.GetObject().AddComponent<AdsManager>(local.View());
};
