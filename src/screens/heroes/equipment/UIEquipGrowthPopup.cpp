/*
 * Runs a hero's equipment screen as two pages in one popup, where the presence of `levelUp`
 * decides which page is on show. ChangePage rebuilds titles and list for that page and ends in
 * Refresh, which redraws cards and panels from the current state. Handlers change the choice or
 * `levelUp` first and then call whichever of the two is enough. `itemList` holds positions in the
 * player's equipment record, so a row has to be translated through it. Equipping acts at once,
 * while materials and experience gather in `levelUp` until Apply.
 */
#include "screens/heroes/equipment/UIEquipGrowthPopup.h"

#include "battle/managers/InGameManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/system/MainSystem.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "screens/heroes/HeroStage.h"
#include "screens/heroes/equipment/EquipementInformation.h"
#include "screens/heroes/equipment/UIEquipExpSetupPopup.h"
#include "screens/heroes/equipment/UIEquipSlotItem.h"
#include "screens/heroes/equipment/UIEquipementItem.h"
#include "screens/heroes/equipment/UIEquipmentExpItem.h"
#include "screens/heroes/growth/UIHeroGrowthPopup.h"
#include "server/BackendManager.h"

using namespace ui::nodes;
using namespace Equip::Utility;

namespace {

constexpr float SlotSide = 132;
constexpr float FigureScale = 1.6f;
constexpr int ListColumns = 5;
constexpr float LevelUpEffectSeconds = 1.2f;

// Serves as the wait of the auto-select button's hold, so the pauses between repeats go through
// FixedWaitForSeconds.
Routine WaitInSteps(float seconds)
{
    co_await Fixed::FixedWaitForSeconds(seconds);
}

} // namespace

void UIEquipGrowthPopup::Open(const std::string& heroId, E::EquipType equipType)
{
    UIManager::OpenNew<UIEquipGrowthPopup>(heroId, equipType);
}

Node UIEquipGrowthPopup::Layout()
{

    return FullScreen(
        PageHead(Row({.gap = theme::Gap}, Label(titleText, theme::Title).Grow(), CloseButton()),
            EquipHead(), LevelUpHead()),
        PageBody(Row({.gap = theme::Gap}, Label(listTitleText, theme::Heading).Grow(),
                     SortButton(sortButtonText, UI_CLICK(OnClick_Sort))),
            Embed(equipmentExpItem, UI_CLICK(OnClick_OpenSelectPopup)),
            List(contents, {.style = theme::Well, .pad = 16, .gap = 16},
                Column({.pad = 40, .justify = Justify::Center},
                    Label(emptyText, theme::Muted.Sized(24).Centered())))
                .Columns(ListColumns),
            LevelUpButtons()));
}

Node UIEquipGrowthPopup::EquipHead()
{
    // The slot number doubles as the EquipType value. Refresh and OnClick_EquipOrRelease index
    // `slots` by the same number, so the order of the slots and that of the enum have to agree.
    const auto slotButton = [this](int slot) {
        return Button(slotItemes, theme::Bare,
            Embed(slots, static_cast<E::EquipType>(slot), SlotSide),
            UI_CLICK(OnClick_ChangeEquipType, slot));
    };
    return Column({.gap = 16},
        Row({.pad = {32, 0}, .align = Align::Stretch},
            Column({.gap = 20}, slotButton(0), slotButton(1)),
            Stack({.grow = 1}, Rays(360).Alpha(0.35f), HeroOnPlinth(figure, plinth, FigureScale)),
            Column({.gap = 20}, slotButton(2), slotButton(3))),
        Embed(
            equipementInfomation, UI_CLICK(OnClick_EquipOrRelease), UI_CLICK(OnClick_OpenLevelUp)))
        .As(equipInformationGO);
}

Node UIEquipGrowthPopup::LevelUpHead()
{
    const ui::Box panel{.style = theme::Well, .width = 304, .height = 320, .pad = 16};
    // The rays start transparent and are lit by OnClick_LevelUp. At 420 they are larger than the
    // 304 by 320 panel, hence the clipping.
    return Row({.gap = theme::Gap, .justify = Justify::Center},
        Stack(panel, Rays(420).Alpha(0).As(levelUpEffect), Embed(preLevelUpInformation)).Clipped(),
        Image("UI/becomes").Size(44),
        Stack(panel, Embed(nextLevelUpInformation),
            Column({.justify = Justify::Center},
                Label(Loc("ui_text_equip_choose_materials"), theme::Muted.Centered()))
                .As(noPreviewText)))
        .As(levelUpInformation);
}

Node UIEquipGrowthPopup::LevelUpButtons()
{
    return Grid(2, {.gap = theme::Gap},
        Button(autoSelectButton, theme::Blue, Loc("ui_text_equip_auto_select"))
            .OnHold(UI_HOLD(OnClick_AutoSelectPress), {.delay = 0.2f, .wait = WaitInSteps})
            .Height(88),
        Button(
            levelUpButton, theme::Green, Loc("ui_text_equip_level_up"), UI_CLICK(OnClick_LevelUp))
            .Height(88))
        .As(selectEquipButtonGroup);
}

