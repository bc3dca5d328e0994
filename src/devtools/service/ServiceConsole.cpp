/*
 * Turns a command line into operations on the game's backend, with CLI11 doing the parsing.
 * Options fill the fields of one Console, and once the whole line has been accepted the chosen
 * subcommand's callback reads those fields, opens a backend and writes its result to the output
 * stream. What a callback throws passes out through the parse call, so RunServiceConsole is the
 * place where failures become text and an exit code.
 */
#include "devtools/service/ServiceConsole.h"

#include "app/ApplicationOptions.h"
#include "engine/base/Parse.h"
#include "services/local/BackendOperator.h"

#include <CLI/CLI.hpp>

namespace {

/// Reads "dia=100".
MailItem ParseItem(const std::string& text)
{
    const std::vector<std::string> sides = Split(text, '=');
    const auto count = TryParseInt(sides.back());
    // Exactly two sides must remain: dia=100 gives {dia, 100}, while dia, =100 and a=b=3 are
    // refused.
    if (sides.size() != 2 || sides.front().empty() || !count)
        throw std::invalid_argument(text + " is not an item such as dia=100");
    return {sides.front(), *count};
}

/// The help of a mail's text, which the backend refuses past its length.
std::string CharactersAtMost(std::size_t most)
{
    return "At most " + std::to_string(most) + " characters, markup included";
}

const char* NameOf(AccountKind kind)
{
    return kind == AccountKind::Guest ? "guest" : kind == AccountKind::Custom ? "custom" : "linked";
}

/// The console's commands, each with the values that its options fill in.
class Console {
public:
    // The callbacks capture this and the options hold references to the fields, so a console must
    // stay where it was built.
    explicit Console(std::ostream& out) : out(out)
    {
        // Subcommands inherit fallthrough when they are added, so it is set first. It lets
        // --data-dir stand after the subcommand as well as before it.
        parser.require_subcommand(1)->fallthrough();
        parser.add_option("--data-dir", dataDir, "The game's data folder")->type_name("DIR");
        parser.add_subcommand("players", "List the accounts")->callback([this] { ListPlayers(); });

        auto* logs = parser.add_subcommand("logs", "Print a player's game logs");
        logs->add_option("PLAYER", player, "An account id or a nickname")->required();
        logs->callback([this] { PrintLogs(); });

        auto* mail = parser.add_subcommand("mail", "Send a mail");
        // Exactly one option of the group must be given, so --to and --all exclude each other and
        // a mail cannot go out without a recipient.
        auto* recipients = mail->add_option_group("Recipients")->require_option(1);
        recipients->add_option("--to", player, "An account id or a nickname");
        recipients->add_flag("--all", toAll, "Every account there is now");
        mail->add_option("--title", draft.title, CharactersAtMost(MailDraft::LongestTitle))
            ->required();
        mail->add_option("--content", draft.content, CharactersAtMost(MailDraft::LongestContent));
        // The texts are only collected here; SendMail turns them into items.
        mail->add_option("--item", items, "An Item_info id and a count, such as dia=100");
        mail->add_option("--days", draft.days, "Until it expires")->capture_default_str();
        mail->callback([this] { SendMail(); });

        auto* maintenance = parser.add_subcommand("maintenance", "Close or reopen the game");
        maintenance->add_option("STATE", value)->required()->check(CLI::IsMember({"on", "off"}));
        // The member check above has left on and off as the possible values, so anything but on
        // means off.
        maintenance->callback([this] { Open().SetMaintenance(value == "on"); });

        auto* version = parser.add_subcommand("version", "Set the latest version of the game");
        version->add_option("VERSION", value, "Older games are asked to update")->required();
        version->callback([this] { Open().SetLatestVersion(value); });
    }

    CLI::App parser{
        "Operates Lanternhold's backend, also while the game runs.", "lanternhold-service"};

private:
    BackendOperator Open() const
    {
        // An empty folder means that the option was not given.
        return BackendOperator(dataDir.empty() ? ApplicationOptions::DefaultDataDir()
                                               : std::filesystem::path(dataDir));
    }

    void ListPlayers()
    {
        for (const UserInfo& user : Open().Players())
            out << user.gamerId << '\t' << NameOf(user.kind) << '\t' << user.nickname << '\n';
    }

    void PrintLogs()
    {
        for (const GameLogEntry& entry : Open().GameLogs(player))
            out << entry.type << '\t' << entry.parameters << '\n';
    }

    void SendMail()
    {
        // Items are parsed and checked before the first mail goes out, so a mistyped item stops
        // the command with nothing sent.
        std::ranges::transform(items, std::back_inserter(draft.items), ParseItem);
        BackendOperator backend = Open();
        backend.CheckItems(draft);
        const auto now =
            std::chrono::time_point_cast<ServerTime::duration>(std::chrono::system_clock::now());
        // A single entry wraps the text given to --to, so that both cases share one loop. A
        // nickname is not resolved here.
        const auto recipients = toAll ? backend.Players() : std::vector<UserInfo>{{player}};
        for (const UserInfo& user : recipients)
            backend.SendMail(user.gamerId, draft, now);
        out << "Sent to " << recipients.size() << " player(s).\n";
    }

    std::ostream& out;
    std::string dataDir;
    std::string player;
    // Shared by maintenance and version, which works because one subcommand runs in a parse.
    std::string value;
    std::vector<std::string> items;
    MailDraft draft;
    bool toAll = false;
};

} // namespace

int RunServiceConsole(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors)
{
    Console console(out);
    try {
        std::ranges::reverse(arguments); // The parser takes them from the back.
        console.parser.parse(arguments);
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0, and counts as success; the
        // parser's other codes become 1. This handler must come before the general one, since
        // ParseError is a std::exception too.
        return console.parser.exit(error, out, errors) == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        errors << "lanternhold-service: " << failure.what() << '\n';
        return 1;
    }
}
