#include "modelkeeper/core/RecordFields.h"

#include <array>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>
#include <json/value.h>

#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/BlockBytes.h"

namespace {

using record_fields::Field;
using record_fields::Fields;

struct FieldsPart {
    int m_nValue = 0;
    bool Read(CVnBlockFile* file) { return file->ReadData(m_nValue); }
    void Write(CVnBlockFile* file) const { file->WriteData(m_nValue); }
    void Serialize(CArchive& ar) { record_fields::ArchiveValue(ar, m_nValue); }
    void ToJsonValue(Json::Value& value) const { value["m_nValue"] = m_nValue; }
    void FromJsonValue(const Json::Value& value) { m_nValue = value["m_nValue"].asInt(); }
    friend bool operator==(const FieldsPart&, const FieldsPart&) = default;
};

// A record with one field of each kind the forms treat apart.
struct FieldsSample {
    int m_nID = 0;
    int m_nMat = 0;  // stored as an unsigned
    CString m_strName;
    std::vector<double> m_vecValues;
    CVnPoint2D m_Pos;
    std::vector<FieldsPart> m_vecParts;
    double m_dAdded = 0;  // came with the second version, -1 before
    int m_nLater = 5;     // came with the second version, kept before
    double m_dCache = 0;  // in memory only: copied, never stored or compared
};

const auto& FieldsSampleFields() {
    using record_fields::kArchive;
    using record_fields::kBlock;
    using record_fields::kCompare;
    using record_fields::kJson;
    static const auto table = Fields(
        Field("m_nID", &FieldsSample::m_nID).ArchivePlace(1), Field("m_nMat", &FieldsSample::m_nMat).StoredAs<unsigned>(),
        Field("m_strName", &FieldsSample::m_strName).ArchivePlace(0), Field("m_vecValues", &FieldsSample::m_vecValues),
        Field("m_Pos", &FieldsSample::m_Pos), Field("m_vecParts", &FieldsSample::m_vecParts),
        Field("m_dAdded", &FieldsSample::m_dAdded).Since(2, -1.0), Field("m_nLater", &FieldsSample::m_nLater).Since(2),
        Field("m_dCache", &FieldsSample::m_dCache).Without(kArchive | kBlock | kJson | kCompare));
    return table;
}

FieldsSample FilledFieldsSample() {
    FieldsSample sample;
    sample.m_nID = 11;
    sample.m_nMat = 12;
    sample.m_strName = "名称";
    sample.m_vecValues = {1.5, 2.5};
    sample.m_Pos = CVnPoint2D(3.5, -4.5);
    sample.m_vecParts = {FieldsPart{13}, FieldsPart{14}};
    sample.m_dAdded = 15.5;
    sample.m_nLater = 16;
    sample.m_dCache = 17.5;
    return sample;
}

void ArchiveFieldsSample(CArchive& ar, FieldsSample& sample, int version) {
    record_fields::ArchiveFields(ar, sample, FieldsSampleFields(), version);
}

ByteBuilder FieldsSampleFirstVersion() {
    ByteBuilder bytes;
    bytes.Text("名称").Int32(11).U32(12).Int32(2).F64(1.5).F64(2.5).F64(3.5).F64(-4.5);
    bytes.Int32(2).Int32(13).Int32(14);
    return bytes;
}

TEST(RecordFields, ArchiveInItsOwnOrderWithStoredTypes) {
    FieldsSample sample = FilledFieldsSample();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ArchiveFieldsSample(ar, sample, 2); });
    EXPECT_EQ(bytes, ByteBuilder(FieldsSampleFirstVersion()).F64(15.5).Int32(16).bytes());

    FieldsSample back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ArchiveFieldsSample(ar, back, 2); }), 0u);
    EXPECT_TRUE(record_fields::SameFields(back, sample, FieldsSampleFields()));
    EXPECT_EQ(back.m_dCache, 0);  // never stored
}

