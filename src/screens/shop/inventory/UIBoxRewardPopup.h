#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"
#include "engine/ui/Text.h"

class UIInventoryItem;

/// Opens boxes of one kind and shows what came out: one batch, or in sequence until they run out
/// or the player stops it. It saves after the last batch, and cannot be closed before.
class UIBoxRewardPopup : public BasePopup {
public:
    static void Open(const std::string& boxId, int count, std::function<void()> closeAction);
    /// The device's setting for whether the next popup goes on by itself.
    static bool OpensInSequence();
    static void SetOpensInSequence(bool value);

    using BasePopup::Initialize;
    void Initialize(const std::string& boxId, int count, std::function<void()> closeAction);
    void Close() override;
    void OnClick_Close() override { Close(); }
    void OnEscape() override;

protected:
    ui::Node Layout() override;

private:
    void Refresh();
    Routine CoOpen();
    Routine CoBatch();
    Routine CoDot();
    ui::Widget& AddReward(const S::ItemStruct& reward, bool isOneOfFew);
    void OnClick_StopAutoSummon();

    std::string boxIndex;
    int openCount = 0; ///< in each batch
    int originBoxAmount = 0;
    bool autoSummon = false;
    bool canClose = false;
    std::function<void()> onCloseAction;

    UI_FIELD(ui::Widget, touchCloseButton, closeHint, contents, autoSummonGroup);
    UI_FIELD(UIInventoryItem, informationItem);
    UI_FIELD(ui::Label, nameText, amountText, dotText);
};
