/*
 * Puts the game into two faulty states in turn and requires `monkey 100` to fail each time with a
 * CommandError whose text names that fault.
 */
#include "SoakGame.h"
#include "core/ui/UIManager.h"
#include "engine/base/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Monkey, NoticesADebtAndAnOverlayThatStays)
{
    const TemporaryFolder folder;
    SoakGame game(folder.Path(), 1, UsualStart());
    const auto expectFault = [&](std::string_view words) {
        try {
            game.Run({"monkey 100"});
            ADD_FAILURE() << "it did not notice: " << words;
        } catch (const CommandError& fault) {
            EXPECT_NE(std::string_view(fault.what()).find(words), std::string::npos)
                << fault.what();
        }
    };
    game.Run({"enter", R"(set PlayerWalletInformation/dia "-1000000")"});
    expectFault("PlayerWalletInformation/dia is negative");

    // The debt is cleared first, or the second run could stop at it and never reach the overlay.
    game.Run({R"(set PlayerWalletInformation/dia "0")", "recover"});
    UIManager::Instance().ActivateLoading();
    expectFault("the loading overlay does not lift");
}

} // namespace