void UIEquipGrowthPopup::Initialize()
{
    if (MainSystem::Instance().IsLocal())
        UIManager::GetCanvas().onInput.Subscribe(this, &UIEquipGrowthPopup::OnDeveloperKey);
    ShowOnPlinth(*figure, *plinth, &DataManager::Require<CharacterListInformation>(characterIndex));
    // Takes the same path as a tap on a slot, so the popup opens with the worn piece chosen and
    // the list filled.
    ChangeEquipType(currentEqiupType);
}

void UIEquipGrowthPopup::Close()
{
    if (IsClosing())
        return;
    // Done for both pages, ahead of the branch below, and skipped when no growth popup is open.
    if (auto* growth = UIManager::Instance().FindOpenPopup<UIHeroGrowthPopup>())
        growth->EquipRefresh();
    // Leaving the level-up page zeroes the chosen amount, then drops `levelUp`; only after that
    // does ChangePage pick the equip page. The popup stays open, and the next Close really closes
    // it. currentSelectEquipIndex is untouched, so the same piece is still chosen.
    if (levelUp) {
        levelUp->SetAmount(0);
        levelUp.reset();
        ChangePage();
        return;
    }
    BasePopup::Close();
    RedNotiManager::Instance().CheckEquipWearOrLevelUp();
}

void UIEquipGrowthPopup::ChangeEquipType(E::EquipType type)
{
    currentEqiupType = type;
    // With nothing worn in the slot this is NoPiece, and the information panel shows the outline
    // of the type.
    currentSelectEquipIndex = FindWorn(characterIndex, type);
    ChangePage();
}

void UIEquipGrowthPopup::ChangePage()
{
    equipInformationGO->SetActive(!levelUp);
    levelUpInformation->SetActive(levelUp.has_value());
    selectEquipButtonGroup->SetActive(levelUp.has_value());
    if (levelUp) {
        titleText->SetText(
            Loc(DataManager::Require<EquipListInformation>(levelUp->Piece().id).name_text_id));
        listTitleText->SetText(Loc("ui_text_equip_materials"));
        emptyText->SetText(Loc("ui_text_equip_no_materials"));
        itemList = levelUp->Spares();
    } else {
        const auto& hero = DataManager::Require<CharacterListInformation>(characterIndex);
        titleText->SetText(Loc("ui_text_equip_title", Utility::ToText(hero.name_loc_id)));
        listTitleText->SetText(Loc(Format("ui_text_equip_type_{0}", currentEqiupType)));
        emptyText->SetText(Loc("ui_text_equip_none_fits"));
        equipmentExpItem->SetActive(false);
        itemList = GetWearable(characterIndex, currentEqiupType);
    }
    // Sort has to run before Refresh, because it hands the new `itemList` to the list widget,
    // while Refresh only redraws what the widget already has. Each page change also returns the
    // order to rarity.
    Sort(SortType::Grade);
    Refresh();
}

void UIEquipGrowthPopup::Sort(SortType sortType)
{
    currentSortType = sortType;
    sortButtonText->SetText(
        Loc(sortType == SortType::Grade ? "ui_text_sort_rarity" : "ui_text_sort_level"));
    SortPieces(itemList, sortType);
    contents->SetItems<UIEquipementItem>(itemList.size(), [this](UIEquipementItem& card, int row) {
        // A row is only a place in the sorted list: with positions 7, 2, 9 in `itemList`, row 1 is
        // the piece at position 2. The list is read when a card is filled, so replacing `itemList`
        // calls for a new SetItems.
        const int position = itemList[static_cast<std::size_t>(row)];
        // On the level-up page a card is marked if its piece is among the materials, so several
        // can be. On the equip page only the one chosen position is.
        card.Initialize(levelUp
                ? EquipementItemData::Of(position, levelUp->HasStuff(position), EquipPage::LevelUp)
                : EquipementItemData::Of(position, position == currentSelectEquipIndex));
        card.onSelect = [this](int chosen) { OnSelect(chosen); };
    });
    contents->Item(0); // Back to the top.
}

void UIEquipGrowthPopup::Refresh()
{
    // Redraws the cards so that their marks follow the latest choice; order and number of rows
    // stay as Sort left them.
    contents->Refresh();
    if (levelUp) {
        RefreshLevelUpInformation();
        return;
    }
    for (int slot = 0; slot < SlotCount; ++slot)
        slots[slot]->Initialize(characterIndex, slot == static_cast<int>(currentEqiupType));
    equipementInfomation->Initialize(currentSelectEquipIndex, currentEqiupType);
}

