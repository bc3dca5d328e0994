/*
 * Lays out four cheat buttons and applies them straight to the player's records and the local
 * cache. Wallet, Range and Heroes act once per click. Quest works while it is held: the press
 * starts a routine that claims on a timer, and the release clears the flag that the routine checks
 * before each repeat.
 */
#include "devtools/cheats/ZTEST.h"

#include "core/system/Fixed.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Items.h"
#include "screens/main/guide/UIQuest.h"

using namespace ui::nodes;

namespace {

// In game seconds.
constexpr float FirstRepeatDelay = 0.3f;
constexpr float RepeatDelay = 0.1f;

void ClaimQuest()
{
    // Without a banner on screen a claim does nothing, and a held button simply tries again at its
    // next turn.
    if (auto* banner = UIManager::Instance().GetUI<UIQuest>())
        banner->Test_Reward();
}

} // namespace

Node ZTEST::Layout()
{
    const auto style = theme::Purple.Small();
    return Grid(2, {.width = 240, .gap = 4}, Button(style, "Wallet", UI_CLICK(OnClick_FullWallet)),
        Button(guideButton, style, "Quest", {}).OnPress([this] { GuideClear(); }).OnRelease([this] {
            StopGuidePress();
        }),
        Button(rangeButton, style, "Range", [this] { ShowAttackRange(); }),
        Button(heroesButton, style, "Heroes", [this] { AllCharacterGet(); }))
        .At(Anchor::Left, {12, 150});
}

void ZTEST::OnClick_FullWallet()
{
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    wallet.gold += 500'000'000;
    wallet.dia += 500'000;
    for (int* tickets : {&wallet.gacha_char_ticket, &wallet.gacha_equip_normal_ticket,
             &wallet.gacha_equip_rare_ticket, &wallet.gacha_arti_ticket})
        AddToCount(*tickets, 50'000);
    // These are BigInt and take a plain +=, while the int counts before and after them go through
    // AddToCount.
    for (BigInt* material :
        {&wallet.char_exp, &wallet.char_break_exp, &wallet.dice, &wallet.equip_exp})
        *material += 50'000;
    for (int* pieces : {&wallet.char_piece_epic_empty, &wallet.char_piece_legend_empty})
        AddToCount(*pieces, 300);
    for (int* keys : {&wallet.dungeon_gold_key, &wallet.dungeon_arti_key, &wallet.dungeon_exp_key})
        AddToCount(*keys, 10);
    AddToCount(wallet.figure_coin, 50);

    S::ItemStruct boxes = Utility::GetItemStruct(E::ItemType::box, "box_item_4", 500);
    // The rarity has to be set before GetDrop receives the boxes.
    boxes.rarity = E::Rarity::epic;
    Utility::GetDrop(boxes);
    // This comes after all the grants, so that the notices start from the new amounts.
    RedNotiManager::Instance().Initialize();
}

void ZTEST::GuideClear()
{
    isPress = true;
    StartRoutine(CoGuideClear());
}

Routine ZTEST::CoGuideClear()
{
    ClaimQuest();
    // The first claim is made without looking at the flag, so a tap shorter than 0.3 s claims
    // once. A press of 0.55 s claims at about 0, 0.3, 0.4 and 0.5 s.
    co_await Fixed::WaitForSeconds(FirstRepeatDelay);
    while (isPress) {
        ClaimQuest();
        co_await Fixed::WaitForSeconds(RepeatDelay);
    }
}

void ZTEST::ShowAttackRange()
{
    // The panel's own flag decides and the cache gets a copy. The flag begins as false, so the
    // first click on a new panel writes true.
    enableAttackRange = !enableAttackRange;
    LocalCache::Instance().testAttackRange = enableAttackRange;
}

void ZTEST::AllCharacterGet()
{
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>())
        if (row.show == 1)
            PlayerUtil::GetPlayerCharacter().GetCharacter(row.index, 1);
}