TEST(RecordFields, OlderArchiveLeavesOrSetsTheLaterFields) {
    FieldsSample back;
    back.m_dAdded = 99;
    back.m_nLater = 98;
    EXPECT_EQ(LoadBytes(FieldsSampleFirstVersion(), [&](CArchive& ar) { ArchiveFieldsSample(ar, back, 1); }), 0u);
    EXPECT_EQ(back.m_nID, 11);
    EXPECT_EQ(back.m_vecParts, (std::vector<FieldsPart>{FieldsPart{13}, FieldsPart{14}}));
    EXPECT_EQ(back.m_dAdded, -1.0);  // the value the table gives older files
    EXPECT_EQ(back.m_nLater, 98);    // none given: left as it was
}

// A value for older files given before the stored type, the archive place
// or a left-out form is kept through them, and one given after keeps them.
TEST(RecordFields, OlderValuesKeepTheCallsChainedAroundThem) {
    struct Later {
        int m_nFirst = 0;
        int m_nSecond = 0;
    };
    static const auto table = Fields(
        Field("m_nFirst", &Later::m_nFirst).Since(2, 7).StoredAs<unsigned>().ArchivePlace(1).Without(record_fields::kJson),
        Field("m_nSecond", &Later::m_nSecond).StoredAs<unsigned>().ArchivePlace(0).Since(2, 8));
    Later back{70, 80};
    // A first version holds neither field.
    EXPECT_EQ(LoadBytes(Bytes(), [&](CArchive& ar) { record_fields::ArchiveFields(ar, back, table, 1); }), 0u);
    EXPECT_EQ(back.m_nFirst, 7);
    EXPECT_EQ(back.m_nSecond, 8);

    Later stored{21, 22};
    // The second field has the first place: its unsigned goes first.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { record_fields::ArchiveFields(ar, stored, table, 2); }),
              ByteBuilder().U32(22).U32(21).bytes());
    Json::Value json;
    record_fields::WriteJsonFields(json, stored, table);
    EXPECT_FALSE(json.isMember("m_nFirst"));
    EXPECT_EQ(json["m_nSecond"].asInt(), 22);
}

TEST(RecordFields, CutArchiveLeavesTheRecordAsItWas) {
    const Bytes whole = FieldsSampleFirstVersion();
    // A list's count damaged to the largest allowed, with two entries after
    // it: reading runs out of bytes long before the count.
    ByteBuilder damaged;
    damaged.Text("名称").Int32(11).U32(12).Int32(2).F64(1.5).F64(2.5).F64(3.5).F64(-4.5);
    damaged.Int32(kVnMaxStoredCount).Int32(13).Int32(14);
    for (const Bytes& bytes : {whole.substr(0, whole.size() - 1), damaged.bytes()}) {
        FieldsSample untouched = FilledFieldsSample();
        untouched.m_nID = 77;
        FieldsSample loaded = untouched;
        EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { ArchiveFieldsSample(ar, loaded, 1); }));
        EXPECT_TRUE(record_fields::SameFields(loaded, untouched, FieldsSampleFields()));
    }
}

TEST(RecordFields, BlockInTableOrderAndEveryCutFails) {
    const FieldsSample sample = FilledFieldsSample();
    CVnBlockFile file;
    record_fields::WriteBlockFields(&file, sample, FieldsSampleFields());
    const Bytes bytes(file.GetPayload().begin(), file.GetPayload().end());
    const ByteBuilder expected = ByteBuilder().Int32(11).U32(12).BlockText("名称").U64(2).F64(1.5).F64(2.5)
                                     .F64(3.5).F64(-4.5).U64(2).Int32(13).Int32(14).F64(15.5).Int32(16);
    EXPECT_EQ(bytes, expected.bytes());

    CVnBlockFile stored = BlockFileOf(bytes);
    FieldsSample back;
    ASSERT_TRUE(record_fields::ReadBlockFields(&stored, back, FieldsSampleFields()));
    EXPECT_EQ(stored.GetRemaining(), 0u);
    EXPECT_TRUE(record_fields::SameFields(back, sample, FieldsSampleFields()));

    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CVnBlockFile cutFile = BlockFileOf(bytes.substr(0, cut));
        FieldsSample partial;
        EXPECT_FALSE(record_fields::ReadBlockFields(&cutFile, partial, FieldsSampleFields())) << "cut at " << cut;
        EXPECT_TRUE(cutFile.IsFailed()) << "cut at " << cut;
    }
    // A list count beyond what the block holds fails before anything is
    // allocated, and fails the block, which the count's check alone does
    // not mark: a record read after this one must not find the block whole.
    CVnBlockFile huge = BlockFileOf(ByteBuilder().Int32(1).U32(2).BlockText("").U64(1ull << 60).bytes());
    FieldsSample refused;
    EXPECT_FALSE(record_fields::ReadBlockFields(&huge, refused, FieldsSampleFields()));
    EXPECT_TRUE(huge.IsFailed());
}

