#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/VnDataPair.h"

namespace {

CVnBlockFile Reopen(const CVnBlockFile& written) { return CVnBlockFile(written.GetPayload()); }

TEST(BlockFile, ScalarsRoundTrip) {
    CVnBlockFile out;
    out.WriteData(-7);
    out.WriteData(std::numeric_limits<int>::min());
    out.WriteData(4000000000u);
    out.WriteData(static_cast<ULONGLONG>(0x0123456789ABCDEFull));
    out.WriteData(static_cast<unsigned long long>(18446744073709551615ull));
    out.WriteData(static_cast<unsigned char>(0xFE));
    out.WriteData(true);
    out.WriteData('x');
    out.WriteData(-0.0);
    out.WriteData(1.0 / 3.0);
    out.WriteData(std::numeric_limits<double>::infinity());
    out.WriteData(std::numeric_limits<double>::quiet_NaN());

    CVnBlockFile in = Reopen(out);
    int i1 = 0, i2 = 0;
    unsigned int u = 0;
    ULONGLONG count = 0;
    unsigned long long big = 0;
    unsigned char flag = 0;
    bool b = false;
    char c = 0;
    double d1 = 1, d2 = 0, d3 = 0, d4 = 0;
    ASSERT_TRUE(in.ReadData(i1) && in.ReadData(i2) && in.ReadData(u) && in.ReadData(count) && in.ReadData(big) &&
                in.ReadData(flag) && in.ReadData(b) && in.ReadData(c) && in.ReadData(d1) && in.ReadData(d2) &&
                in.ReadData(d3) && in.ReadData(d4));
    EXPECT_EQ(i1, -7);
    EXPECT_EQ(i2, std::numeric_limits<int>::min());
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(count, 0x0123456789ABCDEFull);
    EXPECT_EQ(big, 18446744073709551615ull);
    EXPECT_EQ(flag, 0xFE);
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 'x');
    EXPECT_TRUE(d1 == 0.0 && std::signbit(d1));
    EXPECT_EQ(d2, 1.0 / 3.0);
    EXPECT_TRUE(std::isinf(d3));
    EXPECT_TRUE(std::isnan(d4));
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_FALSE(in.IsFailed());
}

TEST(BlockFile, TextsRoundTripByteForByte) {
    const std::vector<CString> texts = {CString(""), CString("钢束"), CString("a\x95\x5C" "b"),
                                        CString(std::string("nul\0inside", 10)), CString(std::string(70000, 'z'))};
    CVnBlockFile out;
    for (const CString& text : texts) {
        out.WriteData(text);
    }
    CVnBlockFile in = Reopen(out);
    for (const CString& text : texts) {
        CString read("stale");
        ASSERT_TRUE(in.ReadData(read));
        EXPECT_EQ(read.str(), text.str());
    }
}

TEST(BlockFile, ArraysCarryNoCount) {
    const int ints[5] = {1, -2, 3, -4, 5};
    const double doubles[2] = {0.5, -1e300};
    CVnBlockFile out;
    out.WriteData(ints, 5);
    out.WriteData(doubles, 2);
    out.WriteData(ints, 0);
    EXPECT_EQ(out.GetLength(), 5u * 4u + 2u * 8u);
    EXPECT_FALSE(out.WriteData(ints, -1));

    CVnBlockFile in = Reopen(out);
    int readInts[5] = {};
    double readDoubles[2] = {};
    ASSERT_TRUE(in.ReadData(readInts, 5));
    ASSERT_TRUE(in.ReadData(readDoubles, 2));
    EXPECT_EQ(std::vector<int>(readInts, readInts + 5), std::vector<int>(ints, ints + 5));
    EXPECT_EQ(readDoubles[1], -1e300);
}

// Arrays go out as their values one after another, little-endian; a write
// after a seek back overwrites in place, one past the end leaves zeros.
TEST(BlockFile, ArrayBytesAndOverwritesArePinned) {
    const int ints[2] = {1, -2};
    const double doubles[1] = {-2.0};
    CVnBlockFile out;
    out.WriteData(ints, 2);
    out.WriteData(doubles, 1);
    out.Seek(4, CFile::begin);
    out.WriteData(3);
    out.Seek(18, CFile::begin);
    out.Write("\x7F", 1);
    const std::vector<BYTE> expected = {
        0x01, 0x00, 0x00, 0x00,                                      // 1
        0x03, 0x00, 0x00, 0x00,                                      // -2 overwritten by 3
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,              // -2.0
        0x00, 0x00, 0x7F};                                           // a gap, then the byte
    EXPECT_EQ(out.GetPayload(), expected);
    CVnBlockFile in(out.GetPayload());
    int readInts[2] = {};
    double readDouble[1] = {};
    ASSERT_TRUE(in.ReadData(readInts, 2));
    ASSERT_TRUE(in.ReadData(readDouble, 1));
    EXPECT_EQ(readInts[1], 3);
    EXPECT_EQ(readDouble[0], -2.0);
}

