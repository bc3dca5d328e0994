/*
 * Sets up the services that the game talks to and the components that use them. StartServices
 * builds the options, keeps the LocalServices in the world's shared storage, joins its prompts to
 * popups, and hangs the managers on a persistent object. A prompt calls its present function, a
 * popup opens, and the player's reply goes back through Answer. StartAds comes later and needs the
 * ads manager that StartServices added.
 */
#include "app/ServerBoot.h"

#include "app/ApplicationOptions.h"
#include "core/ui/UIManager.h"
#include "data/loading/Charts.h"
#include "engine/base/Assets.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Json.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "screens/standins/UIIdentityPopup.h"
#include "screens/standins/UITestAdPopup.h"
#include "screens/standins/UITestStorePopup.h"
#include "server/BackendManager.h"
#include "server/ads/AdsManager.h"
#include "server/reports/SlackManager.h"
#include "services/LocalServices.h"

namespace {

std::vector<ShippedChart> ShippedCharts()
{
    std::vector<ShippedChart> charts;
    for (const E::Chart chart : E::Values<E::Chart>()) {
        // The enumerator's name doubles as the file name below Json/. The conversion sits in a
        // function, so a chart is parsed only when that is called.
        const std::string name = E::ToString(chart);
        // With the version, since another build may make another chart of the same rows.
        charts.push_back(
            {name, std::string(BuildInfo::Version()) + Assets::Read("Json/" + name + ".json"),
                [chart] { return Charts::JsonToChart(chart, Charts::ReadShipped(chart)).Dump(); }});
    }
    return charts;
}

LocalBackend::Options BackendOptions(const ApplicationOptions& options)
{
    const Clock& clock = Clock::Current();
    return {.dataFolder = options.dataDir,
        .clock =
            [&clock] {
                // Wall time in seconds becomes whole milliseconds, rounded: 1.2346 gives 1235.
                return ServerTime(std::chrono::milliseconds(std::llround(clock.WallTime() * 1000)));
            },
        .seed = options.seed,
        .version = std::string(BuildInfo::Version()),
        .country = Platform::SystemLanguage() == "ko" ? "South Korea" : "United States",
        .shippedCharts = ShippedCharts};
}

template <class Popup, class Question, class Reply, class... Arguments>
void Present(Prompt<Question, Reply>& prompt, const Arguments&... arguments)
{
    // The popup's reply handler keeps a reference to the prompt, so the prompt must outlive the
    // popup. The caller names the popup class; the other types follow from the arguments.
    UIManager::Instance().CreatePopup<Popup>(
        true, [&prompt](Reply reply) { prompt.Answer(std::move(reply)); }, arguments...);
}

// The functions stored here refer to the services that hold them, which is sound because those
// live in the world's shared storage and not on the stack.
void ConnectStandInScreens(LocalServices& local)
{
    local.ads.screen.present = [&](AdKind) { Present<UITestAdPopup>(local.ads.screen); };
    local.store.sheet.present = [&](const StoreProduct& product) {
        Present<UITestStorePopup>(local.store.sheet, product);
    };
    local.identity.chooser.present = [&](std::monostate) {
        Present<UIIdentityPopup>(local.identity.chooser);
    };
}

} // namespace

void StartServices(const ApplicationOptions& options)
{
    // On a virtual clock a request takes exactly one frame, however fast the disk is.
    const auto mode = options.clockStart ? SendQueue::Mode::Stepped : SendQueue::Mode::Threaded;
    // Emplacing drops whatever services the optional held before, and returns the new ones in
    // their final place, so references to them can be handed out below.
    LocalServices& local =
        World::Shared<std::optional<LocalServices>>().emplace(BackendOptions(options), mode);
    ConnectStandInScreens(local);

    Object& host = World::PersistentRoot().CreateChild("Server");
    BackendManager& backend = host.AddComponent<BackendManager>(local.View());
    host.AddComponent<AdsManager>(local.View());
    host.AddComponent<SlackManager>(local.webhook);
    // Runs once the ads and report components are on the host as well. The ads manager itself is
    // initialised only in StartAds.
    backend.Initialize();

    // Only presses and releases count as a touch; moves and other events are ignored.
    ui::Canvas::Current().onInput.Subscribe(&backend, [&backend](const InputEvent& event) {
        if (event.type == InputEvent::Type::PointerDown ||
            event.type == InputEvent::Type::PointerUp)
            backend.NoteTouch();
    });
}

void StartAds()
{
    AdsManager::Instance().Initialize();
}

LocalServices& CurrentServices()
{
    // Throws std::bad_optional_access while StartServices has not yet filled the optional.
    return World::Shared<std::optional<LocalServices>>().value();
}
