#pragma once
// A small block type for the store's tests, and helpers that build paths,
// read whole files and look for messages.
#include <sqlite3.h>

#include <boost/crc.hpp>

#include <atomic>
#include <cstdint>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/blockstore/CPathString.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "platform/blockstore/CVnDataBlock.h"
#include "platform/blockstore/CVnDataFile.h"
#include "support/CapturingSink.h"

// A text and a list of ints; a block can be made to fail its write.
class StoreTestBlock : public CVnDataBlock {
public:
    StoreTestBlock() { ++s_alive; }
    StoreTestBlock(const CString& text, std::vector<int> values) : m_text(text), m_values(std::move(values)) { ++s_alive; }
    StoreTestBlock(const StoreTestBlock& other) : CVnDataBlock(other), m_text(other.m_text), m_values(other.m_values) {
        ++s_alive;
    }
    ~StoreTestBlock() override { --s_alive; }

    void Write(CVnBlockFile* file) const override {
        if (m_failWrite) file->MarkFailed();
        file->WriteData(m_text);
        file->WriteData(static_cast<ULONGLONG>(m_values.size()));
        file->WriteData(m_values.data(), static_cast<int>(m_values.size()));
    }
    void Read(CVnBlockFile* file) override {
        ULONGLONG count = 0;
        if (!file->ReadData(m_text) || !file->ReadData(count) || !file->CanHold(count, 4)) {
            file->MarkFailed();
            return;
        }
        m_values.resize(count);
        file->ReadData(m_values.data(), static_cast<int>(count));
    }
    void GetDataType(CString& type) const override { type = "StoreTestBlock"; }
    bool OnPreDelete(CVnResultHub* resultHub, int stage) override {
        ++s_preDeletes;
        m_lastStage = stage;
        s_lastHub = resultHub;
        return false;
    }

    static CVnDataBlock* createStoreTestBlock() { return new StoreTestBlock; }
    static void RegisterOnce() { CVnBlockObjectManager::Inst().Register("StoreTestBlock", createStoreTestBlock); }

    CString m_text;
    std::vector<int> m_values;
    bool m_failWrite = false;
    int m_lastStage = 0;

    static inline std::atomic<int> s_alive{0};
    static inline std::atomic<int> s_preDeletes{0};
    static inline CVnResultHub* s_lastHub = nullptr;
};

inline CPathString MakePath(std::initializer_list<const char*> fields) {
    CPathString path;
    for (const char* field : fields) path.push(field);
    return path;
}

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline CString GbkPath(const std::filesystem::path& path) { return CString(path.string()); }

// Whether any message of the type contains the text.
inline bool HasMessage(const CapturingSink& sink, int type, const char* text) {
    for (const CString& message : sink.Texts(type)) {
        if (message.Find(text) >= 0) return true;
    }
    return false;
}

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