// Fixed-size arrays in the block: their entries with no count; a pair its
// first value, then its second; an array may hold maps, a map pairs.
struct ArraysSample {
    double m_dPair[2] = {0.0, 0.0};
    std::array<std::pair<int, double>, 2> m_Slots{};
    std::array<std::map<int, std::pair<int, double>>, 2> m_Sides;
};

TEST(RecordFields, FixedArraysAndPairsInTheBlockHoldNoCount) {
    static const auto table = Fields(Field("m_dPair", &ArraysSample::m_dPair), Field("m_Slots", &ArraysSample::m_Slots),
                                     Field("m_Sides", &ArraysSample::m_Sides));
    ArraysSample sample;
    sample.m_dPair[0] = 1.5;
    sample.m_dPair[1] = -2.5;
    sample.m_Slots = {{{7, 8.5}, {9, -10.5}}};
    sample.m_Sides[1][4] = {5, 6.5};
    CVnBlockFile file;
    record_fields::WriteBlockFields(&file, sample, table);
    const Bytes bytes(file.GetPayload().begin(), file.GetPayload().end());
    EXPECT_EQ(bytes, ByteBuilder()
                         .F64(1.5)
                         .F64(-2.5)
                         .Int32(7)
                         .F64(8.5)
                         .Int32(9)
                         .F64(-10.5)
                         .U64(0)
                         .U64(1)
                         .Int32(4)
                         .Int32(5)
                         .F64(6.5)
                         .bytes());

    CVnBlockFile stored = BlockFileOf(bytes);
    ArraysSample back;
    ASSERT_TRUE(record_fields::ReadBlockFields(&stored, back, table));
    EXPECT_EQ(back.m_dPair[1], -2.5);
    EXPECT_EQ(back.m_Slots, sample.m_Slots);
    EXPECT_EQ(back.m_Sides, sample.m_Sides);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CVnBlockFile cutFile = BlockFileOf(bytes.substr(0, cut));
        ArraysSample partial;
        EXPECT_FALSE(record_fields::ReadBlockFields(&cutFile, partial, table)) << "cut at " << cut;
    }
}

TEST(RecordFields, JsonUnderTheNamesAndMissingNamesKeepTheirFields) {
    const FieldsSample sample = FilledFieldsSample();
    Json::Value document;
    record_fields::WriteJsonFields(document, sample, FieldsSampleFields());
    EXPECT_EQ(document.getMemberNames().size(), 8u);  // every field but the cache
    EXPECT_FALSE(document.isMember("m_dCache"));
    EXPECT_EQ(document["m_vecParts"][1]["m_nValue"].asInt(), 14);

    FieldsSample back;
    record_fields::ReadJsonFields(document, back, FieldsSampleFields());
    EXPECT_TRUE(record_fields::SameFields(back, sample, FieldsSampleFields()));

    document.removeMember("m_nLater");
    FieldsSample kept;
    kept.m_nLater = 42;
    record_fields::ReadJsonFields(document, kept, FieldsSampleFields());
    EXPECT_EQ(kept.m_nLater, 42);
}

// A list that writes null while empty: null then, an array once it holds
// entries, and null reads back as an empty list.
TEST(RecordFields, AnEmptyListCanWriteNull) {
    static const auto table = Fields(Field("m_vecParts", &FieldsSample::m_vecParts).EmptyListAsNull(),
                                     Field("m_vecValues", &FieldsSample::m_vecValues));
    FieldsSample sample;
    Json::Value document;
    record_fields::WriteJsonFields(document, sample, table);
    EXPECT_TRUE(document.isMember("m_vecParts") && document["m_vecParts"].isNull());
    EXPECT_TRUE(document["m_vecValues"].isArray());
    FieldsSample back = FilledFieldsSample();
    record_fields::ReadJsonFields(document, back, table);
    EXPECT_TRUE(back.m_vecParts.empty());
    sample.m_vecParts = {FieldsPart{13}};
    record_fields::WriteJsonFields(document, sample, table);
    EXPECT_EQ(document["m_vecParts"][0]["m_nValue"].asInt(), 13);
}