void UIEquipGrowthPopup::RefreshLevelUpInformation()
{
    const EquipInformation& piece = levelUp->Piece();
    const bool hasExp = levelUp->GetTotalLevelUpValue() > 0;
    const bool isMax = piece.level >= EquipLevelUp::MaxLevel();
    // The left panel shows the piece as recorded, the right one what the chosen materials and
    // experience would make of it.
    preLevelUpInformation->Initialize(levelUp->Position(), {piece.level, piece.exp});
    nextLevelUpInformation->Initialize(levelUp->Position(), levelUp->Preview());
    // The preview and the hint are exact opposites, as they share one frame. With nothing chosen
    // below the maximum level the hint shows; at the maximum the preview shows even without
    // materials, and both buttons are off.
    nextLevelUpInformation->SetActive(hasExp || isMax);
    noPreviewText->SetActive(!hasExp && !isMax);
    equipmentExpItem->Refresh(levelUp->Amount());
    autoSelectButton->SetState(!isMax);
    levelUpButton->SetState(hasExp && !isMax);
}

void UIEquipGrowthPopup::OnClick_ChangeEquipType(int slot)
{
    PlayClickSound();
    ChangeEquipType(static_cast<E::EquipType>(slot));
}

void UIEquipGrowthPopup::OnClick_Sort()
{
    PlayClickSound();
    Sort(currentSortType == SortType::Grade ? SortType::Level : SortType::Grade);
}

void UIEquipGrowthPopup::OnSelect(int position)
{
    // A tap adds or removes a material on the level-up page, but replaces the single choice on the
    // equip page.
    if (levelUp)
        levelUp->ToggleStuff(position);
    else
        currentSelectEquipIndex = position;
    Refresh();
}

void UIEquipGrowthPopup::OnClick_EquipOrRelease()
{
    SoundManager::Instance().PlayOneShot("UI_button_GearEquip");
    // The comparison is with what this hero wears in this slot. With nothing chosen the panel
    // hides the button, so NoPiece does not get here by a press.
    if (currentSelectEquipIndex == FindWorn(characterIndex, currentEqiupType)) {
        Release(currentSelectEquipIndex);
    } else {
        Wear(characterIndex, currentSelectEquipIndex);
        Cheer(*figure);
    }
    InGameManager::Instance().OpenCombatPowerUp();
    Refresh();
    slots[static_cast<int>(currentEqiupType)]->Punch();
}

void UIEquipGrowthPopup::OnClick_OpenLevelUp()
{
    PlayClickSound();
    // Starts with a fresh object for the chosen piece and has to precede ChangePage, which would
    // otherwise rebuild the equip page.
    levelUp.emplace(currentSelectEquipIndex);
    ChangePage();
}

void UIEquipGrowthPopup::OnClick_OpenSelectPopup()
{
    PlayClickSound();
    UIEquipExpSetupPopup::Open(levelUp->Amount(), levelUp->Piece().GetRarity(),
        [popup = Ref(this)](std::optional<int> amount) {
            // The answer comes later, when this popup may be gone or back on the equip page; the
            // reference and `levelUp` are therefore both checked before use.
            if (!popup || !popup->levelUp)
                return;
            // Tests whether there is an answer, not its value, so a decision for 0 sets the amount
            // to 0.
            if (amount)
                popup->levelUp->SetAmount(*amount);
            else
                popup->levelUp->ResetAutoSelectLevel();
            popup->Refresh();
        });
}

bool UIEquipGrowthPopup::OnClick_AutoSelectPress()
{
    PlayClickSound();
    autoSelectButton->Punch(0.05f);
    // The result goes back to the button's hold: false when no level-up is open or AutoSelect
    // reports false, in which case nothing is redrawn. AutoSelect receives the positions in their
    // present sort order.
    if (!levelUp || !levelUp->AutoSelect(itemList))
        return false;
    Refresh();
    return true;
}

void UIEquipGrowthPopup::OnClick_LevelUp()
{
    // Read before Apply, which can raise the level; afterwards there would be nothing to compare
    // with.
    const int levelBefore = levelUp->Piece().level;
    if (!levelUp->Apply())
        return;
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    // Taken anew after Apply, so that the equip page returns to the levelled piece even if its
    // position has moved.
    currentSelectEquipIndex = levelUp->Position();
    ChangePage();
    // Only a gained level is celebrated. Going from 4 to 6 plays the effect once; experience that
    // leaves the piece at 4 just updates the page.
    if (levelUp->Piece().level > levelBefore) {
        preLevelUpInformation->Punch(0.12f);
        levelUpEffect->alpha = 1;
        levelUpEffect->FadeTo(0, LevelUpEffectSeconds);
    }
    InGameManager::Instance().OpenCombatPowerUp();
    BackendManager::Instance().Sync();
}

/// In local mode the key 0 hands out plenty of experience.
void UIEquipGrowthPopup::OnDeveloperKey(const InputEvent& event)
{
    constexpr int plenty = 50'000;
    if (event.type != InputEvent::Type::KeyDown || event.key != Key::Digit0)
        return;
    // Sets the amount instead of adding to it, so a wallet holding 80,000 drops to 50,000.
    PlayerUtil::GetPlayerWallet().equip_exp = plenty;
    Refresh();
}
