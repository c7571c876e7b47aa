#pragma once
// A small block type for the store's tests, and helpers that build paths,
// read whole files and look for messages.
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
#include "support/bytes/RawBlockRows.h"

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

