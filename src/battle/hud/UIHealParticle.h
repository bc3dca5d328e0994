#pragma once

#include "engine/ui/Widget.h"

/// A pooled flurry of green crosses that rise over its parent.
class UIHealParticle final : public ui::Widget {
public:
    static constexpr const char* TemplateName = "UIHealParticle";

    UIHealParticle();

    static void PlayOn(ui::Widget& parent);

    void OnEnable() override;

protected:
    void Paint(Painter& painter) const override;

private:
    double startedAt = 0;
};
