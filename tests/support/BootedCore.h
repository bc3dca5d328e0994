#pragma once

#include "core/system/MainSystem.h"
#include "engine/scene/Templates.h"
#include "support/WorldTest.h"

/// A world with the core's managers started and its template components registered.
class BootedCore : public WorldTest {
protected:
    BootedCore() { MainSystem::Instance().Boot({}); }

    /// Adds template entries, written as in a file of `assets/Templates/`.
    static void AddTemplates(std::string_view json)
    {
        Templates::Current().Add(DataReader::Parse(json, "test.json"));
    }
};
