#pragma once

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

/// A world on a virtual clock. The engine logs an exception and goes on, so the test fails if it
/// ends with a logged error that it has not taken.
class WorldTest : public testing::Test {
protected:
    /// 2027-01-04T09:00:00Z
    static constexpr double StartTime = 1799053200;

    ~WorldTest() override { EXPECT_EQ(errors, "") << "errors were logged"; }

    /// The errors logged since the last call, one a line.
    std::string TakeErrors() { return std::exchange(errors, {}); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Frame();
    }

    /// Frames as long as a physics step, so that each holds exactly one.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Frame(0.02);
    }

    /// A `T` on a new object of the scene.
    template <class T, class... Args>
    static T& Make(Args&&... args)
    {
        return World::SceneRoot().CreateChild().AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    std::string errors;
    Log::Listener errorListener{[this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            errors.append(message).append("\n");
    }};

protected:
    World world{{.virtualWallTime = StartTime}};
};
