#pragma once

#include "core/types/E.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"

#include <functional>
#include <string>
#include <vector>

/// Everything that the game rules tell or ask the layers above them. Each entry names who answers
/// it; the application connects those that no component subscribes to itself.
struct PlayerEvents {
    static PlayerEvents& Instance();

    /// After every grant. Whatever shows a balance subscribes.
    Signal<> currencyChanged;
    /// A hero gained a level or a break: `InGameManager::OpenCombatPowerUp`.
    Signal<> heroStrengthened;
    /// A first epic or legend hero: `UIMainMenu::SetActivateNewHeroNoti(true, rarity)`.
    Signal<E::Rarity> newHeroObtained;
    /// Once for each level: `UIAccLevelUpPopup::Open`.
    Signal<> accountLevelGained;
    /// With a heading and a line, both localised: `UIContentsNotiPopup::Open(…, true, false)`.
    Signal<const std::string&, const std::string&> summonLevelGained;

    /// The nickname or the portrait changed. Whatever shows them subscribes.
    Signal<> profileChanged;

    /// A guide counter changed: `UIQuest::Refresh`.
    Signal<> guideProgressed;
    /// With the quest's row key: `UIQuest::AddClearQuest`.
    Signal<E::QuestType, const std::string&> questReached;
    /// The guide quest level changed. Every `ContentsLock` subscribes.
    Signal<> locksChanged;
    /// At every guide level-up, with the contents it opened, if any. Queue a
    /// `UIContentsOpenNotiPopup` for each, then run one queued popup.
    Signal<const std::vector<E::LockType>&> contentsOpened;
    /// With the product id: `UIPackagePopup::Open`.
    Signal<const std::string&> packageOffered;
    /// With the product id: `UIAdsPackagePopup::Open`.
    Signal<const std::string&> adsPackageOffered;
    /// `UIReviewPopup::Open`.
    Signal<> reviewRequested;
    /// `TutorialManager::Tracking`, with whether the step concerns the hero it points at.
    Signal<E::QuestClearType, E::TutorialNavigationType, bool> tutorialStepDone;
    /// `Utility::Goto(place, isGuide, description)`, for those who sit below the screens.
    Signal<E::ItemGoToPlace, bool, const std::string&> gotoRequested;

    /// `CharacterManager` refreshes the heroes on the field and sums their combat power.
    /// Unanswered, the sum is worked out from the current preset.
    std::function<BigInt()> refreshPartyPower;
    /// The server layer's count of waiting mail. Unanswered, there is none.
    std::function<int()> mailCount;
    /// `UTCTimer`'s present. Unanswered, the device's clock stands in.
    std::function<DateTime()> serverTime;
};

namespace Utility {

/// The server's present, in UTC.
DateTime ServerNow();

} // namespace Utility
