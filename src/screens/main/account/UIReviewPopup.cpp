/*
 * Invites the player to write a review, with a cheering hero above a row of stars. Either button
 * closes the popup, and the one for writing first opens the store's address from the service
 * settings.
 */
#include "screens/main/account/UIReviewPopup.h"

#include "core/ui/Kit.h"
#include "engine/platform/Platform.h"
#include "server/BackendManager.h"
#include "services/ServiceSettings.h"

using namespace ui::nodes;

void UIReviewPopup::Open()
{
    UIManager::Open<UIReviewPopup>();
}

Node UIReviewPopup::Layout()
{
    // The stars are plain images without a click handler, so no rating is collected here.
    constexpr int starCount = 5;
    return Dialog(Loc("ui_text_review_title"), {.width = 600},
        Stack({.height = 250, .align = Align::Center}, Rays(380), Actor(character).Size(230)),
        Row({.gap = 6, .justify = Justify::Center},
            Each(starCount, [](int) { return Image("UI/star").Size(56); })),
        Label(Loc("ui_text_review_desc"), theme::Body.Centered()),
        Row({.gap = theme::Gap},
            Button(theme::Blue, Loc("ui_text_review_later"), UI_CLICK(OnClick_Close))
                .Named("laterButton")
                .Grow(),
            Button(theme::Yellow, Loc("ui_text_review_write"), UI_CLICK(OnClick_ToStore)).Grow()));
}

void UIReviewPopup::Initialize()
{
    character->SetFigure("Hero_Lark");
    character->Play("win");
}

void UIReviewPopup::OnClick_ToStore()
{
    // With no store address configured nothing is opened, and the popup just closes.
    if (const std::string& url = BackendManager::Instance().services.settings.storeUrl;
        !url.empty())
        Platform::OpenUrl(url);
    OnClick_Close();
}
