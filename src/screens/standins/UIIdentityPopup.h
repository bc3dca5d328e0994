#pragma once

#include "screens/standins/UIPromptPopup.h"

#include <optional>

/// Chooses one of the local identities that stand in for the platform's accounts. Replies with its
/// name.
class UIIdentityPopup : public UIPromptPopup<std::optional<std::string>> {
public:
    using UIPromptPopup::UIPromptPopup;

protected:
    ui::Node Layout() override;

private:
    void OnClick_Choose(int index);

    UI_ARRAY(ui::Button, identities);
};
