/*
 * Registers one small component, feeds JSON entries to the template store and instantiates them
 * under the scene root. Results are judged by the fields the component read, by the children that
 * were built and by the text of the errors. The tests with files put the asset root on a temporary
 * folder and hand over contents that were read before loading.
 */
#include "engine/scene/Templates.h"
#include "engine/base/Assets.h"
#include "engine/base/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

// Has one required value and one with a default, so that a missing "hp" is a fault while a missing
// "speed" gives 1.
struct Stats final : Component {
    void Read(const DataReader& data)
    {
        hp = data["hp"].Int();
        speed = data["speed"].Float(1);
    }
    // Keeps the value seen on waking, which shows that Read runs before Awake.
    void Awake() override { hpOnWaking = hp; }

    int hp = 0;
    int hpOnWaking = 0;
    float speed = 0;
};

class TemplateEntries : public WorldTest {
protected:
    // The WorldTest base is constructed before the templates member asks for the current store.
    TemplateEntries() { templates.RegisterComponent<Stats>("Stats"); }
    Templates& templates = Templates::Current();
};

TEST_F(TemplateEntries, AreLaidOverTheirBase)
{
    templates.Add(DataReader::Parse(R"({
        "TestBeast": {"tag": "Enemy", "components": {"Stats": {"hp": 5, "speed": 2}},
                      "children": {"Tail": {}, "Horn": {"position": [0, 1]}}},
        "TestWolf": {"base": "TestBeast", "scale": 2, "components": {"Stats": {"hp": 9}},
                     "children": {"Tail": null, "Cub": {"base": "TestBeast", "active": false}}}
    })",
        "beasts.json"));
    // Entries merge key by key: hp 9 replaces 5, while speed 2 and the tag come from the base. The
    // null removes Tail, Horn is inherited and Cub is added, which leaves two children.
    const Object& wolf = templates.Instantiate("TestWolf", World::SceneRoot());
    EXPECT_EQ(wolf.tag, "Enemy");
    EXPECT_EQ(wolf.GetComponent<Stats>()->hpOnWaking, 9);
    EXPECT_EQ(wolf.GetComponent<Stats>()->speed, 2);
    ASSERT_EQ(wolf.Children().size(), 2U);
    // Horn's (0, 1) is doubled by the wolf's scale.
    EXPECT_EQ(wolf.Find("Horn")->Position(), (Vec2{0, 2}));
    EXPECT_EQ(wolf.Find("Cub")->GetComponent<Stats>()->hp, 5);
    EXPECT_FALSE(wolf.Find("Cub")->IsActive());
}

TEST_F(TemplateEntries, NameTheFileAndKeyOfAFault)
{
    // The order matters: the later "A" is a duplicate because the first one stays in the store
    // even though it could not be instantiated.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"A": {"components": {"Stats": {"hp": "many"}}}})",
            "bad.json: A.components.Stats.hp: "},
        {R"({"B": {"components": {"Stats": {}}}})", "bad.json: B.components.Stats.hp: is missing"},
        {R"({"C": {"components": {"Stat": {}}}})", "bad.json: C.components.Stat: "},
        {R"({"D": {"base": "Nobody"}})", "bad.json: D.base: "},
        {R"({"E": {"base": "E"}})", "bad.json: E: is its own base"},
        {R"({"F": {"children": {"Arm": {"positon": 1}}}})", "bad.json: F.children.Arm.positon: "},
        {R"({"A": {}})", "bad.json: A: is also defined"},
        {R"({"G": )", "bad.json: "},
    };
    for (const auto& [json, expected] : cases) {
        // A fault may surface while parsing, adding or instantiating, so all three steps stand
        // inside the try.
        try {
            const DataReader document = DataReader::Parse(json, "bad.json");
            templates.Add(document);
            templates.Instantiate(document.Keys().front(), World::SceneRoot());
            ADD_FAILURE() << json;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(expected)) << error.what();
        }
    }
    // Whatever a failed instantiation had already built must be gone once the world has settled.
    world.Settle();
    EXPECT_TRUE(World::SceneRoot().Children().empty());
}

} // namespace

class TemplateFiles : public TemplateEntries {
protected:
    TemplateFiles() { std::filesystem::create_directories(folder.Path() / "Templates"); }
    // The asset root is shared by the whole program. It is put back before the temporary folder, a
    // member, is destroyed.
    ~TemplateFiles() override { Assets::SetRoot(shipped); }

    void Write(const std::string& name, const std::string& json)
    {
        std::ofstream(folder.Path() / "Templates" / name) << json;
    }

    const std::filesystem::path shipped = Assets::Root();
    TemporaryFolder folder;
};

// The window opens while the files are read.
TEST_F(TemplateFiles, ReadAheadAreTakenAndAFaultStillCostsOnlyItsFile)
{
    Write("good.json", R"({"TestGood": {"components": {"Stats": {"hp": 3}}}})");
    Write("bad.json", R"({"TestBad": )");
    Assets::SetRoot(folder.Path());
    Templates::FilesRead files = Templates::ReadFilesAhead();
    // Without the wait, the rewrite below could reach the file before the reader does.
    files.wait();
    Write("good.json", R"({"TestGood": {"components": {"Stats": {"hp": 4}}}})");
    templates.TakeFilesReadAhead(std::move(files));
    templates.LoadFiles();
    // 3 is the value read ahead; 4 would mean that the file had been read again.
    EXPECT_EQ(templates.Instantiate("TestGood", World::SceneRoot()).GetComponent<Stats>()->hp, 3);
    EXPECT_FALSE(templates.Has("TestBad"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("bad.json"));
}