TEST(RecordFields, JsonThatIsNoObjectIsRefusedAndNullReadsNothing) {
    FieldsSample sample = FilledFieldsSample();
    EXPECT_THROW(record_fields::ReadJsonFields(Json::Value(Json::arrayValue), sample, FieldsSampleFields()),
                 Json::LogicError);
    EXPECT_THROW(record_fields::ReadJsonFields(Json::Value(3), sample, FieldsSampleFields()), Json::LogicError);
    record_fields::ReadJsonFields(Json::Value(), sample, FieldsSampleFields());
    EXPECT_TRUE(record_fields::SameFields(sample, FilledFieldsSample(), FieldsSampleFields()));
}

TEST(RecordFields, CompareAndCopyByTheirForms) {
    const FieldsSample sample = FilledFieldsSample();
    FieldsSample other = sample;
    other.m_dCache = 0;  // not compared
    EXPECT_TRUE(record_fields::SameFields(sample, other, FieldsSampleFields()));
    other.m_vecParts[1].m_nValue = 0;
    EXPECT_FALSE(record_fields::SameFields(sample, other, FieldsSampleFields()));
    const auto near = [](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, double>) return std::abs(a - b) <= 0.5;
        else return a == b;
    };
    other = sample;
    other.m_dAdded += 0.25;
    EXPECT_FALSE(record_fields::SameFields(sample, other, FieldsSampleFields()));
    EXPECT_TRUE(record_fields::SameFields(sample, other, FieldsSampleFields(), near));

    FieldsSample copy;
    record_fields::CopyFields(copy, sample, FieldsSampleFields());
    EXPECT_TRUE(record_fields::SameFields(copy, sample, FieldsSampleFields()));
    EXPECT_EQ(copy.m_dCache, 17.5);  // copied though never stored
}

// A part owned behind a pointer: a present flag, then the part; a copy
// owns a part of its own.
struct OwnedFieldsPart {
    static void Archive(CArchive& ar, std::unique_ptr<FieldsPart>& part) {
        int present = part ? 1 : 0;
        record_fields::ArchiveValue(ar, present);
        if (!ar.IsStoring()) part = present ? std::make_unique<FieldsPart>() : nullptr;
        if (part) part->Serialize(ar);
    }
    static void Copy(std::unique_ptr<FieldsPart>& to, const std::unique_ptr<FieldsPart>& from) {
        to = from ? std::make_unique<FieldsPart>(*from) : nullptr;
    }
    // The part's value alone; null without a part.
    static void WriteJson(Json::Value& value, const std::unique_ptr<FieldsPart>& part) {
        value = part ? Json::Value(part->m_nValue) : Json::Value();
    }
    static void ReadJson(const Json::Value& value, std::unique_ptr<FieldsPart>& part) {
        part = value.isNull() ? nullptr : std::make_unique<FieldsPart>(FieldsPart{value.asInt()});
    }
};

struct OwningSample {
    int m_nID = 0;
    std::unique_ptr<FieldsPart> m_pPart;  // came with the second version
};

