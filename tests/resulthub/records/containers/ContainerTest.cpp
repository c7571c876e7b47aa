#include <gtest/gtest.h>

#include <tbb/task_arena.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/effects/ClassifiedEffect.h"
#include "resulthub/records/containers/SplitKeyLists.h"
#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/records/containers/VnResultMap.h"
#include "support/bytes/BlockBytes.h"

namespace {

// A record that counts how many of its kind are alive, so that a test sees
// every record freed; the count is atomic, as records are freed on several
// threads at once.
struct Value {
    Value() { ++alive; }
    explicit Value(double v) : value(v) { ++alive; }
    Value(const Value& other) : value(other.value) { ++alive; }
    Value& operator=(const Value&) = default;
    ~Value() { --alive; }

    void Write(CVnBlockFile* file) const { file->WriteData(value); }
    bool Read(CVnBlockFile* file) { return file->ReadData(value); }
    Value* Clone() const { return new Value(*this); }
    Value& operator+=(const Value& other) {
        value += other.value;
        return *this;
    }

    double value = 0.0;
    static inline std::atomic<int> alive = 0;
};

class Containers : public ::testing::Test {
protected:
    void SetUp() override { Value::alive = 0; }
    void TearDown() override { EXPECT_EQ(Value::alive.load(), 0); }
};

std::vector<int> Ids(const VnResultMap<Value>& map) {
    std::vector<int> ids;
    map.GetIDList(ids);
    return ids;
}

std::vector<CString> Names(const ClassifiedEffect<Value>& effects) {
    std::vector<CString> names;
    effects.GetTypeList(names);
    return names;
}

TEST_F(Containers, ArraySlotsRefuseOutsideIdsAndOccupiedSlots) {
    VnResultArray<Value> array;
    array.Init(3);
    EXPECT_EQ(array.Size(), 3);
    EXPECT_FALSE(array.IsValid());
    auto record = std::make_unique<Value>(1.0);
    for (int id : {0, 4, -1}) {
        EXPECT_FALSE(array.SetAt(id, record.get())) << id;
        EXPECT_EQ(array.GetAt(id), nullptr);
    }
    EXPECT_TRUE(array.SetAt(2, record.release()));
    auto second = std::make_unique<Value>(2.0);
    EXPECT_FALSE(array.SetAt(2, second.get()));  // the caller keeps it
    EXPECT_EQ(array.GetAt(2)->value, 1.0);
    EXPECT_EQ(second->value, 2.0);
    EXPECT_TRUE(array.IsValid());
    array.Clear();
    EXPECT_FALSE(array.IsValid());
    EXPECT_EQ(array.Size(), 0);
    array.Init(-2);
    EXPECT_EQ(array.Size(), 0);
}

TEST_F(Containers, ArrayStoresSlotFlagsAndReadsBack) {
    VnResultArray<Value> array;
    array.Init(3);
    array.SetAt(2, new Value(7.5));
    const Bytes bytes = BlockOf(array);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().Int32(3).Int32(0).Int32(1).F64(7.5).Int32(0)));

    VnResultArray<Value> read;
    CVnBlockFile file = BlockFileOf(bytes);
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(read.Size(), 3);
    EXPECT_EQ(read.GetAt(1), nullptr);
    EXPECT_EQ(read.GetAt(2)->value, 7.5);
    EXPECT_EQ(read.GetAt(3), nullptr);

    // A flag of 0 or less leaves the slot empty.
    CVnBlockFile negative = BlockFileOf(ByteBuilder().Int32(2).Int32(-1).Int32(1).F64(3));
    read.Read(&negative);
    EXPECT_EQ(read.GetAt(1), nullptr);
    EXPECT_EQ(read.GetAt(2)->value, 3);
}

TEST_F(Containers, ArrayCopiesOwnTheirRecords) {
    VnResultArray<Value> array;
    array.Init(2);
    array.SetAt(1, new Value(4));
    VnResultArray<Value> copy(array);
    copy.GetAt(1)->value = 5;
    EXPECT_EQ(array.GetAt(1)->value, 4);
    copy = array;
    EXPECT_EQ(copy.GetAt(1)->value, 4);
    EXPECT_NE(copy.GetAt(1), array.GetAt(1));
    copy = copy;
    EXPECT_EQ(copy.GetAt(1)->value, 4);
    VnResultArray<Value> moved(std::move(copy));
    EXPECT_EQ(moved.GetAt(1)->value, 4);
}

