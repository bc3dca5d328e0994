#pragma once

class CommandTable;
class Session;

// Each family of commands has a file of its own. They are added before the game first starts.

/// `wait`, `restart`, `crash`, `get`, `expect`, `stats` and `solids`.
void AddRunCommands(CommandTable& commands, Session& session);
/// `shot`, `draw` and `preview`.
void AddPictureCommands(CommandTable& commands, Session& session);
/// `cast`.
void AddSkillCommands(CommandTable& commands, Session& session);
/// `until`, `gone`, the touches, the keyboard, `dismiss`, `tree` and `audit`.
void AddWidgetCommands(CommandTable& commands, Session& session);
/// `monkey` and `recover`.
void AddMonkeyCommands(CommandTable& commands, Session& session);
/// `set`, `fail` and `mail`, and the records as values.
void AddBackendCommands(CommandTable& commands, Session& session);
/// `trial`.
void AddTrialCommand(CommandTable& commands, Session& session);
/// `dungeon`.
void AddDungeonCommand(CommandTable& commands, Session& session);
/// `open`.
void AddPopupCommand(CommandTable& commands, Session& session);
/// `offer` and `legend`.
void AddShopCommands(CommandTable& commands, Session& session);
/// `enter`.
void AddEnterCommand(CommandTable& commands, Session& session);
/// `guide` and `play`.
void AddPlayerCommands(CommandTable& commands, Session& session);

inline void AddAllCommands(CommandTable& commands, Session& session)
{
    AddRunCommands(commands, session);
    AddPictureCommands(commands, session);
    AddSkillCommands(commands, session);
    AddWidgetCommands(commands, session);
    AddMonkeyCommands(commands, session);
    AddBackendCommands(commands, session);
    AddTrialCommand(commands, session);
    AddDungeonCommand(commands, session);
    AddPopupCommand(commands, session);
    AddShopCommands(commands, session);
    AddEnterCommand(commands, session);
    AddPlayerCommands(commands, session);
}