TEST(RecordFields, AStoredTypeArchivesCopiesAndWritesAMemberInPlace) {
    const auto table = Fields(Field("m_nID", &OwningSample::m_nID),
                              Field("m_pPart", &OwningSample::m_pPart).StoredAs<OwnedFieldsPart>().Since(2));
    OwningSample sample;
    sample.m_nID = 3;
    sample.m_pPart = std::make_unique<FieldsPart>(FieldsPart{7});
    const Bytes bytes = StoreBytes([&](CArchive& ar) { record_fields::ArchiveFields(ar, sample, table); });
    EXPECT_EQ(bytes, ByteBuilder().Int32(3).Int32(1).Int32(7).bytes());

    OwningSample back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { record_fields::ArchiveFields(ar, back, table, 2); }), 0u);
    ASSERT_NE(back.m_pPart, nullptr);
    EXPECT_EQ(back.m_pPart->m_nValue, 7);
    OwningSample first;
    first.m_pPart = std::make_unique<FieldsPart>(FieldsPart{9});
    EXPECT_EQ(LoadBytes(ByteBuilder().Int32(4).bytes(), [&](CArchive& ar) { record_fields::ArchiveFields(ar, first, table, 1); }),
              0u);
    EXPECT_EQ(first.m_pPart->m_nValue, 9) << "a first version leaves the part as it was";

    OwningSample copy;
    record_fields::CopyFields(copy, sample, table);
    ASSERT_NE(copy.m_pPart, nullptr);
    EXPECT_NE(copy.m_pPart.get(), sample.m_pPart.get());
    EXPECT_EQ(copy.m_pPart->m_nValue, 7);

    Json::Value document;
    record_fields::WriteJsonFields(document, sample, table);
    EXPECT_EQ(document["m_pPart"], Json::Value(7));
    OwningSample read;
    record_fields::ReadJsonFields(document, read, table);
    ASSERT_NE(read.m_pPart, nullptr);
    EXPECT_EQ(read.m_pPart->m_nValue, 7);
    // A document without the name leaves the part; one that reads an
    // absent name as null hands the stored type a null.
    document.removeMember("m_pPart");
    record_fields::ReadJsonFields(document, read, table);
    EXPECT_NE(read.m_pPart, nullptr);
    const auto nulled = Fields(Field("m_pPart", &OwningSample::m_pPart).StoredAs<OwnedFieldsPart>().AbsentReadsNull());
    record_fields::ReadJsonFields(document, read, nulled);
    EXPECT_EQ(read.m_pPart, nullptr);
    // A move hands the part itself over.
    FieldsPart* const part = sample.m_pPart.get();
    OwningSample moved;
    record_fields::MoveFields(moved, sample, table);
    EXPECT_EQ(moved.m_pPart.get(), part);
    EXPECT_EQ(moved.m_nID, 3);
}

// A record of the kinds added later: a fixed array, points of doubles, a
// switch and fields that read an absent name as null.
struct FieldsFixed {
    std::array<double, 2> m_dPair{};
    CDblPoint3 m_Point;
    CDblPoint m_Plane;
    bool m_bSwitch = false;
    int m_nFlag = 1;  // an absent name reads as 0
    CString m_strKept = "kept";
    CString m_strEmptied = "emptied";  // an absent name reads as empty
};

const auto& FieldsFixedFields() {
    static const auto table =
        Fields(Field("m_dPair", &FieldsFixed::m_dPair), Field("m_Point", &FieldsFixed::m_Point).AbsentReadsNull(),
               Field("m_Plane", &FieldsFixed::m_Plane), Field("m_bSwitch", &FieldsFixed::m_bSwitch),
               Field("m_nFlag", &FieldsFixed::m_nFlag).AbsentReadsNull(), Field("m_strKept", &FieldsFixed::m_strKept),
               Field("m_strEmptied", &FieldsFixed::m_strEmptied).AbsentReadsNull());
    return table;
}

