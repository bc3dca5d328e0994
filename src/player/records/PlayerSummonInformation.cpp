/*
 * Turns summoned heroes into summon experience and announces the level that it pays for.
 */
#include "player/records/PlayerSummonInformation.h"

#include "core/text/Localization.h"
#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"

void PlayerSummonInformation::AddHeroSummonExp(int addValue)
{
    const int need =
        DataManager::Require<GachaCharInformation>(hero_summon_level).gacha_char_lvup_value;
    // A level without a price takes no experience.
    if (need <= 0)
        return;

    const auto& top = DataManager::GetLastData<GachaCharInformation>();
    const int cap = top.gacha_char_lvup_value;
    if (cap > 0 && hero_summon_level_exp >= cap)
        hero_summon_level_exp = cap;
    else
        AddToCount(hero_summon_level_exp, addValue);
    if (hero_summon_level_exp < need)
        return;

    hero_summon_level = std::min(hero_summon_level + 1, top.gacha_char_lv);
    // The surplus is kept: with a price of 100, going from 90 to 340 gains one level and leaves
    // 240 for later calls.
    hero_summon_level_exp -= need;
    PlayerEvents::Instance().summonLevelGained.Emit(
        Utility::ToText("ui_noti_summon_level_up"), Utility::ToText("ui_noti_summon_level_up_sub"));
}
