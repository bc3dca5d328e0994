/*
 * Shows a ranked player's row with the heroes of their party below it. Open creates the popup and
 * passes the ranking row to Initialize, which walks the six slots once and fills the plinth and
 * the card of a slot together, so both stay in the same order.
 */
#include "screens/main/ranking/UIRankingDetailPopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/records/PlayerCharacterInformation.h"
#include "screens/heroes/HeroStage.h"
#include "screens/heroes/window/UIHeroLevelInformationItem.h"
#include "screens/main/ranking/UIStageRankItem.h"

using namespace ui::nodes;

namespace {

constexpr int SlotCount = 6;
constexpr float CardSide = 180;

Node EmptySlot()
{
    return Stack({.style = theme::Trough, .width = CardSide, .height = CardSide},
        Label(Loc("ui_text_ranking_empty_slot"), theme::Muted.Centered()));
}

} // namespace

void UIRankingDetailPopup::Open(const S::RankingStruct& information)
{
    // Without a popup there is nothing to fill, and the call ends quietly.
    if (auto* popup = UIManager::OpenNew<UIRankingDetailPopup>())
        popup->Initialize(information);
}

Node UIRankingDetailPopup::Layout()
{
    const auto place = [this](int) {
        return Stack({.height = 150}, HeroOnPlinth(heroFigures, plinths, 0.85f));
    };
    // The embedded row is itself a button that opens this popup, so touches on it are turned off
    // here.
    return Dialog(Loc("ui_text_ranking_party"), {.width = 680}, Embed(item).Untouchable(),
        Grid(SlotCount, {}, Each(SlotCount, place)),
        Wrap({.style = theme::Well, .pad = 16, .gap = 16, .justify = Justify::Center})
            .As(contents));
}

void UIRankingDetailPopup::Initialize(const S::RankingStruct& information)
{
    item->UpdateData(information);
    // The cards are added anew below, so a second call would otherwise leave twelve.
    contents->Clear();
    const std::vector<std::string>& ids = information.preset_character_index_array;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        // A slot past the end of the ids and an id that the table lacks both give null, and so an
        // empty slot. With four ids, slots 4 and 5 are empty.
        const auto* hero =
            at < ids.size() ? DataManager::GetData<CharacterListInformation>(ids[at]) : nullptr;
        ShowOnPlinth(*heroFigures[slot], *plinths[slot], hero);
        if (!hero) {
            contents->Add(EmptySlot());
            continue;
        }
        CharacterInformation card;
        // The grades and levels run parallel to the ids. `at` throws if either array is shorter.
        card.grade = information.preset_character_grade_array.at(at);
        card.level = information.preset_character_level_array.at(at);
        contents->Add<UIHeroLevelInformationItem>(CardSide).Initialize(hero->index, card);
    }
}
