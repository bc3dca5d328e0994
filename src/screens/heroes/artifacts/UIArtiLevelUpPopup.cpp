#include "screens/heroes/artifacts/UIArtiLevelUpPopup.h"

#include "battle/managers/InGameManager.h"
#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "widgets/ResultsFrame.h"
#include "widgets/UIDropItem.h"

using namespace ui::nodes;

void UIArtiLevelUpPopup::Open(const std::function<void()>& onCompleteAction)
{
    if (UIManager::Instance().FindOpenPopup<UIArtiLevelUpPopup>())
        return;
    if (auto results = Arti::Utility::LevelUpAll(); !results.empty()) {
        UIManager::Instance().CreatePopup<UIArtiLevelUpPopup>().Show(std::move(results));
        InGameManager::Instance().OpenCombatPowerUp();
    }
    if (onCompleteAction)
        onCompleteAction();
}

Node UIArtiLevelUpPopup::Layout()
{
    return ResultsFrame(Loc("ui_text_arti_level_up_result"),
        List(infiniteScroll, {.gap = theme::Gap}), UI_CLICK(OnClick_Close));
}

void UIArtiLevelUpPopup::Show(std::vector<ArtiLevelUpItemData> results)
{
    rows = std::move(results);
    infiniteScroll->SetItems<UIArtiLevelUpItem>(rows.size(),
        [this](auto& row, int index) { row.UpdateData(rows[static_cast<std::size_t>(index)]); });
}

Node UIArtiLevelUpItem::Layout()
{
    return Row({.style = theme::Well, .gap = 16}, Embed(item, 88.f),
        Column({.grow = 1, .gap = 6}, Label(nameText, theme::Heading.Sized(26)),
            Label(tryText, theme::Muted)),
        Row({.gap = 6}, Label(preLevelText, theme::Value.Colored(theme::color::Muted)),
            Image("UI/becomes").Size(28), Label(nextLevelText, theme::Heading)));
}

void UIArtiLevelUpItem::UpdateData(const ArtiLevelUpItemData& data)
{
    const auto& row = DataManager::Require<ArtiListInformation>(data.index);
    const bool gained = data.successCount > 0;
    item->Initialize(Utility::GetSprite(E::AtlasType::Artifact, data.index), 0, row.rarity);
    item->SetText("");
    nameText->SetText(Loc(row.name_text_loc));
    preLevelText->SetText(Loc("text_level_format", data.preLevel));
    nextLevelText->SetText(Loc("text_level_format", data.nextLevel));
    nextLevelText->SetColor(gained ? theme::color::Gain : theme::color::Muted);
    tryText->SetText(Loc("ui_text_arti_level_up_success_count", data.tryCount,
        Format("<color={0}>{1}</color>", gained ? "green" : "orange", data.successCount)));
}
