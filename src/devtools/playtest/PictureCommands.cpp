#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Touch.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace {

void TakeShot(Session& session, const std::string& name)
{
    const std::filesystem::path file = session.OutDir() / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    session.Game().SaveScreenshot(file);
    session.stats.maxDrawCalls =
        std::max(session.stats.maxDrawCalls, session.Game().GetDisplay().DrawCalls());
}

/// `preview TEMPLATE [X Y]` puts a copy of a template in the world, to be looked at.
void Preview(Arguments& arguments)
{
    const std::string name = arguments.Word();
    const Template* recipe = Templates::Current().Find(name);
    if (!recipe)
        throw CommandError("there is no template " + name);
    Vec2 position;
    if (!arguments.AtEnd())
        position = {static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())};
    Object& copy = recipe->Build(World::SceneRoot());
    copy.Teleport(position);
    copy.SetActive(true);
}

} // namespace

void AddPictureCommands(CommandTable& commands, Session& session)
{
    commands.Add("shot", [&](Arguments& arguments) {
        if (session.tapsAtFirstFrame)
            Touch::LetPopupsOpen(session);
        TakeShot(session, arguments.Word());
        if (commands.Has("audit"))
            commands.Run("audit");
    });
    commands.Add("draw", [&](Arguments& arguments) {
        const std::string state = arguments.Word();
        if (state != "on" && state != "off")
            throw CommandError("expected on or off, found " + state);
        session.drawsEveryFrame = state == "on";
    });
    commands.Add("preview", Preview);
}
