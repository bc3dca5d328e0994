/*
 * Presents the ordinary hero summon: heroes on an altar, the level strip, balances and the pull
 * buttons. Initialize picks the heroes and then calls Refresh, which rewrites the numbers from the
 * wallet, the summon record and the level table. Refresh also runs on a currency change and after
 * a level reward is claimed, while the heroes stay as picked. A pull that passes its check is
 * handed to the result popup.
 */
#include "screens/shop/summon/pages/UISummonHeroPage.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/SummonPulls.h"
#include "player/rules/SummonRewards.h"
#include "player/rules/SummonUtility.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/results/UICharacterSummonRewardPopup.h"
#include "widgets/Counters.h"
#include "widgets/RedpointNode.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

Node UISummonHeroPage::Layout()
{
    using enum E::RedNotiType;
    const std::vector<Node> marks{RedPoint({HeroSummon1}),
        Node::Many({RedPoint({HeroSummon10}),
            // Also for a player who came here past the guide's banner.
            TutorialPointer(
                {E::TutorialNavigationType::gacha_char_10, E::TutorialNavigationType::GuideQuest},
                {E::QuestClearType::gacha_char})}),
        RedPoint({HeroSummon30})};
    const Node next = Column({.align = Align::End},
        Label(Loc("ui_text_summon_next_level"), theme::Muted.Sized(18)),
        Label(nextLevelRarityText, theme::Small));
    // The note is bound to nextLevel so that Refresh can hide it at the top level.
    return Column({.gap = theme::Gap}, Altar(), LevelPanel(next.As(nextLevel)),
        Embed(summonButtons, [this](int i) { return UI_CLICK(OnClick_Summon, i); }, marks));
}

Node UISummonHeroPage::Altar()
{
    const auto standing = [this](float scale, Vec2 feet) {
        return Actor(figures, scale).At(Anchor::Bottom, feet);
    };
    // The figures slots follow the three standing calls: 0 left, 1 right, 2 the larger one in the
    // middle. ChooseBand fills them in that order, which puts the legend hero in the centre.
    return Stack({.grow = 1}, Image("Summon/altar", Fit::Stretch).Fill(),
        Rays(560).At(Anchor::Center, {0, 60}).Alpha(0.55f), standing(1.5f, {-190, -150}),
        standing(1.5f, {190, -150}), standing(2.1f, {0, -110}),
        Column({.pad = 20, .gap = 2, .align = Align::Center},
            Label(Loc("ui_text_hero_summon"), theme::Display),
            Label(Loc("ui_text_hero_summon_desc"), theme::Value))
            .Dock(Anchor::Top),
        Row({.pad = 14, .gap = 8},
            Balance(E::CurrencyType::gacha_char_ticket, playerTicketAmountText),
            Balance(E::CurrencyType::dia, playerDiaAmountText), Spacer(),
            RatesButton(UI_CLICK(OnClick_PercentPopupOpen)))
            .Dock(Anchor::Bottom));
}

void UISummonHeroPage::OnBuilt()
{
    // The package that the first level reward offers is bought over this page.
    PlayerEvents::Instance().currencyChanged.Subscribe(this, &UISummonHeroPage::Refresh);
}

void UISummonHeroPage::Initialize()
{
    // Done here and not in Refresh, or the heroes could change with each purchase.
    ChooseBand();
    Refresh();
}

void UISummonHeroPage::ChooseBand()
{
    constexpr std::size_t bandCount = 3;
    // One draw serves all three rarities: band 1 takes the second hero of each list.
    const std::size_t band = Random::Cosmetic().Index(bandCount);
    const auto pool = Summon::Utility::GetCharacterDictByRarity();
    int place = 0;
    for (const E::Rarity rarity : {E::Rarity::rare, E::Rarity::epic, E::Rarity::legend}) {
        const auto& heroes = pool.at(rarity);
        // A list too short for the band gives an empty name instead of a read past its end: band 2
        // with two heroes fails 2 < 2.
        figures[place++]->SetFigure(band < heroes.size() ? heroes[band]->prefab_name : "");
    }
}

void UISummonHeroPage::Refresh()
{
    RedNotiManager::Instance().CheckHeroSummon();
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    playerTicketAmountText->SetText(ExtensionContainer::ToShortString(wallet.gacha_char_ticket));
    playerDiaAmountText->SetText(wallet.dia.ToString());
    RefreshLevel();
    summonButtons->ShowPrices(E::SummonType::Hero);

    const auto& level =
        DataManager::Require<GachaCharInformation>(PlayerUtil::GetPlayerSummon().hero_summon_level);
    // A level that asks for no experience has no next one, so the note about it is hidden.
    nextLevel->SetActive(level.gacha_char_lvup_value > 0);
    nextLevelRarityText->SetText(Loc(level.next_lv_locale));
    nextLevelRarityText->SetColor(theme::RarityColor(Summon::Utility::GetNextLevelRarity(level)));
}

void UISummonHeroPage::OnClick_Summon(int index)
{
    const int count = Summon::Utility::GetSummonAmount(index);
    if (Summon::Utility::CheckCanCharacterSummon(count))
        UICharacterSummonRewardPopup::Open(count);
}
