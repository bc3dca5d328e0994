#pragma once

#include "core/ui/UIManager.h"

/// The loading overlay, for code that also runs where there are no screens.
namespace LoadingOverlay {

inline void Show()
{
    if (UIManager::HasInstance())
        UIManager::Instance().ActivateLoading();
}

inline void Hide()
{
    if (UIManager::HasInstance())
        UIManager::Instance().DeactiveLoading();
}

} // namespace LoadingOverlay
