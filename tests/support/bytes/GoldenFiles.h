#pragma once
// Stored forms kept as files beside the tests: the bytes and documents that
// the code wrote when the file was made, so that a change in how a record
// writes or reads itself shows as a difference from what was written
// before. VARNEL_WRITE_GOLDEN=1 in the environment writes the files
// instead of comparing (to make them, once, with the code whose forms they
// keep); a missing file fails the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include "support/TestPaths.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/bytes/StoredForms.h"

namespace golden_files {

inline std::filesystem::path GoldenPath(const std::string& name) {
    return test_paths::SourceFolder() / "tests" / "modelkeeper" / "golden" / name;
}

inline bool Writing() {
    const char* flag = std::getenv("VARNEL_WRITE_GOLDEN");
    return flag && std::string(flag) == "1";
}

inline bool ReadGolden(const std::string& name, Bytes& bytes) {
    std::ifstream in(GoldenPath(name), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

inline void WriteGolden(const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(GoldenPath(name).parent_path());
    std::ofstream out(GoldenPath(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The bytes kept under name; an empty result (and a failure) when there are
// none.
inline Bytes Golden(const std::string& name) {
    Bytes bytes;
    EXPECT_TRUE(ReadGolden(name, bytes)) << "no golden file " << GoldenPath(name);
    return bytes;
}

// The bytes written are those kept under name.
inline void ExpectGoldenBytes(const std::string& name, const Bytes& written) {
    if (Writing()) {
        WriteGolden(name, written);
        return;
    }
    const Bytes kept = Golden(name);
    EXPECT_TRUE(kept == written) << name << ": " << stored_forms::DescribeBytes(kept, written);
}

// A document's text as the golden files keep it: keys in order, the texts'
// bytes as they are in memory, neither escaped nor read as UTF-8, so that
// the file reads back to the same document.
inline std::string DocumentText(const Json::Value& document) {
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, document) + "\n";
}

// The document kept under name; false, with a failure, when there is none
// or it does not parse.
inline bool ReadGoldenDocument(const std::string& name, Json::Value& document) {
    const Bytes kept = Golden(name);
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(kept);
    const bool parsed = Json::parseFromStream(builder, in, &document, &errors);
    EXPECT_TRUE(parsed) << name << ": " << errors;
    return parsed;
}

// The document written has the text kept under name, character for
// character; a difference is told by the paths that differ.
inline void ExpectGoldenDocument(const std::string& name, const Json::Value& written) {
    const std::string text = DocumentText(written);
    if (Writing()) {
        WriteGolden(name, text);
        return;
    }
    if (Golden(name) == text) return;
    Json::Value kept;
    ASSERT_TRUE(ReadGoldenDocument(name, kept));
    ADD_FAILURE() << name << ": the document's text differs from the one kept"
                  << stored_forms::DescribeDifference(kept, written);
}

// The record writes the block kept under name, and a fresh record reads
// the whole of it and writes it again byte for byte.
template <class Record>
void ExpectBlockGolden(const std::string& name, const Record& filled) {
    ExpectGoldenBytes(name, BlockOf(filled));
    if (Writing()) return;
    const Bytes kept = Golden(name);
    Record back;
    EXPECT_TRUE(ReadBlock(kept, back)) << name << ": the block does not read back whole";
    const Bytes again = BlockOf(back);
    EXPECT_TRUE(again == kept) << name << " read and written again: " << stored_forms::DescribeBytes(kept, again);
}

// Reads the record from the file, whether its Read answers or not: true
// when it read and the block has not failed.
template <class Record>
bool ReadBlockRecord(CVnBlockFile& file, Record& record) {
    if constexpr (std::is_void_v<decltype(record.Read(&file))>) {
        record.Read(&file);
        return !file.IsFailed();
    } else {
        return record.Read(&file) && !file.IsFailed();
    }
}

// For a result record, whose block a result file keeps: the record writes
// the block kept under name, a fresh record reads all of it and writes it
// again byte for byte, and every length shorter than the block fails the
// block (and the read, where Read answers). Returns the record read back.
template <class Record>
Record ExpectResultBlockGolden(const std::string& name, const Record& filled) {
    ExpectGoldenBytes(name, BlockOf(filled));
    Record back;
    if (Writing()) return back;
    const Bytes kept = Golden(name);
    CVnBlockFile file = BlockFileOf(kept);
    EXPECT_TRUE(ReadBlockRecord(file, back) && file.GetRemaining() == 0)
        << name << ": the block does not read back whole";
    const Bytes again = BlockOf(back);
    EXPECT_TRUE(again == kept) << name << " read and written again: " << stored_forms::DescribeBytes(kept, again);
    for (std::size_t cut = 0; cut < kept.size(); ++cut) {
        CVnBlockFile cutFile = BlockFileOf(kept.substr(0, cut));
        Record partial;
        EXPECT_FALSE(ReadBlockRecord(cutFile, partial)) << name << " cut at " << cut << " of " << kept.size();
        EXPECT_TRUE(cutFile.IsFailed()) << name << " cut at " << cut << " does not fail the block";
    }
    return back;
}

// The same for the archive form, through serialize.
template <class Record>
void ExpectArchiveGolden(const std::string& name, Record& filled,
                         const stored_forms::Serializer<Record>& serialize = stored_forms::OwnSerialize<Record>()) {
    ExpectGoldenBytes(name, StoreBytes([&](CArchive& ar) { serialize(filled, ar); }));
    if (Writing()) return;
    const Bytes kept = Golden(name);
    Record back;
    EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { serialize(back, ar); }), 0u) << name << ": bytes left unread";
    const Bytes again = StoreBytes([&](CArchive& ar) { serialize(back, ar); });
    EXPECT_TRUE(again == kept) << name << " read and written again: " << stored_forms::DescribeBytes(kept, again);
}

// The record writes the document kept under name, and a fresh record reads
// it and writes it again the same.
template <class Record>
void ExpectJsonGolden(const std::string& name, const Record& filled) {
    ExpectGoldenDocument(name, stored_forms::JsonOf(filled));
    if (Writing()) return;
    Json::Value kept;
    ASSERT_TRUE(ReadGoldenDocument(name, kept));
    Record back;
    back.FromJsonValue(kept);
    EXPECT_EQ(DocumentText(stored_forms::JsonOf(back)), Golden(name)) << name << " read and written again";
}

}  // namespace golden_files
