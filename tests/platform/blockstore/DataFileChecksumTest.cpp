// The checksum every stored block carries is the CRC-32 of zip and PNG:
// files written by earlier builds stay readable, and new blocks carry the
// same value.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/blockstore/PayloadChecksum.h"
#include "platform/hostlink/HostLink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

constexpr ULONGLONG kFixtureVersion = 2021011401;
// The published check value of this CRC-32: the checksum of "123456789".
constexpr std::uint32_t kCheckValue = 0xCBF43926u;

// A block that is its raw bytes.
class RawBytesBlock : public CVnDataBlock {
public:
    void Write(CVnBlockFile* file) const override { file->Write(m_bytes.data(), static_cast<UINT>(m_bytes.size())); }
    void Read(CVnBlockFile* file) override {
        m_bytes.resize(file->GetRemaining());
        file->Read(m_bytes.data(), static_cast<UINT>(m_bytes.size()));
    }
    void GetDataType(CString& type) const override { type = "RawBytesBlock"; }
    static CVnDataBlock* createRawBytesBlock() { return new RawBytesBlock; }

    std::vector<BYTE> m_bytes;
};

// The bytes of the fixture's larger block: 40,000 bytes over several pages.
std::vector<BYTE> PatternBytes() {
    std::vector<BYTE> bytes;
    for (int i = 0; i < 40000; ++i) bytes.push_back(static_cast<BYTE>((i * 7 + 3) % 251));
    return bytes;
}

std::vector<BYTE> CheckBytes() {
    const std::string text = "123456789";
    return std::vector<BYTE>(text.begin(), text.end());
}

// Unpacks a gzip fixture into the folder.
bool Unpack(const std::string& gzipPath, const std::filesystem::path& target) {
    gzFile in = gzopen(gzipPath.c_str(), "rb");
    if (!in) return false;
    std::string bytes;
    char chunk[16384];
    int count = 0;
    while ((count = gzread(in, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<std::size_t>(count));
    gzclose(in);
    if (count < 0 || bytes.empty()) return false;
    WriteFileBytes(target, bytes);
    return true;
}

class DataFileChecksumTest : public testing::Test {
protected:
    void SetUp() override {
        CVnBlockObjectManager::Inst().Register("RawBytesBlock", RawBytesBlock::createRawBytesBlock);
    }

    TempFolder m_folder;
};

// Large payloads are folded in 16-byte lanes and their tail left to zlib:
// every length around the lane and fold boundaries, at every alignment,
// gives zlib's own value.
TEST(PayloadChecksumTest, EveryLengthAndAlignmentGivesZlibsValue) {
    std::vector<BYTE> bytes = PatternBytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(bytes[i] ^ (i * 131 >> 3));
    const auto zlibValue = [&](std::size_t offset, std::size_t count) {
        return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), bytes.data() + offset, count));
    };
    for (std::size_t offset = 0; offset < 16; ++offset) {
        for (std::size_t count = 0; count <= 600; ++count) {
            ASSERT_EQ(PayloadChecksum(bytes.data() + offset, count), zlibValue(offset, count)) << offset << " " << count;
        }
    }
    for (const std::size_t count : {4096u, 39983u, 39999u}) {
        EXPECT_EQ(PayloadChecksum(bytes.data() + 1, count), zlibValue(1, count)) << count;
    }
    const std::vector<BYTE> check = CheckBytes();
    EXPECT_EQ(PayloadChecksum(check.data(), check.size()), kCheckValue);
    // Summed in parts, each continuing the last, the bytes give the value of
    // the whole: cut in the folded stretch, in the tail and at its very start.
    for (const std::size_t cut : {0u, 1u, 15u, 16u, 64u, 300u, 4096u, 39998u}) {
        const std::uint32_t first = PayloadChecksum(bytes.data(), cut);
        EXPECT_EQ(PayloadChecksumContinued(first, bytes.data() + cut, 39999 - cut), zlibValue(0, 39999)) << cut;
    }
}

// Written by the store before its checksum moved to zlib: "\check" holds
// "123456789", "\pattern" the pattern bytes.
TEST_F(DataFileChecksumTest, AFileWrittenByAnEarlierBuildReadsWhole) {
    const std::filesystem::path path = m_folder / "earlier.vn";
    ASSERT_TRUE(Unpack((test_paths::SourceFolder() / "tests" / "platform" / "data" / "blocks-written-2026.vn.gz").string(), path));
    EXPECT_EQ(ReadRawRow(path, MakePath({"\\", "check"}).GetKey()).crc, kCheckValue);

    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(GbkPath(path), CVnDataFile::modeQuery, kFixtureVersion), 1);
    CapturingSink sink;
    const auto* check = dynamic_cast<RawBytesBlock*>(file.ReadResult(MakePath({"\\", "check"})));
    const auto* pattern = dynamic_cast<RawBytesBlock*>(file.ReadResult(MakePath({"\\", "pattern"})));
    ASSERT_NE(check, nullptr);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(check->m_bytes, CheckBytes());
    EXPECT_EQ(pattern->m_bytes, PatternBytes());
    EXPECT_TRUE(sink.Texts(hostlink::kMessageDetail).empty());
}

TEST_F(DataFileChecksumTest, NewBlocksCarryTheSameChecksum) {
    const std::filesystem::path path = m_folder / "new.vn";
    {
        CVnDataFile file;
        ASSERT_EQ(file.OpenEx(GbkPath(path), CVnDataFile::modeCalculate, 1, CVnDataFile::flagCreate), 1);
        RawBytesBlock check;
        check.m_bytes = CheckBytes();
        RawBytesBlock empty;
        ASSERT_NE(file.WriteResult(MakePath({"\\", "check"}), &check, CVnDataFile::writeCopy), 0);
        ASSERT_NE(file.WriteResult(MakePath({"\\", "empty"}), &empty, CVnDataFile::writeCopy), 0);
    }
    EXPECT_EQ(ReadRawRow(path, MakePath({"\\", "check"}).GetKey()).crc, kCheckValue);
    EXPECT_EQ(ReadRawRow(path, MakePath({"\\", "empty"}).GetKey()).crc, 0u);  // no bytes: all ones in and out
}

// A block written after a larger one is stored with its own bytes only,
// though the writer reuses its buffer.
TEST_F(DataFileChecksumTest, ABlockAfterALargerOneKeepsOnlyItsOwnBytes) {
    const std::filesystem::path path = m_folder / "reuse.vn";
    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(GbkPath(path), CVnDataFile::modeCalculate, 1, CVnDataFile::flagCreate), 1);
    RawBytesBlock large;
    large.m_bytes = PatternBytes();
    RawBytesBlock small;
    small.m_bytes = CheckBytes();
    ASSERT_NE(file.WriteResult(MakePath({"\\", "large"}), &large, CVnDataFile::writeCopy), 0);
    ASSERT_NE(file.WriteResult(MakePath({"\\", "small"}), &small, CVnDataFile::writeCopy), 0);
    file.Clear();
    const auto* read = dynamic_cast<RawBytesBlock*>(file.ReadResult(MakePath({"\\", "small"})));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_bytes, CheckBytes());
}

}  // namespace
