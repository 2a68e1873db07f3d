// Makes an event's world database and pictures from its sources, in the form in which the server hands them out.
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "kit/settings.h"
#include "model/enums/services.h"
#include "online/db/cipher_column.h"
#include "online/db/event_files.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/sqlite.h"

namespace {

namespace fs = std::filesystem;
using Korvel::BasicInformationType;
using Korvel::EventFile;

// The game leaves out, without a word, an item that points at a missing row.
void CheckReferences(const Platform::Database& world) {
    // The check gives one row for each broken reference: the table that holds it, the row's id,
    // and the table it points into. The error names only the first.
    auto broken = world.Query("PRAGMA foreign_key_check");
    if (!broken.Next()) return;
    throw std::runtime_error(fmt::format("world.sql: row {} of {} points at a missing row of {}", broken.Long(1),
                                         broken.Text(0), broken.Text(2)));
}

// The type's number is looked up as TypeId. A missing row throws, so it cannot pass for a value of
// zero.
std::int64_t BasicValue(const Platform::Database& world, BasicInformationType type) {
    const int number = static_cast<int>(type);
    auto rows = world.Query("SELECT Value FROM BasicInformation WHERE TypeId = ?", {number});
    if (!rows.Next()) throw std::runtime_error(fmt::format("world.sql: BasicInformation lacks type {}", number));
    return rows.Long(0);
}

// The columns that are left empty read as nothing held and nothing asked for.
void AddPlayer(Platform::Database& world, int gold) {
    if (BasicValue(world, BasicInformationType::DefaultPlayerKorvelSafeCapacity) <= 0) {
        throw std::runtime_error("world.sql: the cash safe at the start holds nothing");
    }
    // Cash, level and gold are stored as cipher values under the Player key. The Id stays plain.
    const auto cipher = [](std::int64_t value) {
        return Korvel::SQLite::ConvertToCipherValue(value, Korvel::SQLite::Keys().Player);
    };
    // The starting cash comes from BasicInformation, so world.sql must have run before this. The
    // player starts at level 1.
    world.Execute("INSERT INTO Player (Id, Cash, Level, GoldCount) VALUES (1, ?, ?, ?)",
                  {cipher(BasicValue(world, BasicInformationType::DefaultCash)), cipher(1), cipher(gold)});
}

void BuildWorld(const fs::path& assets, const fs::path& source, const fs::path& file) {
    const auto event = nlohmann::json::parse(Platform::ReadFile(source / "event.json"));
    // Built aside, so that a faulty source leaves no half-made world.
    const Platform::TemporaryFolder scratch;
    // The scratch folder is declared before the database, so it outlives it: locals are destroyed
    // in reverse order.
    Platform::Database world(scratch.Path() / "world", Platform::Database::Mode::Create);
    // The schema, the event's rows and the player go into one transaction. The schema runs first,
    // because world.sql fills its tables.
    Platform::Transaction transaction(world);
    world.ExecuteScript(Platform::ReadFile(assets / "schemas" / "event_world.sql"));
    world.ExecuteScript(Platform::ReadFile(source / "world.sql"));
    CheckReferences(world);
    // An event.json without "gold" gives the player 0.
    AddPlayer(world, event.value("gold", 0));
    transaction.Commit();
    // The file is read only after the commit. When an earlier step throws, this line is not
    // reached and the output's world stays as it was.
    Platform::WriteFile(file, Platform::ReadFile(scratch.Path() / "world"));
}

void Build(const fs::path& assets, const fs::path& source, const fs::path& output) {
    const auto settings = Korvel::Settings::Load(assets);
    // The scope lasts until Build returns, so these settings are also in force while BuildWorld
    // runs.
    const Korvel::SettingsScope scope(settings);
    const auto fileOf = [&](EventFile file) { return output / Korvel::ServerFileName(file); };

    Platform::WriteFile(output / "event.json", Platform::ReadFile(source / "event.json"));
    Platform::SavePng(Platform::LoadPicture("flag", source, 128, 128), fileOf(EventFile::Flag));
    Platform::SavePng(Platform::LoadPicture("thumbnail", source, 432, 182), fileOf(EventFile::Thumbnail));
    BuildWorld(assets, source, fileOf(EventFile::Data));
}

}  // namespace

// Returns 2 for a wrong call and 1 for a failed build, whose message starts with the source
// folder.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: velmora_event_builder ASSETS SOURCE OUTPUT\n";
        return 2;
    }
    try {
        Build(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << argv[2] << ": " << failure.what() << '\n';
        return 1;
    }
}