// A record as the result blocks hold them: an int, a text, an unsigned, a
// list (64-bit count and its doubles) and a flag.
TEST(BlockFile, MixedRecordBytesArePinned) {
    CVnBlockFile out;
    out.WriteData(19);
    out.WriteData(CString("自重"));
    out.WriteData(3u);
    const std::vector<double> list = {1.5};
    out.WriteData(static_cast<ULONGLONG>(list.size()));
    out.WriteData(list.data(), 1);
    out.WriteData(static_cast<unsigned char>(1));
    const std::vector<BYTE> expected = {
        0x13, 0x00, 0x00, 0x00,                                      // 19
        0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // text length 4
        0xD7, 0xD4, 0xD6, 0xD8,                                      // "自重" in GBK
        0x03, 0x00, 0x00, 0x00,                                      // 3u
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // one element
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,              // 1.5
        0x01};                                                       // flag
    EXPECT_EQ(out.GetPayload(), expected);
}

TEST(BlockFile, TruncatedReadsFailAndStayFailed) {
    CVnBlockFile out;
    out.WriteData(CString("长文本"));
    out.WriteData(2.5);
    std::vector<BYTE> payload = out.GetPayload();

    struct Case {
        std::size_t keep;
        bool textRead;
    };
    const Case cases[] = {{0, false}, {5, false}, {8, false}, {11, false}, {14, true}, {21, true}};
    for (const Case& row : cases) {
        CVnBlockFile in(std::vector<BYTE>(payload.begin(), payload.begin() + static_cast<long>(row.keep)));
        CString text("unchanged");
        double value = -1;
        EXPECT_EQ(in.ReadData(text), row.textRead) << row.keep;
        EXPECT_FALSE(in.ReadData(value)) << row.keep;
        EXPECT_EQ(value, -1) << row.keep;
        if (!row.textRead) {
            EXPECT_EQ(text.str(), "unchanged") << row.keep;
        }
        EXPECT_TRUE(in.IsFailed());
        int later = 5;
        EXPECT_FALSE(in.ReadData(later));
        EXPECT_EQ(later, 5);
    }
}

TEST(BlockFile, CorruptedCountsNeverReadPastTheEnd) {
    CVnBlockFile out;
    out.WriteData(static_cast<ULONGLONG>(0xFFFFFFFFFFFFull));  // a text length no block holds
    out.WriteData(1);
    CVnBlockFile in = Reopen(out);
    CString text("kept");
    EXPECT_FALSE(in.ReadData(text));
    EXPECT_EQ(text.str(), "kept");

    CVnBlockFile lists = Reopen(out);
    ULONGLONG count = 0;
    ASSERT_TRUE(lists.ReadData(count));
    EXPECT_FALSE(lists.CanHold(count, sizeof(double)));
    EXPECT_TRUE(lists.CanHold(1, 4));

    CVnBlockFile arrays(std::vector<BYTE>(12, 0));
    int three[3] = {9, 9, 9};
    int four[4] = {9, 9, 9, 9};
    EXPECT_FALSE(arrays.ReadData(four, 4));
    EXPECT_EQ(four[0], 9);
    EXPECT_FALSE(arrays.ReadData(three, 3));  // the block stays failed
}

TEST(BlockFile, RawBytesAndRewinding) {
    CVnBlockFile file;
    file.Write("abc", 3);
    file.WriteData(7);
    file.SeekToBegin();
    char raw[8] = {};
    EXPECT_EQ(file.Read(raw, 3), 3u);
    EXPECT_EQ(std::string(raw, 3), "abc");
    int seven = 0;
    EXPECT_TRUE(file.ReadData(seven));
    EXPECT_EQ(seven, 7);
    EXPECT_EQ(file.Read(raw, 8), 0u);
}

}  // namespace

namespace {

TEST(BlockFile, PairsRoundTripAndAShortBlockKeepsThem) {
    CVnBlockFile out;
    VnData::pair(1.5, -2.25).Write(&out);
    EXPECT_EQ(out.GetLength(), 16u);
    CVnBlockFile in(out.GetPayload());
    VnData::pair read;
    ASSERT_TRUE(read.Read(&in));
    EXPECT_EQ(read, VnData::pair(1.5, -2.25));

    CVnBlockFile shortBlock(std::vector<BYTE>(out.GetPayload().begin(), out.GetPayload().begin() + 12));
    VnData::pair kept(7, 8);
    EXPECT_FALSE(kept.Read(&shortBlock));
    EXPECT_EQ(kept, VnData::pair(7, 8));
}

TEST(BlockFile, IsAPlatformFileThatAWriterCanMarkFailed) {
    CVnBlockFile file;
    CFile& asFile = file;
    asFile.Write("abcd", 4);
    EXPECT_EQ(asFile.GetLength(), 4u);
    EXPECT_EQ(asFile.Seek(1, CFile::begin), 1u);
    char two[2] = {};
    EXPECT_EQ(asFile.Read(two, 2), 2u);
    EXPECT_EQ(std::string(two, 2), "bc");
    asFile.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    EXPECT_FALSE(file.IsFailed());
    file.MarkFailed();
    EXPECT_TRUE(file.IsFailed());
    int value = 0;
    EXPECT_FALSE(file.ReadData(value));
}

}  // namespace