TEST(RecordFields, FixedArraysPointsAndAbsentNamesReadAsNull) {
    FieldsFixed sample;
    sample.m_dPair = {1.5, 2.5};
    sample.m_Point = CDblPoint3(3.5, 4.5, 5.5);
    sample.m_Plane = CDblPoint(-1.5, -2.5);
    sample.m_bSwitch = true;
    sample.m_nFlag = 6;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { record_fields::ArchiveFields(ar, sample, FieldsFixedFields()); });
    EXPECT_EQ(bytes, ByteBuilder().F64s({1.5, 2.5, 3.5, 4.5, 5.5, -1.5, -2.5}).U8(1).Int32(6).Text("kept").Text("emptied").bytes());

    Json::Value document;
    record_fields::WriteJsonFields(document, sample, FieldsFixedFields());
    EXPECT_EQ(document["m_dPair"][1].asDouble(), 2.5);
    EXPECT_EQ(document["m_Point"]["z"].asDouble(), 5.5);
    EXPECT_EQ(document["m_Plane"]["y"].asDouble(), -2.5);
    EXPECT_EQ(document["m_bSwitch"], Json::Value(true));
    FieldsFixed back;
    record_fields::ReadJsonFields(document, back, FieldsFixedFields());
    EXPECT_TRUE(record_fields::SameFields(back, sample, FieldsFixedFields(), record_fields::NumbersAtMost{0}));

    // Without the names, and from a null document alike: the point, the
    // flag and the emptied text read as from null, the others keep their
    // values.
    for (const Json::Value& without : {Json::Value(Json::objectValue), Json::Value()}) {
        FieldsFixed read = sample;
        read.m_strKept = "own";
        record_fields::ReadJsonFields(without, read, FieldsFixedFields());
        EXPECT_EQ(read.m_nFlag, 0);
        EXPECT_EQ(read.m_Point.z, 0.0);
        EXPECT_EQ(read.m_dPair[1], 2.5);
        EXPECT_EQ(read.m_Plane.y, -2.5);
        EXPECT_EQ(read.m_strKept, CString("own"));
        EXPECT_TRUE(read.m_strEmptied.IsEmpty());
    }
}

TEST(RecordFields, NumbersAtMostTheToleranceApartAreTheSame) {
    const record_fields::NumbersAtMost same{0.5};
    EXPECT_TRUE(same(1.0, 1.5));  // at the tolerance
    EXPECT_FALSE(same(1.0, 1.75));
    EXPECT_TRUE(same(CDblPoint3(0, 0, 0), CDblPoint3(0.5, -0.5, 0.25)));
    EXPECT_FALSE(same(CDblPoint3(0, 0, 0), CDblPoint3(0, 0, 0.75)));
    EXPECT_TRUE(same(std::array<double, 2>{1, 2}, std::array<double, 2>{1.5, 2.5}));
    EXPECT_FALSE(same(std::array<double, 2>{1, 2}, std::array<double, 2>{1, 3}));
    EXPECT_FALSE(same(CString("a"), CString("b")));
}

struct FormlessEntry {
    int m_nValue = 0;
};

struct TolerantPart {
    double m_dValue = 0;
    bool IsDataSame(const TolerantPart& other) const { return std::fabs(m_dValue - other.m_dValue) <= 0.5; }
};

struct ListsSample {
    std::vector<double> m_vecValues;
    std::vector<FieldsPart> m_vecParts;
    int m_nCount = 0;
};

// An empty list is written as null only where the table asks, and null
// reads back as an empty list; a full list is written as an array.
TEST(RecordFields, EmptyListsAsNullWhereAsked) {
    const auto table = Fields(Field("m_vecValues", &ListsSample::m_vecValues).EmptyListAsNull(),
                              Field("m_vecParts", &ListsSample::m_vecParts));
    Json::Value empty;
    record_fields::WriteJsonFields(empty, ListsSample(), table);
    EXPECT_TRUE(empty.isMember("m_vecValues") && empty["m_vecValues"].isNull());
    EXPECT_TRUE(empty["m_vecParts"].isArray() && empty["m_vecParts"].empty());
    ListsSample read{{1.5}, {FieldsPart{2}}};
    record_fields::ReadJsonFields(empty, read, table);
    EXPECT_TRUE(read.m_vecValues.empty() && read.m_vecParts.empty());

    Json::Value full;
    record_fields::WriteJsonFields(full, ListsSample{{1.5, 2.5}}, table);
    EXPECT_TRUE(full["m_vecValues"].isArray() && full["m_vecValues"].size() == 2u);

    const auto noList = Fields(Field("m_nCount", &ListsSample::m_nCount).EmptyListAsNull());
    EXPECT_THROW(record_fields::WriteJsonFields(full, ListsSample(), noList), std::logic_error);
}

struct TextsSample {
    CString m_strConverted;
    CString m_strStrict;
    int m_nCount = 0;
};

