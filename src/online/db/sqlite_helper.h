// The plainest use of a world database: it walks the jobs and keeps none. Nothing in the game calls it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "model/records/job.h"
#include "platform/sqlite.h"

namespace Tavrin::Core {

class SQLiteHelper {
public:
    explicit SQLiteHelper(const std::filesystem::path& path) : connection_(std::in_place, path) {}

    // Closes the connection, so it works once. The record is an empty one.
    Korvel::EmployeePtr GetEmployee() {
        for (auto rows = connection_.value().Query("SELECT * FROM Employee"); rows.Next();) {
        }
        connection_.reset();
        return std::make_shared<Korvel::DataObject::Employee>();
    }

private:
    std::optional<Platform::Database> connection_;
};

}  // namespace Tavrin::Core
