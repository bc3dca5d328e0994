#pragma once

#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Session.h"
#include "engine/base/TemporaryFolder.h"

/// A game in a fresh folder and on a virtual clock, which takes `playtest`'s commands.
class ScriptedGame {
public:
    enum class Window { None, Real };

    /// Boots to the title.
    explicit ScriptedGame(Window window = Window::None);
    /// With a window of that many pixels.
    ScriptedGame(Window window, int width, int height);

    /// Throws when the command does not hold, or when the game has logged an error.
    void Run(std::string_view line);
    /// Plays the script that makes the save, and stays in its battle until told otherwise.
    void LoadSave(const std::filesystem::path& script);
    void RequireNoErrors();

    /// The script's commands, without its comments.
    static std::vector<std::string> ReadScript(const std::filesystem::path& script);

private:
    TemporaryFolder folder;

public:
    Session session;
    CommandTable commands;
};
