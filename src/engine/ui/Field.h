#pragma once

#include "engine/ui/Widget.h"

#include <functional>

namespace ui {

/// A view's handle to one of its widgets, which knows its own name. Declare it with `UI_FIELD`.
template <class T>
class Field : public Ref<T> {
public:
    using WidgetType = T;

    explicit Field(const char* name) : name(name) {}
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    void Bind(Widget& widget)
    {
        Ref<T>::operator=(&dynamic_cast<T&>(widget));
        widget.fieldName = name;
    }

private:
    const char* name;
};

/// A numbered set of widgets: each node bound to it is appended, in the order of the layout.
/// Declare it with `UI_ARRAY`.
template <class T>
class FieldArray {
public:
    using WidgetType = T;

    explicit FieldArray(const char* name) : name(name) {}
    FieldArray(const FieldArray&) = delete;
    FieldArray& operator=(const FieldArray&) = delete;

    void Bind(Widget& widget)
    {
        std::erase_if(items, [](const Ref<T>& item) { return !item; });
        items.emplace_back(&dynamic_cast<T&>(widget));
        widget.fieldName = name;
        widget.isElement = true;
    }

    const Ref<T>& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(items.size()); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    const char* name;
    std::vector<Ref<T>> items;
};

/// A parameter that takes either kind of field of a `T`.
template <class T>
struct Slot {
    Slot(Field<T>& field) : bind([&field](Widget& widget) { field.Bind(widget); }) {}
    Slot(FieldArray<T>& field) : bind([&field](Widget& widget) { field.Bind(widget); }) {}

    std::function<void(Widget&)> bind;
};

/// What a button does, and the name that this gives it. Make one with `UI_CLICK`.
struct Handler {
    Handler() = default;
    Handler(const char* name, std::function<void()> action) : name(name), action(std::move(action))
    {
    }
    template <std::invocable Action>
    Handler(Action action) : action(std::move(action))
    {
    }

    const char* name = "";
    std::function<void()> action;
};

/// What a held button repeats until it gives false. Make a named one with `UI_HOLD`.
struct HoldStep {
    HoldStep(const char* name, std::function<bool()> step) : name(name), step(std::move(step)) {}
    template <std::invocable Step>
    HoldStep(Step step) : step(std::move(step))
    {
    }

    const char* name = "";
    std::function<bool()> step;
};

} // namespace ui

/// `UI_CLICK(OnClick_Skill, index)` calls that method of this view with copies of the arguments.
#define UI_CLICK(method, ...) ::ui::Handler(#method, [=, this] { this->method(__VA_ARGS__); })
#define UI_HOLD(method) ::ui::HoldStep(#method, [this] { return this->method(); })

/// `UI_FIELD(ui::Label, nameText, levelText);` declares up to twelve fields of one type.
#define UI_FIELD(Type, ...) ::ui::Field<Type> UI_NAMES_12(__VA_ARGS__)
#define UI_ARRAY(Type, ...) ::ui::FieldArray<Type> UI_NAMES_12(__VA_ARGS__)

// clang-format off
#define UI_NAMES_1(name) name{#name}
#define UI_NAMES_2(name, ...) name{#name} __VA_OPT__(, UI_NAMES_1(__VA_ARGS__))
#define UI_NAMES_3(name, ...) name{#name} __VA_OPT__(, UI_NAMES_2(__VA_ARGS__))
#define UI_NAMES_4(name, ...) name{#name} __VA_OPT__(, UI_NAMES_3(__VA_ARGS__))
#define UI_NAMES_5(name, ...) name{#name} __VA_OPT__(, UI_NAMES_4(__VA_ARGS__))
#define UI_NAMES_6(name, ...) name{#name} __VA_OPT__(, UI_NAMES_5(__VA_ARGS__))
#define UI_NAMES_7(name, ...) name{#name} __VA_OPT__(, UI_NAMES_6(__VA_ARGS__))
#define UI_NAMES_8(name, ...) name{#name} __VA_OPT__(, UI_NAMES_7(__VA_ARGS__))
#define UI_NAMES_9(name, ...) name{#name} __VA_OPT__(, UI_NAMES_8(__VA_ARGS__))
#define UI_NAMES_10(name, ...) name{#name} __VA_OPT__(, UI_NAMES_9(__VA_ARGS__))
#define UI_NAMES_11(name, ...) name{#name} __VA_OPT__(, UI_NAMES_10(__VA_ARGS__))
#define UI_NAMES_12(name, ...) name{#name} __VA_OPT__(, UI_NAMES_11(__VA_ARGS__))
// clang-format on
