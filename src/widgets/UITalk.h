#pragma once

#include "engine/ui/View.h"

/// A pooled speech bubble whose tail points at a place in the world.
class UITalk : public ui::View {
public:
    /// World units from a hero's feet to its bubble.
    static constexpr float HeroHeight = 1.45f;

    explicit UITalk(bool leavesByItself) : leavesByItself(leavesByItself) {}

    /// Adds the templates "UITalk", which leaves by itself, and "UITalk_NonDepawn".
    static void RegisterTemplates();
    /// `text` is already localised. With `seconds` it stays that long instead of the usual while.
    static Ref<UITalk> Say(
        Vec2 position, const std::string& text, std::optional<float> seconds = {});

    void SetText(const std::string& text);
    /// After `delay` seconds it shrinks away and returns to its pool.
    void Despawn(float delay);

    void OnEnable() override;

protected:
    ui::Node Layout() override;

private:
    bool leavesByItself;
    Tween leaving;

    UI_FIELD(ui::Widget, bubble);
    UI_FIELD(ui::Label, textComponent);
};
