// Records whose arrays of numbers go through the archive as one block: their
// bytes stay those of the values stored one by one, also where the array
// runs over the archive's buffer, and they read back whole.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "modelkeeper/core/CVnModelRelation.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/cases/records/VnSectionLoopRecords.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

// Far more than one buffer of the archive (4096 bytes).
constexpr int kManyValues = 1500;

double ValueAt(int i) { return i * 0.125 - 7.3e-4; }

Vn::VnLoop LongLoop() {
    Vn::VnLoop loop;
    loop.m_nKind = 1;
    loop.m_nSubSection = 3;
    for (int i = 0; i < kManyValues; ++i) loop.m_vecPoint.emplace_back(ValueAt(i), -ValueAt(i + 1));
    return loop;
}

Bytes LoopBytes(const Vn::VnLoop& loop) {
    ByteBuilder bytes;
    bytes.Int32(loop.m_nKind).Int32(loop.m_nSubSection).Int32(static_cast<int>(loop.m_vecPoint.size()));
    for (const CVnPoint2D& point : loop.m_vecPoint) bytes.F64(point.x).F64(point.y);
    return bytes;
}

CVnModelRelation LongRelation() {
    CVnModelRelation relation;
    relation.m_strText1 = "桥";
    relation.m_dValue3 = 1.5;
    relation.m_vecText1 = {"a"};
    for (int i = 0; i < kManyValues; ++i) relation.m_vecValue.push_back(ValueAt(i));
    relation.m_vecText3 = {"b", "c"};
    return relation;
}

Bytes RelationBytes(const CVnModelRelation& relation) {
    ByteBuilder bytes;
    bytes.Int32(2).Text("桥");
    for (int i = 0; i < 5; ++i) bytes.Text("");
    bytes.F64s({0, 0, 1.5, 0, 0}).Int32(1).Text("a").Int32(static_cast<int>(relation.m_vecValue.size()));
    for (double value : relation.m_vecValue) bytes.F64(value);
    return bytes.Int32(0).Int32(0).Int32(2).Text("b").Text("c");
}

}  // namespace

TEST(ArchiveBlockRecords, BytesAreThoseOfTheValuesOneByOne) {
    struct Case {
        const char* record;
        std::function<Bytes()> store;
        Bytes expected;
        // Loads the bytes into a fresh record and tells whether it equals the stored one.
        std::function<bool(const Bytes&)> readsBackEqual;
    };
    const Vn::VnLoop loop = LongLoop();
    const CVnModelRelation relation = LongRelation();
    const std::vector<Case> cases{
        {"loop",
         [&] {
             Vn::VnLoop stored = loop;
             return StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
         },
         LoopBytes(loop),
         [&](const Bytes& bytes) {
             Vn::VnLoop read;
             read.m_vecPoint = {{9, 9}};
             return LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }) == 0 && read == loop;
         }},
        {"relation",
         [&] {
             CVnModelRelation stored = relation;
             return StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
         },
         RelationBytes(relation),
         [&](const Bytes& bytes) {
             CVnModelRelation read;
             read.m_vecValue = {4};
             return LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }) == 0 &&
                    read.m_vecValue == relation.m_vecValue &&
                    StoreBytes([&](CArchive& ar) { read.Serialize(ar); }) == bytes;
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.record);
        const Bytes stored = row.store();
        EXPECT_EQ(stored, row.expected);
        EXPECT_TRUE(row.readsBackEqual(row.expected));
    }
}

TEST(ArchiveBlockRecords, DamagedValueCountsRaiseAndKeepTheList) {
    // The point count of a loop follows its kind and sub-section.
    const Bytes loopHead = ByteBuilder().Int32(1).Int32(3);
    for (const int count : {-1, kVnMaxStoredCount + 1, 4}) {
        SCOPED_TRACE(count);
        Vn::VnLoop kept;
        kept.m_vecPoint = {{9, 9}};
        const Bytes bytes = ByteBuilder().Append(loopHead).Int32(count).F64s({1, 2, 3, 4});
        EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { kept.Serialize(ar); }));
        EXPECT_EQ(kept.m_vecPoint, (std::vector<CVnPoint2D>{{9, 9}}));
    }

    // The value list of a relation comes after its text list.
    CVnModelRelation empty;
    const Bytes record = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); });
    const size_t valuesAt = record.size() - 4 * sizeof(std::int32_t);
    for (const int count : {-1, kVnMaxStoredCount + 1, 3}) {
        SCOPED_TRACE(count);
        CVnModelRelation kept;
        kept.m_vecValue = {4};
        const Bytes bytes = ByteBuilder().Append(record.substr(0, valuesAt)).Int32(count).F64(1);
        EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { kept.Serialize(ar); }));
        EXPECT_EQ(kept.m_vecValue, (std::vector<double>{4}));
    }
}
