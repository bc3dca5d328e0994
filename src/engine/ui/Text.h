#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {

/// What a label says: a string, or a source that is asked again whenever the label is shown, so
/// that it can follow the language.
struct Text {
    Text() = default;
    Text(const char* value) : value(value) {}
    Text(std::string value) : value(std::move(value)) {}
    Text(std::string_view value) : value(value) {}
    explicit Text(std::function<std::string()> source) : source(std::move(source)) {}

    std::string Get() const { return source ? source() : value; }

    std::string value;
    std::function<std::string()> source;
};

} // namespace ui
