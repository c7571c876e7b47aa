#pragma once
// The rows of a block store file, read and written behind the store's back,
// to damage a stored block the way a crash or a faulty disk would.
#include <sqlite3.h>

#include <boost/crc.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Runs one statement on a file behind the store's back.
inline bool RawExecute(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// One row as stored, read and written behind the store's back.
struct RawRow {
    std::string type;
    std::uint32_t crc = 0;
    std::vector<unsigned char> payload;
};

inline std::uint32_t Crc32(const std::vector<unsigned char>& bytes) {
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

inline RawRow ReadRawRow(const std::filesystem::path& path, const std::string& key) {
    RawRow row;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_prepare_v2(db, "SELECT type, crc, payload FROM blocks WHERE key=?1", -1, &statement, nullptr);
    sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        row.type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        row.crc = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 1));
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 2));
        row.payload.assign(bytes, bytes + sqlite3_column_bytes(statement, 2));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return row;
}

inline bool WriteRawRow(const std::filesystem::path& path, const std::string& key, const RawRow& row) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_prepare_v2(db, "UPDATE blocks SET type=?2, crc=?3, payload=?4 WHERE key=?1", -1, &statement, nullptr);
    sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, row.type.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 3, row.crc);
    sqlite3_bind_blob(statement, 4, row.payload.data(), static_cast<int>(row.payload.size()), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}
