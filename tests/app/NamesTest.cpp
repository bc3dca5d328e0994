// Every text key, sprite, sound and template that the code or the data can ask for is there.
// The pictures in table columns are in data/TableAssetsTest.cpp, their texts in the validator.

#include "ComposedNames.h"
#include "app/Application.h"
#include "engine/base/Format.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/scene/Templates.h"
#include "support/SourceLiterals.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using NameSet = std::set<std::string>;

/// Whether a literal that looks like the name of an asset is something else.
bool IsLookAlike(const std::string& text)
{
    // These would otherwise be taken for assets by their beginning: "ERROR_BADLOGIN" has the stem
    // "ERROR_", and is checked as soon as a shipped name shares it.
    const NameSet errorsWithOwnWords{"ERROR_BADLOGIN", "ERROR_MAINTENANCE"};
    const NameSet buffKeys{"Active_17", "Enhance_25"};
    const bool isComponentType = text.ends_with("_Skill");
    return errorsWithOwnWords.contains(text) || buffKeys.contains(text) || isComponentType;
}

bool Mentions(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// The files below a folder, without that folder and their extension.
NameSet FilesIn(const std::string& folder, std::string_view extension)
{
    NameSet names;
    // The 1 is for the slash after the folder, which must be passed without one: "Art/Goods/x.svg"
    // below "Art" becomes "Goods/x".
    for (const std::string& file : Assets::List(folder, extension))
        names.insert(file.substr(folder.size() + 1, file.rfind('.') - folder.size() - 1));
    return names;
}

/// What a name shares with its kin: "Goods/", "VFX_", or for the many "ui_" names "ui_text_".
std::string StemOf(const std::string& name)
{
    // Starting at 3 skips the underscore of "ui_" itself, so "ui_text_menu_hero" gives "ui_text_".
    // A name with neither separator has an empty stem.
    const std::size_t end = name.find_first_of("_/", name.starts_with("ui_") ? 3 : 0);
    return end == std::string::npos ? "" : name.substr(0, end + 1);
}

bool IsWholeName(const std::string& text)
{
    // Needs two characters or more and a letter or digit at both ends, which rules out beginnings
    // such as "ui_text_" and patterns with "{0}".
    static const std::regex name("[A-Za-z0-9][A-Za-z0-9_/]*[A-Za-z0-9]");
    return std::regex_match(text, name);
}

// Gathers what is shipped, what can be composed and which literals the code and data hold, anew
// for each test. The tests then compare these sets in both directions.
class Names : public testing::Test {
protected:
    Names()
    {
        for (const std::string& name : Templates::Current().Names())
            templates.insert(name);
        // The list needs one pointer type: templates is filled above and so is not const, unlike
        // the other three.
        for (const NameSet* kind : {&texts, &sprites, &sounds, &std::as_const(templates)})
            shipped.insert(kind->begin(), kind->end());
        // An atlas is asked for a picture by its bare name.
        for (const std::string& sprite : sprites)
            if (const std::string bare = sprite.substr(sprite.find('/') + 1);
                bare.starts_with("ui_"))
                shipped.insert(bare);
        // Kept out of shipped, because ComposedOnesExist compares the two sets.
        for (const auto& [patterns, values] : ComposedNames::All())
            for (const std::string& pattern : patterns)
                for (const std::string& value : values)
                    composed.insert(Format(pattern, value));
    }

    /// What the function that is handed the literal expects; null if it is not known to.
    const NameSet* KindAskedBy(const std::string& call) const
    {
        // The whole function name has to match, so "SpawnBoss" is covered by "Spawn.*" but
        // "SetSpriteColor" by nothing. A new lookup function must be added here for its literals
        // to be checked by kind.
        static const std::regex text("Loc|ToText");
        static const std::regex sprite("Sprite|SetSprite|Image|IconTile");
        static const std::regex sound("Play(OneShot|BGM|Sound)");
        static const std::regex object("Spawn.*|Instantiate|AttachEffect|BeginCast|Cha(se|rge)|"
                                       "Fire(Shot|Fan|Ring)|(Circle|Line)Blast|SendWalker");
        return std::regex_match(call, text)  ? &texts
            : std::regex_match(call, sprite) ? &sprites
            : std::regex_match(call, sound)  ? &sounds
            : std::regex_match(call, object) ? &templates
                                             : nullptr;
    }

    // Members are built in this order: the folder before the game that is given its path, and the
    // sets before the constructor's body joins them. On the way out the game goes before its
    // folder.
    TemporaryFolder folder;
    const Application game{ApplicationOptions{.dataDir = folder.Path(), .headless = true}};

    const NameSet texts = ComposedNames::Column("Locale", "index");
    const NameSet sprites = FilesIn("Art", ".svg");
    const NameSet sounds = FilesIn("Sound", ".ogg");
    NameSet templates;
    NameSet shipped;
    NameSet composed;

    const std::vector<Literal> code = LiteralsBelow("src",
        [](const std::string& file) { return file.ends_with(".cpp") || file.ends_with(".h"); });
    // The Locale table is left out, since each text key stands in its own row there and would
    // count as used.
    const std::vector<Literal> data = LiteralsBelow("assets", [](const std::string& file) {
        return file.ends_with(".json") && !Mentions(file, "Locale");
    });
};

TEST_F(Names, ThoseHandedToALookupAreOfItsKind)
{
    std::set<const NameSet*> kindsSeen;
    for (const Literal& literal : code) {
        const NameSet* kind = KindAskedBy(literal.call);
        if (kind && IsWholeName(literal.text)) {
            EXPECT_TRUE(kind->contains(literal.text)) << literal.place << ": " << literal.text;
            kindsSeen.insert(kind);
        }
    }
    // Fails if the literals of a whole kind are no longer recognised, say after its functions were
    // renamed; the loop alone would then pass unnoticed.
    EXPECT_EQ(kindsSeen.size(), 4u);
}

// This finds the names that travel through constants, lists, tables and templates.
TEST_F(Names, WhateverBeginsLikeAShippedNameIsOne)
{
    // The empty stem is erased below because it would make a candidate of each plain word without
    // a separator.
    NameSet stems;
    for (const std::string& name : shipped)
        stems.insert(StemOf(name));
    // Columns, rows and members begin like these too. Such texts come by tables or by a lookup.
    for (const char* stem : {"", "arti_", "atk_", "common_", "enemy_", "equip_", "figure_", "hero_",
             "item_", "quest_", "shop_", "skill_", "summon_"})
        stems.erase(stem);

    for (const auto* literals : {&code, &data}) {
        for (const auto& [text, call, place] : *literals) {
            // Enemies are also named without their facing, so a bare name passes if its "_front"
            // form can be composed.
            if (stems.contains(StemOf(text)) && IsWholeName(text) && !IsLookAlike(text))
                EXPECT_TRUE(shipped.contains(text) || composed.contains(text + "_front"))
                    << place << ": " << text;
        }
    }
}

// A new table row or enum member that feeds a family fails here until its assets and texts are
// added.
TEST_F(Names, ComposedOnesExist)
{
    for (const std::string& name : composed)
        EXPECT_TRUE(shipped.contains(name)) << name;
}

TEST_F(Names, NoWayOfComposingOneIsMissingFromTheList)
{
    // The slash and the line break mark where a pattern starts and ends. "Hero/ui_icon_class_{0}"
    // is therefore found by the literal "ui_icon_class_" too, but not by "icon_class_".
    std::string patterns;
    for (const auto& family : ComposedNames::All())
        for (const std::string& pattern : family.patterns)
            patterns += "/" + pattern + "\n";

    // Matches unfinished names only: "Story/page_" does and is looked up as "Story/page_{0}",
    // while "ui_text_menu" does not, as its last word has no underscore after it.
    const std::regex part(R"((ui_|text_|talk_|place_|[A-Z][a-z]+/(?=\w))(\w*_)?(\{0\}\w*)?)");
    for (const auto& [text, call, place] : code) {
        if (std::regex_match(text, part)) {
            const std::string pattern = text.ends_with('_') ? text + "{0}" : text;
            EXPECT_TRUE(Mentions(patterns, "/" + pattern + "\n")) << place << ": " << text;
        }
    }
}

TEST_F(Names, EveryTemplateCompilesAndHasItsFigures)
{
    // A std::function, so that the lambda can call itself for the children at any depth. A figure
    // "x" asks for the picture "Actors/x".
    const std::function<void(const Template&)> check = [&](const Template& entry) {
        for (const Template::Part& part : entry.components)
            if (part.data.Has("figure"))
                EXPECT_TRUE(sprites.contains("Actors/" + part.data["figure"].String()))
                    << entry.name;
        std::ranges::for_each(entry.children, check);
    };
    for (const std::string& name : templates)
        check(*Templates::Current().Find(name));
}

TEST_F(Names, NoTextIsUnused)
{
    // A key counts as used if a literal equals it as a whole or a family composes it; a key that
    // is merely part of a longer literal does not.
    NameSet used = composed;
    for (const auto* literals : {&code, &data})
        for (const Literal& literal : *literals)
            used.insert(literal.text);
    for (const std::string& key : texts)
        EXPECT_TRUE(used.contains(key)) << key;
}

TEST(Languages, BothHaveEveryTextWithTheSamePlaceholdersAndTags)
{
    // A multiset, since word order differs between languages but counts may not: "{0} of {1}"
    // agrees with "{1} {0}", and a lost closing tag does not.
    const auto marksOf = [mark = std::regex(R"(\{[^}]*\}|<[^>]*>)")](const std::string& text) {
        return std::multiset<std::string>(
            std::sregex_token_iterator(text.begin(), text.end(), mark), {});
    };
    const Json rows = Json::Parse(Assets::Read("Json/Locale.json"));
    for (const Json& row : rows.AsArray()) {
        const std::string english = row.Get("eng", "");
        const std::string korean = row.Get("kor", "");
        EXPECT_FALSE(english.empty() || korean.empty()) << row;
        EXPECT_EQ(marksOf(english), marksOf(korean)) << row;
    }
}

} // namespace
