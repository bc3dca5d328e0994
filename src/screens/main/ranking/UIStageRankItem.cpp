/*
 * Draws one player's row, which as a whole is a button for their party. UpdateData copies the
 * ranking data, fills the labels from the copy and leaves the medal, rank text and frame to
 * ShowRank. A later tap passes that copy on, so the caller's struct need not outlive the call.
 */
#include "screens/main/ranking/UIStageRankItem.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "screens/main/ranking/UIRankingDetailPopup.h"
#include "server/rank/BackendRank.h"
#include "widgets/HeroPortrait.h"

using namespace ui::nodes;

namespace {

// Ranks up to this one get a metal frame and an icon with the rank in its name. Raising it takes
// another colour in FrameOf and another icon.
constexpr int MedalCount = 3;
constexpr float PortraitSide = 80;

/// A card, of gold, silver or bronze for the first three. Only the player's own row is outlined.
ui::Style FrameOf(int rank)
{
    constexpr std::array<Color, MedalCount> metals{
        Color::Hex(0xc07f22), Color::Hex(0x7482ad), Color::Hex(0x9c5a40)};
    ui::Style frame = theme::Card;
    // Ranks start at 1 and the array at 0, so rank 3 reads index 2. Rank 0 and ranks past the
    // medals keep the plain card.
    if (rank >= 1 && rank <= MedalCount) {
        frame.top = metals.at(static_cast<std::size_t>(rank - 1));
        frame.bottom = Lerp(frame.top, theme::color::Ink, 0.45f);
    }
    return frame;
}

} // namespace

Node UIStageRankItem::Layout()
{
    const Node face = Row({.grow = 1, .gap = theme::Gap},
        Stack({.width = 92, .align = Align::Center}, Image(topRankImage).Size(68),
            Label(rankText, theme::Heading.Centered())),
        Embed(characterIcon, PortraitSide),
        Column({.grow = 1, .gap = 2}, Label(nickName, theme::Heading.Literal()),
            Label(accLevelText, theme::Small.Colored(theme::color::Info))),
        Column({.pad = {0, 0, 8, 0}, .gap = 2}, Label(stageText, theme::Accent.Sized(28).Right()),
            Label(gradeText, theme::Small.Right().Colored(theme::color::Muted))));
    return Button(bg, theme::CardButton, face, UI_CLICK(OnClick_OpenRankDetail));
}

void UIStageRankItem::UpdateData(const S::RankingStruct& information)
{
    data = information;
    ShowRank(data.rank);
    const bool isKnownHero =
        DataManager::GetData<CharacterListInformation>(data.portrait_character_index) != nullptr;
    // Set both ways, so a row that is filled again gets its portrait back after a player whose
    // hero was not in the table.
    characterIcon->SetActive(isKnownHero);
    if (isKnownHero)
        characterIcon->ShowHero(data.portrait_character_index);
    accLevelText->SetText(Loc("ui_text_acc_level_format", data.acc_level));
    nickName->SetText(data.nick_name);
    stageText->SetText(Loc("ui_text_rank_stage_format", data.playable_stage));
    gradeText->SetText(Loc("ui_text_hero_grade_account_format", data.grade_account));
    gradeText->SetActive(data.rank > 0);
}

void UIStageRankItem::ShowRank(int rank)
{
    // Rank 2 shows its icon, a listed rank of 4 its number, and rank 0 or one past TopCount the
    // unranked text.
    const bool isListed = rank >= 1 && rank <= BackendRank::TopCount;
    const bool hasMedal = isListed && rank <= MedalCount;
    topRankImage->SetActive(hasMedal);
    rankText->SetActive(!hasMedal);
    if (hasMedal)
        topRankImage->SetSprite(Format("Rank/ui_icon_ranking_{0}", rank));
    else
        rankText->SetText(isListed ? Loc("ui_text_rank_format", rank) : Loc("ui_text_unrank"));
    // The player's own row keeps its outline at any rank: in first place it has the medal but not
    // the gold frame.
    bg->SetStyle(isMyRank ? theme::Selected : FrameOf(rank));
}

void UIStageRankItem::OnClick_OpenRankDetail()
{
    PlayClickSound();
    // A row without a rank plays the click sound but opens nothing.
    if (data.rank > 0)
        UIRankingDetailPopup::Open(data);
}
