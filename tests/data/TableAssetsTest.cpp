/*
 * Walks whole columns of the loaded tables and expects a file for each name in them. ExpectFiles
 * puts a cell into a path pattern, and the enemies are checked apart, since their picture may have
 * either of two names.
 */
#include "engine/base/Assets.h"
#include "support/ShippedTables.h"

#include <fmt/format.h>

namespace {

/// Expects a file, named by the pattern and the cell, for that column of every row.
template <class Row>
void ExpectFiles(std::string Row::* column, std::string_view pattern)
{
    for (const Row& row : DataManager::GetDataEnumerable<Row>()) {
        // The pattern is known only at run time, so fmt needs to be told to skip its compile-time
        // check.
        const std::string file = fmt::format(fmt::runtime(pattern), row.*column);
        EXPECT_TRUE(Assets::Exists(file))
            << E::ToString(Row::chart) << ", row " << row.index << ": " << file;
    }
}

} // namespace

using TableAssets = ShippedTables;

TEST_F(TableAssets, EveryPictureAndSoundThatARowNamesExists)
{
    ExpectFiles(&ItemInformation::icon_name, "Art/Goods/{}.svg");
    ExpectFiles(&EquipListInformation::icon_name, "Art/Equip/{}.svg");
    // The row type is spelt out because a pointer to an inherited member has the type of the class
    // that declares it, and Row would be deduced as that class.
    ExpectFiles<ArtiListInformation>(&ArtiListInformation::index, "Art/Artifact/{}.svg");
    ExpectFiles(&FigureListInformation::icon, "Art/Figure/{}.svg");
    ExpectFiles(&ShopInformation::bg_name, "Art/Shop/{}.svg");
    ExpectFiles(&StageInformation::bg_name, "Art/BG/{}.svg");
    ExpectFiles(&StageInformation::bgm, "Sound/{}.ogg");
    // A hero's are in HeroPiecesTest.cpp.
    for (const auto& enemy : DataManager::GetDataEnumerable<EnemyInformation>()) {
        const std::string figure = "Art/Actors/" + enemy.prefab_name;
        EXPECT_TRUE(Assets::Exists(figure + ".svg") || Assets::Exists(figure + "_front.svg"))
            << figure;
    }
}