TEST_F(Containers, BadCountsFailBeforeAnythingIsSized) {
    VnResultArray<Value> array;
    array.Init(1);
    array.SetAt(1, new Value(1));
    const Bytes arrayCases[] = {
        ByteBuilder().Int32(-1),
        ByteBuilder().Int32(1 << 30).Int32(0),  // far more slots than the block holds
    };
    for (const Bytes& bytes : arrayCases) {
        CVnBlockFile file = BlockFileOf(bytes);
        array.Read(&file);
        EXPECT_TRUE(file.IsFailed());
        ASSERT_EQ(array.Size(), 1);  // Init was never called
        EXPECT_EQ(array.GetAt(1)->value, 1);
    }

    VnResultMap<Value> map;
    CVnBlockFile mapFile = BlockFileOf(ByteBuilder().U64(1ull << 40).Int32(1).F64(2));
    map.Read(&mapFile);
    EXPECT_TRUE(mapFile.IsFailed());
    EXPECT_EQ(map.Size(), 0);

    ClassifiedEffect<Value> effects;
    CVnBlockFile effectFile = BlockFileOf(ByteBuilder().U64(1ull << 40).BlockText("A").F64(2));
    EXPECT_FALSE(effects.Read(&effectFile));
    EXPECT_TRUE(Names(effects).empty());
}

TEST_F(Containers, TruncatedFormsFailAndKeepWhatWasReadWhole) {
    VnResultArray<Value> array;
    array.Init(2);
    array.SetAt(1, new Value(1));
    array.SetAt(2, new Value(2));
    VnResultArray<Value> readArray;
    CVnBlockFile arrayFile = Truncated(BlockOf(array));
    readArray.Read(&arrayFile);
    EXPECT_TRUE(arrayFile.IsFailed());
    EXPECT_EQ(readArray.GetAt(1)->value, 1);
    EXPECT_EQ(readArray.GetAt(2), nullptr);

    ClassifiedEffect<Value> effects;
    effects.Set(new Value(1), "A");
    effects.Set(new Value(2), "B");
    ClassifiedEffect<Value> readEffects;
    CVnBlockFile effectFile = Truncated(BlockOf(effects));
    EXPECT_FALSE(readEffects.Read(&effectFile));
    EXPECT_EQ(Names(readEffects), (std::vector<CString>{"A"}));
}

TEST_F(Containers, MapKeepsIdsInOrderAndRefusesHeldIds) {
    VnResultMap<Value> map;
    EXPECT_TRUE(map.SetAt(7, new Value(70)));
    EXPECT_TRUE(map.SetAt(3, new Value(30)));
    auto refused = std::make_unique<Value>(31);
    EXPECT_FALSE(map.SetAt(3, refused.get()));
    EXPECT_EQ(map.GetAt(3)->value, 30);
    EXPECT_EQ(Ids(map), (std::vector<int>{3, 7}));
    EXPECT_EQ(map.at(1)->value, 30);
    EXPECT_EQ(map.at(2)->value, 70);
    EXPECT_EQ(map.at(0), nullptr);
    EXPECT_EQ(map.at(3), nullptr);
    EXPECT_EQ(map.GetAt(5), nullptr);
    EXPECT_TRUE(map.IsValid());

    const Bytes bytes = BlockOf(map);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().U64(2).Int32(3).F64(30).Int32(7).F64(70)));
    VnResultMap<Value> copy(map);
    copy.GetAt(7)->value = 1;
    EXPECT_EQ(map.GetAt(7)->value, 70);
    map.Clear();
    EXPECT_FALSE(map.IsValid());
}

// Records of different lengths, so that a run put in the wrong place, or
// twice, shows in the bytes; the last may fail its write.
struct VariedRecord {
    void Write(CVnBlockFile* file) const {
        for (int i = 0; i < length; ++i) file->WriteData(static_cast<double>(100 * length + i));
        if (fails) file->MarkFailed();
    }
    bool Read(CVnBlockFile* file) { return file->ReadData(length); }
    VariedRecord* Clone() const { return new VariedRecord(*this); }
    VariedRecord& operator+=(const VariedRecord&) { return *this; }

    int length = 0;
    bool fails = false;
};

// Written side by side on several cores or on one, a map gives the bytes
// of its plain write, with fewer records than runs, as many, and more.
TEST(SideBySideWrite, GivesTheBytesOfThePlainWrite) {
    for (const int count : {0, 1, 3, 16, 250}) {
        for (const bool lastFails : {false, true}) {
            VnResultMap<VariedRecord> map;
            for (int id = 1; id <= count; ++id) {
                auto* record = new VariedRecord;
                record->length = (id * 7) % 5;
                record->fails = lastFails && id == count;
                map.SetAt(3 * id, record);
            }
            CVnBlockFile plain;
            map.Write(&plain);
            for (const int threads : {1, 4}) {
                CVnBlockFile sideBySide;
                tbb::task_arena(threads).execute([&] { map.WriteSideBySide(&sideBySide); });
                EXPECT_EQ(sideBySide.GetPayload(), plain.GetPayload()) << count << " records, " << threads << " threads";
                EXPECT_EQ(sideBySide.IsFailed(), lastFails && count > 0) << count << " records, " << threads;
                EXPECT_EQ(sideBySide.GetPosition(), plain.GetPosition());
            }
        }
    }
}

