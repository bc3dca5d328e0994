/*
 * Keeps the open popups, the screens by type and the loading cover. `PopupContainer` is a list
 * whose last living entry is the top one: `Pop` adds to it and `Close` removes from it and brings
 * back the one beneath. Screens are looked up by type and registered on the first request that
 * finds none. Escape arrives from the canvas through `Awake` and reaches at most one popup.
 */
#include "core/ui/UIManager.h"

#include "engine/graphics/CanvasSize.h"

#include "core/ui/Kit.h"
#include "engine/base/Log.h"
#include "engine/ui/WidgetPath.h"

using namespace ui::nodes;

// Despite its name this adds a popup. The previous top one is hidden unless the new one is an
// overlay. The result is the number now open, so a third popup gets 3.
int UIManager::PopupContainer::Pop(BasePopup& popup, bool isOverlay)
{
    std::erase_if(basePopupList, [](const Ref<BasePopup>& open) { return !open; });
    if (BasePopup* top = GetActivatedPopup(); top && !isOverlay)
        top->SetActive(false);
    basePopupList.emplace_back(popup);
    return static_cast<int>(basePopupList.size());
}

void UIManager::PopupContainer::Close(BasePopup& popup)
{
    // Entries whose popup is already gone are dropped in the same pass, so the next top one is a
    // living popup.
    std::erase_if(
        basePopupList, [&](const Ref<BasePopup>& open) { return !open || open == &popup; });
    if (BasePopup* top = GetActivatedPopup()) {
        top->SetActive(true);
        top->RefreshFocus();
    }
}

BasePopup* UIManager::PopupContainer::GetActivatedPopup() const
{
    const std::vector<Ref<BasePopup>> open = GetAllPopup();
    return open.empty() ? nullptr : open.back().Get();
}

// Returns a filtered copy, so a caller can go through it while popups open or close.
std::vector<Ref<BasePopup>> UIManager::PopupContainer::GetAllPopup() const
{
    std::vector<Ref<BasePopup>> open = basePopupList;
    std::erase_if(open, [](const Ref<BasePopup>& popup) { return !popup; });
    return open;
}

void UIManager::Awake()
{
    GetCanvas().onEscape.Subscribe(this, &UIManager::OnEscape);
}

BasePopup* UIManager::TopModalPopup() const
{
    // The one drawn in front, which after `Active` or across layers need not be the newest.
    const auto depth = [](const BasePopup& popup) {
        const Object& object = popup.GetObject();
        // Pairs compare by their first part, the layer, and only then by the place within it: (2,
        // 0) lies in front of (1, 5).
        return std::pair(object.Parent()->SiblingIndex(), object.SiblingIndex());
    };
    BasePopup* top = nullptr;
    for (const Ref<BasePopup>& popup : popupContainer.GetAllPopup())
        if (popup->isModal && popup->IsActive() && !popup->IsClosing() &&
            (!top || depth(*popup) > depth(*top)))
            top = popup.Get();
    return top;
}

// An active, blocking cover on the fade or loading layer swallows the key, so nothing beneath it
// can be closed unseen.
void UIManager::OnEscape()
{
    for (const ui::Layer layer : {ui::Layer::Fade, ui::Layer::Loading})
        for (const ui::Widget* cover : GetCanvas().GetLayer(layer).Children())
            if (cover->IsActive() && cover->blocks)
                return;
    // A key is never meant for what lay below, so one that is settling hears it.
    if (BasePopup* top = TopModalPopup(); top && (top->interactable || top->IsSettling()))
        top->OnEscape();
}

void UIManager::OpenNextPopup()
{
    if (popupStack.empty())
        return;
    // Taken off the stack before it runs, so an opener that pushes another one does not have its
    // own entry popped in the wrong place.
    const std::function<void()> opener = std::move(popupStack.top());
    popupStack.pop();
    if (opener)
        opener();
}

// Scans all screens only while no living one is registered for the type; after that the stored
// list is the answer. Inactive or disabled screens are left out of the scan.
const UIManager::Screens& UIManager::Registered(std::type_index type, bool (*matches)(BaseUI&))
{
    Screens& known = uiDict[type];
    std::erase_if(known, [](const Ref<BaseUI>& screen) { return !screen; });
    if (!known.empty())
        return known;

    // Initialising one screen may add others.
    for (std::size_t i = 0; i < allScreens.size(); ++i) {
        // A copy of the reference, because `SignUp` may add to the list being walked. The index
        // and the repeated size check let the loop reach the new entries too.
        const Ref<BaseUI> screen = allScreens[i];
        if (screen && screen->IsActive() && screen->IsEnabled() && matches(*screen))
            SignUp(type, *screen);
    }
    return known;
}

void UIManager::SignUp(std::type_index type, BaseUI& screen)
{
    Screens& known = uiDict[type];
    if (std::ranges::find(known, &screen, &Ref<BaseUI>::Get) != known.end())
        return Log::Info("UI중복체크");
    // Registered before it is initialised, so a lookup of the same type from within `Initialize`
    // already finds it and does not scan again.
    known.emplace_back(screen);
    screen.Initialize();
}

void UIManager::SignDown(std::type_index type, BaseUI& screen)
{
    const auto known = uiDict.find(type);
    if (known == uiDict.end() || known->second.empty())
        return Log::Info("존재하지 않는 UI : {}", ui::ClassName(screen));
    std::erase(known->second, &screen);
}

// The cover is built at the first request and afterwards only shown and hidden. It blocks touches
// and, through `OnEscape`, the escape key as well.
void UIManager::ActivateLoading()
{
    if (!loading) {
        loading = GetCanvas()
                      .GetLayer(ui::Layer::Loading)
                      .Add(Stack(Stack({.style = theme::Dim}).Alpha(0.6f),
                          Image("UI/spinner").At(Anchor::Center).Animated(Motion::Spin))
                              .Blocking()
                              .Named("loading"));
    }
    loading->SetActive(true);
}

void UIManager::DeactiveLoading()
{
    if (loading)
        loading->SetActive(false);
}

bool UIManager::IsLoading() const
{
    // False as well before the cover has first been built.
    return loading && loading->IsActive();
}

Object& UIManager::GetHpBarParent()
{
    return GetCanvas().GetLayer(ui::Layer::HealthBars).GetObject();
}

Object& UIManager::GetDamageTextParent()
{
    return GetCanvas().GetLayer(ui::Layer::DamageText).GetObject();
}

Object& UIManager::GetTalkTextParent()
{
    return GetCanvas().GetLayer(ui::Layer::Talk).GetObject();
}
