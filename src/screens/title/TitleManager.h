#pragma once

#include "core/ui/BaseUI.h"
#include "engine/base/DateTime.h"

struct Version;

/// The title, which is the only way into the game: it signs the player in, loads the tables and the
/// records, checks the version and then offers the start button. Any error stops it, and the
/// error's alert starts it afresh.
class TitleManager : public BaseUI {
public:
    /// Null outside the title.
    static TitleManager* Instance();

    // Each does nothing while another sign-in is under way or has succeeded.
    void TryGuestLogin();
    void TryGoogleLogin();
    void TryCustomLogin();

    void OnClick_LoginStart();
    void OnClick_GameStart();

    /// Replaces the game's one reminder, unless the player has switched notifications off.
    static void SendNotification(
        const std::string& title, const std::string& body, DateTime deliveryTime);

    void Awake() override;
    void Start() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node Controls();
    /// Once the saved data can be used.
    void BeginTitle();
    void OfferSignIn(bool isOffered);
    Routine CoGameStart();
    void OfferLogin(bool isOffered);
    bool BeginSignIn();
    void EndSignIn(bool isSuccess);
    /// `explanation` is the text that says what has become of the key.
    void AskForNewGuest(const char* explanation);
    void ShowProgress(float fraction);
    void RegisterPush() const;
    void OnLatestVersion(const Version& latest, bool isOutdated);
    void GameStart();

    UI_FIELD(ui::Image, titleImage);
    UI_FIELD(ui::Label, infoText, versionText, serverCodeText);
    UI_FIELD(ui::Button, loginStartButton, gameStartButton, customIdButton);
    UI_FIELD(ui::TextInput, customIdInputField);
    UI_FIELD(ui::Widget, loadingGO, serverCodeGO);
    UI_FIELD(ui::Bar, loadingProgressBar);

    bool runSignIn = false;
    bool isStorageSound = false;
    bool pushAgree = false;
};
