#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// A string in double quotes, in C++ or in JSON.
struct Literal {
    std::string text;
    /// The function whose first argument begins with it, if any.
    std::string call;
    /// "file:line"
    std::string place;
};

inline std::string CallBefore(std::string_view code)
{
    code = code.substr(0, code.find_last_not_of(" \n") + 1);
    if (!code.ends_with('('))
        return {};
    code.remove_suffix(1);
    if (code.ends_with('>'))
        code = code.substr(0, code.rfind('<'));
    const auto before = std::find_if_not(
        code.rbegin(), code.rend(), [](unsigned char letter) { return std::isalnum(letter); });
    return {before.base(), code.end()};
}

/// The literals of one file, without those in comments and includes.
inline std::vector<Literal> LiteralsIn(const std::filesystem::path& file)
{
    const std::string whole = (std::stringstream() << std::ifstream(file).rdbuf()).str();
    const std::string_view code = whole;
    std::vector<Literal> literals;
    int line = 1;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const std::string_view rest = code.substr(at);
        std::size_t length = 1;
        if (rest.starts_with("//") || rest.starts_with("#include")) {
            length = rest.find('\n');
        } else if (rest.starts_with("R\"(")) {
            length = rest.find(")\"") + 2;
        } else if (rest.starts_with("'\"'")) {
            length = 3;
        } else if (rest.starts_with('"')) {
            while (length < rest.size() && rest[length] != '"')
                length += rest[length] == '\\' ? 2 : 1;
            literals.push_back({std::string(rest.substr(1, length++ - 1)),
                CallBefore(code.substr(0, at)), file.string() + ":" + std::to_string(line)});
        }
        const std::string_view passed = rest.substr(0, length);
        line += static_cast<int>(std::ranges::count(passed, '\n'));
        at += passed.size() - 1;
    }
    return literals;
}

/// The literals of all files below a folder whose path the filter accepts.
inline std::vector<Literal> LiteralsBelow(const std::filesystem::path& folder, auto accepts)
{
    std::vector<Literal> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && accepts(entry.path().string()))
            std::ranges::move(LiteralsIn(entry.path()), std::back_inserter(literals));
    return literals;
}