TEST_F(Containers, AMapFreedSideBySideFreesEveryRecord) {
    VnResultMap<Value> map;
    for (int id = 1; id <= 100; ++id) map.SetAt(id, new Value(id));
    tbb::task_arena(4).execute([&] { map.ClearSideBySide(); });
    EXPECT_EQ(Value::alive.load(), 0);
    EXPECT_FALSE(map.IsValid());
}

TEST_F(Containers, ARepeatedIdOrNameReadKeepsTheFirstRecord) {
    VnResultMap<Value> map;
    CVnBlockFile mapFile = BlockFileOf(ByteBuilder().U64(2).Int32(4).F64(1).Int32(4).F64(2));
    map.Read(&mapFile);
    EXPECT_FALSE(mapFile.IsFailed());
    EXPECT_EQ(map.Size(), 1);
    EXPECT_EQ(map.GetAt(4)->value, 1);

    ClassifiedEffect<Value> effects;
    effects.Set(new Value(9), "old");  // a read replaces what was held
    CVnBlockFile effectFile = BlockFileOf(ByteBuilder().U64(2).BlockText("A").F64(1).BlockText("A").F64(2));
    EXPECT_TRUE(effects.Read(&effectFile));
    EXPECT_EQ(Names(effects), (std::vector<CString>{"A"}));
    EXPECT_EQ(effects.Get("A")->value, 1);
}

TEST_F(Containers, ClassifiedSetKeepsTheHeldRecord) {
    ClassifiedEffect<Value> effects;
    EXPECT_EQ(BlockOf(effects), Bytes(ByteBuilder().U64(0)));
    effects.Set(new Value(1), "B");
    effects.Set(new Value(2), "B");  // deleted: the counter shows it
    EXPECT_EQ(Value::alive.load(), 1);
    effects.SetData(Value(3), "B");
    effects.SetData(Value(4), "A");
    Value out;
    EXPECT_TRUE(effects.Get(out, "B"));
    EXPECT_EQ(out.value, 1);
    EXPECT_FALSE(effects.Get(out, "C"));
    EXPECT_EQ(effects.Get("C"), nullptr);
    EXPECT_EQ(effects.AnyGet("C")->value, 0);
    EXPECT_EQ(Names(effects), (std::vector<CString>{"A", "B", "C"}));
    EXPECT_EQ(BlockOf(effects),
              Bytes(ByteBuilder().U64(3).BlockText("A").F64(4).BlockText("B").F64(1).BlockText("C").F64(0)));
    ClassifiedEffect<Value> copy = effects;
    copy.Get("A")->value = 8;
    EXPECT_EQ(effects.Get("A")->value, 4);
}

TEST_F(Containers, ClassifiedSumAddsCommonAndCopiesTheOthers) {
    ClassifiedEffect<Value> left;
    left.Set(new Value(1), "A");
    left.Set(new Value(2), "B");
    ClassifiedEffect<Value> right;
    right.Set(new Value(10), "B");
    right.Set(new Value(20), "C");
    left += right;
    EXPECT_EQ(Names(left), (std::vector<CString>{"A", "B", "C"}));
    EXPECT_EQ(left.Get("A")->value, 1);
    EXPECT_EQ(left.Get("B")->value, 12);
    EXPECT_EQ(left.Get("C")->value, 20);
    EXPECT_NE(left.Get("C"), right.Get("C"));
    EXPECT_EQ(Names(right), (std::vector<CString>{"B", "C"}));
    EXPECT_EQ(right.Get("B")->value, 10);
    EXPECT_EQ(right.Get("C")->value, 20);
}

TEST(SplitKeyLists, KeepsTheOrderOfEachSource) {
    std::vector<CString> onlyLeft{"stale"};
    std::vector<CString> onlyRight;
    std::vector<CString> common;
    SplitKeyLists({"D", "A", "B"}, {"C", "B", "a", "D"}, onlyLeft, onlyRight, common);
    EXPECT_EQ(onlyLeft, (std::vector<CString>{"A"}));
    EXPECT_EQ(onlyRight, (std::vector<CString>{"C", "a"}));
    EXPECT_EQ(common, (std::vector<CString>{"D", "B"}));
}

}  // namespace
