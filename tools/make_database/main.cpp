// Makes an SQLite file from SQL text, for the databases that are packaged with the game.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora_make_database SQL OUTPUT\n";
        return 2;
    }
    std::ostringstream sql;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file is refused
    // just like a missing one.
    if (!(sql << std::ifstream(argv[1]).rdbuf())) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }

    // The SQL must start from an empty database. A missing old file is no error.
    std::error_code ignored;
    std::filesystem::remove(argv[2], ignored);
    sqlite3* database = nullptr;
    const bool isMade = sqlite3_open(argv[2], &database) == SQLITE_OK &&
                        sqlite3_exec(database, sql.str().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // The message belongs to the connection, so it is read before the close.
    if (!isMade) std::cerr << argv[1] << ": " << sqlite3_errmsg(database) << '\n';
    sqlite3_close(database);
    // A script that fails midway may leave some tables behind, so the file is removed.
    if (!isMade) std::filesystem::remove(argv[2], ignored);
    return isMade ? 0 : 1;
}