// A converted text takes a number, a flag or null by the document's string
// conversion, where a text without it refuses anything but a string.
TEST(RecordFields, ConvertedTextsTakeWhatIsNoString) {
    const auto table = Fields(Field("m_strConverted", &TextsSample::m_strConverted).TextConverted(),
                              Field("m_strStrict", &TextsSample::m_strStrict));
    const auto read = [&](const Json::Value& converted) {
        Json::Value document;
        document["m_strConverted"] = converted;
        TextsSample sample{"held", "kept"};
        record_fields::ReadJsonFields(document, sample, table);
        return sample.m_strConverted;
    };
    EXPECT_EQ(read(12), CString("12"));
    EXPECT_EQ(read(true), CString("true"));
    EXPECT_EQ(read(Json::Value()), CString());
    EXPECT_EQ(read("文字"), CString("文字"));
    Json::Value strict;
    strict["m_strStrict"] = 12;
    TextsSample sample;
    EXPECT_THROW(record_fields::ReadJsonFields(strict, sample, table), Json::LogicError);
    const auto noText = Fields(Field("m_nCount", &TextsSample::m_nCount).TextConverted());
    Json::Value count;
    count["m_nCount"] = 3;
    EXPECT_THROW(record_fields::ReadJsonFields(count, sample, noText), std::logic_error);
}

// Lists of records entry by entry by their own comparison, nested lists
// too; lists of numbers exactly, lone numbers within the tolerance.
TEST(RecordFields, RecordsAtMostComparesListsOfRecordsByTheirEntries) {
    const record_fields::RecordsAtMost same{0.25};
    using Parts = std::vector<TolerantPart>;
    EXPECT_TRUE(same(Parts{{1.0}, {2.0}}, Parts{{1.5}, {1.5}}));
    EXPECT_FALSE(same(Parts{{1.0}, {2.0}}, Parts{{1.0}, {2.75}}));
    EXPECT_FALSE(same(Parts{{1.0}}, Parts{{1.0}, {1.0}}));
    EXPECT_TRUE(same(std::vector<Parts>{{{1.0}}, {}}, std::vector<Parts>{{{1.5}}, {}}));
    EXPECT_FALSE(same(std::vector<Parts>{{{1.0}}}, std::vector<Parts>{{{1.75}}}));
    EXPECT_TRUE(same(1.0, 1.25));
    EXPECT_FALSE(same(1.0, 1.5));
    EXPECT_FALSE(same(std::vector<double>{1.0}, std::vector<double>{1.125}));
    // A list of entries without a comparison is not taken.
    EXPECT_FALSE((std::is_invocable_v<const record_fields::RecordsAtMost&, const std::vector<FormlessEntry>&,
                                      const std::vector<FormlessEntry>&>));
}

}  // namespace

// A field whose type has no JSON form or that a constrained comparison
// cannot take may be listed without those forms; listed for them, the
// write, the read and the comparison say so.
struct FormlessPart {
    int m_nValue = 0;
};

struct FlagSample {
    int m_nValue = 0;
    FormlessPart m_bFlag;
};

struct SameNumbers {
    template <class Value>
        requires std::is_same_v<Value, int>
    bool operator()(const Value& a, const Value& b) const {
        return a == b;
    }
};

TEST(RecordFields, FieldsWithoutAFormAreRefusedOnlyWhereListed) {
    using record_fields::kCompare;
    using record_fields::kJson;
    FlagSample sample{7, FormlessPart{3}};
    const auto left = Fields(Field("m_nValue", &FlagSample::m_nValue),
                             Field("m_bFlag", &FlagSample::m_bFlag).Without(kJson | kCompare));
    Json::Value document;
    record_fields::WriteJsonFields(document, sample, left);
    EXPECT_EQ(document.getMemberNames(), std::vector<std::string>{"m_nValue"});
    FlagSample read;
    record_fields::ReadJsonFields(document, read, left);
    EXPECT_EQ(read.m_nValue, 7);
    EXPECT_TRUE(record_fields::SameFields(sample, read, left, SameNumbers()));

    const auto listed = Fields(Field("m_bFlag", &FlagSample::m_bFlag));
    EXPECT_THROW(record_fields::WriteJsonFields(document, sample, listed), std::logic_error);
    Json::Value flagged;
    flagged["m_bFlag"] = 3;
    EXPECT_THROW(record_fields::ReadJsonFields(flagged, read, listed), std::logic_error);
    EXPECT_THROW(record_fields::SameFields(sample, read, listed, SameNumbers()), std::logic_error);
}
