// Makes an event's world database from the game's schema and a fixture.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/sqlite.h"
#include "support/test_environment.h"

namespace Testing {

// The bytes of the file, after the given SQL has changed it.
inline std::string WorldFile(const std::string& fixture, const std::string& changes) {
    const Platform::TemporaryFolder folder;
    Platform::Database(folder.Path() / "world", Platform::Database::Mode::Create)
        .ExecuteScript("BEGIN;" + Platform::ReadFile(Fixture("../../assets/schemas/event_world.sql")) +
                       Platform::ReadFile(Fixture(fixture)) + changes + ";COMMIT");
    return Platform::ReadFile(folder.Path() / "world");
}

inline std::string TinyWorld(const std::string& changes = "") {
    return WorldFile("tiny_world.sql", changes);
}

}  // namespace Testing
