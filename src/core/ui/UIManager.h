#pragma once

#include "core/system/GenericSingleton.h"
#include "core/ui/BasePopup.h"
#include "core/ui/BaseUI.h"
#include "engine/ui/Canvas.h"

#include <stack>
#include <typeindex>
#include <unordered_map>

/// The scene's fixed screens, its open popups, the popups waiting their turn, and the loading
/// overlay. It is made on first use and goes with its scene.
class UIManager : public GenericSingleton<UIManager> {
public:
    /// The open popups, bottom to top. One that is closing stays until it has shrunk away.
    class PopupContainer {
    public:
        /// Puts `popup` on top, hiding the one below unless `isOverlay`; returns the new count.
        int Pop(BasePopup& popup, bool isOverlay);
        /// Takes `popup` out, then shows the top one and gives it `RefreshFocus`.
        void Close(BasePopup& popup);
        BasePopup* GetActivatedPopup() const;
        /// A copy, so that they can be closed while walking it.
        std::vector<Ref<BasePopup>> GetAllPopup() const;

    private:
        friend class UIManager;
        std::vector<Ref<BasePopup>> basePopupList;
    };

    /// The usual `Open`: the `T` that is open and not closing, or else a new one.
    template <std::derived_from<BasePopup> T>
    static T& Open(bool overlay = true)
    {
        T* open = Instance().FindOpenPopup<T>();
        return open ? *open : Instance().CreatePopup<T>(overlay);
    }

    /// A new `T`, made from `args`; null while one is open already.
    template <std::derived_from<BasePopup> T, class... Args>
    static T* OpenNew(Args&&... args)
    {
        if (Instance().FindOpenPopup<T>())
            return nullptr;
        return &Instance().CreatePopup<T>(true, std::forward<Args>(args)...);
    }

    /// Makes a `T` from `args`, puts it on top and runs its `Initialize()`.
    template <std::derived_from<BasePopup> T, class... Args>
    T& CreatePopup(bool overlay = true, Args&&... args)
    {
        return Create<T>(ui::Layer::Popups, overlay, std::forward<Args>(args)...);
    }
    /// Drawn below the ordinary popups.
    template <std::derived_from<BasePopup> T, class... Args>
    T& CreatePopupFirstSibling(bool overlay = true, Args&&... args)
    {
        return Create<T>(ui::Layer::BelowPopups, overlay, std::forward<Args>(args)...);
    }
    /// Drawn above the ordinary popups.
    template <std::derived_from<BasePopup> T, class... Args>
    T& CreatePopupLastSibling(bool overlay = true, Args&&... args)
    {
        return Create<T>(ui::Layer::Notices, overlay, std::forward<Args>(args)...);
    }

    /// The lowest `T`, even one that is closing; or null.
    template <class T>
    T* FindPopup() const
    {
        for (const Ref<BasePopup>& popup : popupContainer.basePopupList)
            if (T* found = dynamic_cast<T*>(popup.Get()))
                return found;
        return nullptr;
    }
    /// The lowest `T` that is not closing, or null.
    template <class T>
    T* FindOpenPopup() const
    {
        for (const Ref<BasePopup>& popup : popupContainer.basePopupList)
            if (T* found = dynamic_cast<T*>(popup.Get()); found && !popup->IsClosing())
                return found;
        return nullptr;
    }
    PopupContainer& GetPopupContainer() { return popupContainer; }
    /// The top popup that waits for the player, or null.
    BasePopup* TopModalPopup() const;

    /// Openers of popups that must show one after another, last in first out.
    std::stack<std::function<void()>> popupStack;
    /// Takes one opener off the stack, if there is any, and runs it.
    void OpenNextPopup();

    /// Adds a view that covers the canvas to a layer. Place its parts with `.At` and `.Dock`.
    template <std::derived_from<ui::Widget> T, class... Args>
    T& CreateSceneUI(ui::Layer layer = ui::Layer::Hud, Args&&... args)
    {
        return GetCanvas().GetLayer(layer).Add<T>(std::forward<Args>(args)...);
    }

    /// The scene's `T`, or null. The first lookup finds only a screen that is shown.
    template <std::derived_from<BaseUI> T>
    T* GetUI()
    {
        for (const Ref<BaseUI>& screen : Registered(typeid(T), Is<T>))
            if (screen)
                return static_cast<T*>(screen.Get());
        return nullptr;
    }
    template <std::derived_from<BaseUI> T>
    std::vector<T*> GetUIList()
    {
        std::vector<T*> found;
        for (const Ref<BaseUI>& screen : Registered(typeid(T), Is<T>))
            if (screen)
                found.push_back(static_cast<T*>(screen.Get()));
        return found;
    }
    /// Registers the screen under `T` and initialises it, unless it is there already.
    template <std::derived_from<BaseUI> T>
    void SignUpBaseUI(T& screen)
    {
        SignUp(typeid(T), screen);
    }
    template <std::derived_from<BaseUI> T>
    void SignDownUIBase(T& screen)
    {
        SignDown(typeid(T), screen);
    }

    /// The overlay stops all touches and Escape.
    void ActivateLoading();
    void DeactiveLoading();
    bool IsLoading() const;

    /// Parents for pooled widgets that stand at their object's world position.
    static Object& GetHpBarParent();
    static Object& GetDamageTextParent();
    static Object& GetTalkTextParent();
    static ui::Canvas& GetCanvas() { return ui::Canvas::Current(); }

    void Awake() override;

private:
    friend class BaseUI;
    using Screens = std::vector<Ref<BaseUI>>;

    template <class T>
    static bool Is(BaseUI& screen)
    {
        return dynamic_cast<T*>(&screen) != nullptr;
    }

    template <class T, class... Args>
    T& Create(ui::Layer layer, bool overlay, Args&&... args)
    {
        T& popup = CreateSceneUI<T>(layer, std::forward<Args>(args)...);
        popupContainer.Pop(popup, overlay);
        // One that opens by itself may come up under a finger that was already on its way.
        if (!GetCanvas().IsHandlingInput())
            static_cast<BasePopup&>(popup).SettleFirst();
        static_cast<BasePopup&>(popup).Initialize();
        return popup;
    }

    const Screens& Registered(std::type_index type, bool (*matches)(BaseUI&));
    void SignUp(std::type_index type, BaseUI& screen);
    void SignDown(std::type_index type, BaseUI& screen);
    void OnEscape();

    Screens allScreens;
    std::unordered_map<std::type_index, Screens> uiDict;
    PopupContainer popupContainer;
    Ref<ui::Widget> loading;
};
