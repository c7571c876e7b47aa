#include "modelkeeper/core/CVNMTableObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <json/json.h>

#include "modelkeeper/TestObjects.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/CVNM_BlockTable.h"
#include "modelkeeper/core/CXmlFileWriter.h"
#include "platform/afx/CException.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/FileBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

CVNM_Block* MakeBlock(const CString& name, unsigned id = 0) {
    auto* block = new CVNM_Block;
    block->SetName(name);
    block->set_id(id);
    return block;
}

std::vector<CString> KeysOf(const CVNMTableObject& table) {
    std::vector<CString> keys;
    for (int i = 0; i < table.size(); ++i) keys.push_back(table[i]->GetMgrName());
    return keys;
}

// Every entry is the table's child under its own key.
void ExpectEntriesRegistered(const CVNMTableObject& table) {
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i]->GetParent(), &table);
        EXPECT_EQ(table.GetChlid(table[i]->GetMgrName()), table[i]);
    }
}

void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

bool HasTool(const char* tool) {
    const std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

// The first line a shell command prints.
std::string CommandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    if (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

TEST(CVNMTableObject, RunningKeysAreNeverReused) {
    CVNMTableObject table;
    for (const char* name : {"A", "B", "C"}) table.push_back(MakeBlock(name));
    EXPECT_EQ(KeysOf(table), (std::vector<CString>{"0", "1", "2"}));
    EXPECT_EQ(table.GetMaxIndex(), 3);
    table.erase(1);
    table.push_back(MakeBlock("D"));
    EXPECT_EQ(KeysOf(table), (std::vector<CString>{"0", "2", "3"}));
    EXPECT_EQ(table.GetChlid("1"), nullptr);
    ExpectEntriesRegistered(table);

    // A key taken by an entry put back under its recorded key is passed over.
    CVNMTableObject restored;
    restored.insert_withpath(0, MakeBlock("X"));
    restored.push_back(MakeBlock("Y"));
    EXPECT_EQ(KeysOf(restored), (std::vector<CString>{"0", "1"}));
    ExpectEntriesRegistered(restored);
}

TEST(CVNMTableObject, InsertPositions) {
    CVNMTableObject table;
    table.push_back(MakeBlock("A"));
    table.push_back(MakeBlock("B"));
    table.insert(-1, MakeBlock("end1"));
    table.insert(99, MakeBlock("end2"));
    table.insert(0, MakeBlock("front"));
    std::vector<CString> names;
    table.GetObjectNames(names);
    EXPECT_EQ(names, (std::vector<CString>{"front", "A", "B", "end1", "end2"}));
    EXPECT_EQ(table.GetMaxIndex(), 5);

    CVNMTableObject two;
    two.push_back(MakeBlock("A"));
    two.push_back(MakeBlock("B"));
    two.insert_withpath(7, MakeBlock("seven"));
    EXPECT_EQ(KeysOf(two), (std::vector<CString>{"0", "1", "7"}));
    EXPECT_EQ(two.GetMaxIndex(), 2);
    two.insert_withpath(1, MakeBlock("one"));
    EXPECT_EQ(two[1]->GetName(), "one");

    two.push_back(nullptr);
    two.insert(0, nullptr);
    EXPECT_EQ(two.size(), 4);
    EXPECT_EQ(two[4], nullptr);
    EXPECT_EQ(two[-1], nullptr);
}

TEST(CVNMTableObject, EraseAndClear) {
    CVNMTableObject table;
    table.push_back(MakeBlock("A"));
    table.push_back(MakeBlock("B"));
    CVNMObject other;
    table.AddChild("m_Basic", &other);  // a named child that is no entry
    table.erase(table.size());
    table.erase(-1);
    CVNM_Block stranger;
    table.erase(&stranger);
    EXPECT_EQ(table.size(), 2);
    table.erase(table[0]);
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(table.GetChlid("0"), nullptr);
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.GetMaxIndex(), 0);
    EXPECT_EQ(table.GetChlid("m_Basic"), &other);
    EXPECT_EQ(table.GetChlid("1"), nullptr);
}

TEST(CVNMTableObject, LookupsByNameIdAndPosition) {
    CVNMTableObject table;
    table.push_back(MakeBlock("A", 10));
    table.push_back(MakeBlock("B", 0));
    table.push_back(MakeBlock("C", 0xFFFFFFFFu));
    EXPECT_EQ(table.GetObjectA("B"), table[1]);
    EXPECT_EQ(table.GetObjectByName("C"), table[2]);
    EXPECT_EQ(table.GetObjectById(10), table[0]);
    EXPECT_EQ(table.GetObjectById(0), nullptr);
    EXPECT_EQ(table.GetObjectById(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(table.GetObjectId("A"), 10u);
    EXPECT_EQ(table.GetObjectId("none"), 0u);
    EXPECT_EQ(table.GetObjectName(10), "A");
    EXPECT_EQ(table.GetObjectName(99), "");
    std::vector<unsigned> ids{1, 2, 3, 4};
    table.GetObjectIds(ids);
    EXPECT_EQ(ids, (std::vector<unsigned>{10, 0, 0xFFFFFFFFu}));
    EXPECT_EQ(table.GetIndex(table[2]), 2);
    CVNM_Block stranger;
    EXPECT_EQ(table.GetIndex(&stranger), 0);
}

TEST(CVNMTableObject, IndexesFollowRenamesUpdatesAndErasures) {
    CVNMTableObject table;
    table.push_back(MakeBlock("主梁", 1));
    table.push_back(MakeBlock("桥墩", 2));
    CVNMObject* girder = table[0];

    // A rename: found under the new name only.
    girder->SetName("主梁-改");
    EXPECT_EQ(table.GetObjectA("主梁-改"), girder);
    EXPECT_EQ(table.GetObjectByName("主梁-改"), girder);
    EXPECT_EQ(table.GetObjectByName("主梁"), nullptr);

    // An update that brings a new name and id.
    std::unique_ptr<CVNM_Block> newData(MakeBlock("盖梁", 5));
    girder->Copy(*newData);
    EXPECT_EQ(table.GetObjectByName("盖梁"), girder);
    EXPECT_EQ(table.GetObjectById(5), girder);
    EXPECT_EQ(table.GetObjectById(1), nullptr);

    // Erasing a renamed entry leaves no way to reach it.
    table.erase(girder);
    EXPECT_EQ(table.GetObjectByName("盖梁"), nullptr);
    EXPECT_EQ(table.GetObjectByName("主梁"), nullptr);
    EXPECT_EQ(table.GetObjectById(5), nullptr);
    EXPECT_EQ(table.GetObjectByName("桥墩"), table[0]);
}

TEST(CVNMTableObject, ErasingOneOfTwoNamesakesKeepsTheOther) {
    CVNMTableObject table;
    table.push_back(MakeBlock("同名", 1));
    table.push_back(MakeBlock("同名", 1));
    CVNMObject* first = table[0];
    CVNMObject* second = table[1];
    EXPECT_EQ(table.GetObjectByName("同名"), second);  // the last one inserted
    table.erase(second);
    EXPECT_EQ(table.GetObjectByName("同名"), first);
    EXPECT_EQ(table.GetObjectById(1), first);
}

// Two blocks of one class with a gap in the keys: the second entry refers
// back to the class written with the first.
struct GappedTable {
    GappedTable() {
        table.push_back(MakeBlock("甲", 10));
        table.push_back(MakeBlock("乙", 11));
        table.push_back(MakeBlock("丙", 12));
        table.erase(1);
    }
    static Bytes BlockBytes(const std::string& name, unsigned id) {
        return ByteBuilder()
            .ObjectHeader(1, 0, id)
            .Int32(1)
            .ObjectHeader(1, 0, 0)  // m_Basic
            .Int32(1)
            .Text(name)
            .Int32(1)  // m_Block: version, name, empty node set, no segments, reference
            .Text("")
            .Append(EmptyNodeSetBytes())
            .Int32(0)
            .Double(0);
    }
    static Bytes EmptyNodeSetBytes() {
        CVND_NodeSet nodes;
        return StoreBytes([&](CArchive& ar) { nodes.Serialize(ar); });
    }
    static Bytes Expected() {
        return ByteBuilder()
            .ObjectHeader()
            .Int32(1)
            .Int32(3)
            .Int32(2)
            .Int32(1)
            .NewClass("CVNM_Block")
            .Append(BlockBytes("甲", 10))
            .Text("0")
            .Int32(1)
            .ClassReference(1)
            .Append(BlockBytes("丙", 12))
            .Text("2");
    }
    CVNMTableObject table;
};

TEST(CVNMTableObject, ArchiveFormByteForByte) {
    GappedTable gapped;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { gapped.table.Serialize(ar); });
    EXPECT_EQ(bytes, GappedTable::Expected());

    CVNMTableObject read;
    read.push_back(MakeBlock("old"));
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(KeysOf(read), (std::vector<CString>{"0", "2"}));
    EXPECT_EQ(read.GetMaxIndex(), 3);
    stored_forms::ExpectSameStoredForms(gapped.table, read);
    EXPECT_EQ(read.GetObjectById(12)->GetName(), "丙");
    ExpectEntriesRegistered(read);
    read.push_back(MakeBlock("丁"));
    EXPECT_EQ(read[2]->GetMgrName(), "3");
}

// A damaged table whose second entry refers back to the first object once
// held that object twice and freed it twice.
TEST(CVNMTableObject, EntryReadTwiceIsACorruptedFile) {
    const Bytes bytes = ByteBuilder()
                            .ObjectHeader()
                            .Int32(1)
                            .Int32(2)
                            .Int32(2)
                            .Int32(1)
                            .NewClass("CVNM_Block")
                            .Append(GappedTable::BlockBytes("甲", 10))
                            .Text("0")
                            .Int32(1)
                            .Word(2)  // the block read above
                            .Text("1");
    CVNMTableObject read;
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }); }),
              CArchiveException::badIndex);
    EXPECT_EQ(read.size(), 1);
}

TEST(CVNMTableObject, CountBeyondAMillionIsACorruptedFile) {
    for (int count : {1000001, -1, 0x7FFFFFFF}) {
        SCOPED_TRACE(count);
        const Bytes table = ByteBuilder().ObjectHeader().Int32(1).Int32(0).Int32(count).Int32(1);
        const Bytes cache = ByteBuilder().Int32(1).Int32(1).Int32(count);
        for (bool archiveForm : {true, false}) {
            CVNMTableObject read;
            try {
                LoadBytes(archiveForm ? table : cache, [&](CArchive& ar) {
                    if (archiveForm)
                        read.Serialize(ar);
                    else
                        read.SerializeCacheData(ar);
                });
                ADD_FAILURE() << "the count was accepted";
            } catch (CArchiveException* exception) {
                EXPECT_EQ(exception->m_cause, CArchiveException::badIndex);
                exception->Delete();
            }
        }
    }
    // A million itself is still a count.
    CVNMTableObject read;
    const Bytes limit = ByteBuilder().ObjectHeader().Int32(1).Int32(0).Int32(1000000);
    try {
        LoadBytes(limit, [&](CArchive& ar) { read.Serialize(ar); });
        ADD_FAILURE() << "the missing records went unnoticed";
    } catch (CArchiveException* exception) {
        EXPECT_EQ(exception->m_cause, CArchiveException::endOfFile);  // the records are missing
        exception->Delete();
    }
}

TEST(CVNMTableObject, CacheForm) {
    GappedTable gapped;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { gapped.table.SerializeCacheData(ar); });
    const Bytes entryCache = ByteBuilder().Int32(1).Int32(1);
    EXPECT_EQ(bytes, ByteBuilder().Int32(1).Int32(1).Int32(2).Int32(1).Append(entryCache).Int32(1).Append(entryCache)
                         .bytes());
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { gapped.table.SerializeCacheData(ar); }), 0u);

}

// A cache of another table layout once returned early and left the rest of
// the table's bytes for the next reader, which read from the wrong place. It
// is refused with the archive's error now, so the whole cache is dropped.
TEST(CVNMTableObject, CacheOfAnotherLayoutIsRefused) {
    GappedTable gapped;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { gapped.table.SerializeCacheData(ar); });
    CVNMTableObject three;
    for (const char* name : {"A", "B", "C"}) three.push_back(MakeBlock(name));
    const Bytes entryCache = ByteBuilder().Int32(1).Int32(1);
    const Bytes entryWithoutObject = ByteBuilder().Int32(1).Int32(1).Int32(1).Int32(1).Append(entryCache);
    struct Case {
        const char* name;
        CVNMTableObject* table;
        Bytes bytes;
    };
    struct TableWithSlots : CVNMTableObject {
        using CVNMTableObject::m_vecObject;
    } oneNull;
    oneNull.m_vecObject.push_back(nullptr);
    const Case cases[] = {
        {"two entries cached, three in the table", &three, bytes},
        {"an entry cached for a slot that is empty", &oneNull, entryWithoutObject},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        try {
            LoadBytes(test.bytes, [&](CArchive& ar) { test.table->SerializeCacheData(ar); });
            ADD_FAILURE() << "the cache was taken";
        } catch (CArchiveException* exception) {
            EXPECT_EQ(exception->m_cause, CArchiveException::badIndex);
            exception->Delete();
        }
    }
}

TEST(CVNMTableObject, BlockTableAddsItsVersion) {
    CVNM_BlockTable table;
    table.push_back(MakeBlock("A"));
    const Bytes archive = StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
    const Bytes cache = StoreBytes([&](CArchive& ar) { table.SerializeCacheData(ar); });
    EXPECT_EQ(archive.substr(archive.size() - 4), ByteBuilder().Int32(1).bytes());
    EXPECT_EQ(cache, ByteBuilder().Int32(1).Int32(1).Int32(1).Int32(1).Int32(1).Int32(1).Int32(1).bytes());
    CVNM_BlockTable read;
    EXPECT_EQ(LoadBytes(archive, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_NE(read.GetBlock("A"), nullptr);
}

TEST(CVNMTableObject, CopyRenumbersTheKeys) {
    GappedTable gapped;
    CVNMTableObject copy;
    copy.push_back(MakeBlock("old"));
    copy.Copy(gapped.table);
    EXPECT_EQ(KeysOf(copy), (std::vector<CString>{"0", "1"}));
    EXPECT_EQ(copy.GetMaxIndex(), 3);
    EXPECT_NE(copy[0], gapped.table[0]);
    EXPECT_EQ(copy[1]->GetName(), "丙");
    ExpectEntriesRegistered(copy);
    copy.Copy(copy);
    EXPECT_EQ(copy.size(), 2);

    CVNMObject notATable;
    copy.Copy(notATable);
    EXPECT_EQ(copy.size(), 2);
}

TEST(CVNMTableObject, DataComparisonIsEntryByEntry) {
    GappedTable a;
    GappedTable b;
    EXPECT_TRUE(a.table.IsDataSame(&b.table));
    b.table[1]->SetName("丁");
    EXPECT_FALSE(a.table.IsDataSame(&b.table));
    b.table.erase(1);
    EXPECT_FALSE(a.table.IsDataSame(&b.table));
    CVNMObject plain;
    EXPECT_FALSE(a.table.IsDataSame(&plain));
}

TEST(CVNMTableObject, BoundingBoxMergesTheEntries) {
    CVNMTableObject table;
    EXPECT_TRUE(table.GetBoundingBox().IsEmpty());
    for (auto [x, y] : {std::pair{1.0, 5.0}, std::pair{-2.0, 3.0}, std::pair{4.0, -1.0}}) {
        auto* entry = new TestEntry;
        entry->m_x = x;
        entry->m_y = y;
        table.push_back(entry);
    }
    const CVnBoundingBox2D box = table.GetBoundingBox();
    EXPECT_EQ(box.GetMinPoint(), CDblPoint(-2, -1));
    EXPECT_EQ(box.GetMaxPoint(), CDblPoint(4, 5));
}

TEST(CVNMTableObject, JsonFormRoundTripsThroughAFile) {
    CapturingSink sink;
    TempFolder folder;
    GappedTable gapped;
    static_cast<CVNM_Block*>(gapped.table[0])->m_Block.m_SegmentList = {"节段1", "S2"};
    const auto path = folder / "table.json";
    ASSERT_EQ(gapped.table.SaveJsonFile(path.string().c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "table.json.tmp"));

    Json::Value written;
    gapped.table.ToJsonValue(written);
    EXPECT_EQ(written["m_MaxIndex"].asInt(), 3);
    ASSERT_EQ(written["m_vecObject"].size(), 2u);
    EXPECT_EQ(written["m_vecObject"][0]["classname"].asString(), "CVNM_Block");
    EXPECT_EQ(written["m_vecObject"][1]["m_Basic"]["m_strName"].asString(), std::string("丙"));

    CVNMTableObject read;
    read.push_back(MakeBlock("old"));
    ASSERT_EQ(read.OpenJsonFile(path.string().c_str()), 1);
    std::vector<CString> names;
    read.GetObjectNames(names);
    EXPECT_EQ(names, (std::vector<CString>{"甲", "丙"}));
    EXPECT_EQ(static_cast<CVNM_Block*>(read[0])->m_Block.m_SegmentList, (std::vector<CString>{"节段1", "S2"}));
    // Entries read from JSON take their place in the tree.
    EXPECT_EQ(KeysOf(read), (std::vector<CString>{"0", "1"}));
    EXPECT_EQ(read.GetMaxIndex(), 3);
    ExpectEntriesRegistered(read);
    EXPECT_EQ(read.GetObjectByName("丙"), read[1]);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(CVNMTableObject, JsonFileIsReadByJq) {
    if (!HasTool("jq")) GTEST_SKIP() << "jq is not installed";
    TempFolder folder;
    GappedTable gapped;
    const auto path = folder / "table.json";
    ASSERT_EQ(gapped.table.SaveJsonFile(path.string().c_str()), 1);
    const std::string file = "'" + path.string() + "'";
    EXPECT_EQ(CommandOutput("jq -r '.m_MaxIndex' " + file), "3");
    EXPECT_EQ(CommandOutput("jq -r '.m_vecObject | length' " + file), "2");
    EXPECT_EQ(CommandOutput("jq -r '.m_vecObject[0].classname' " + file), "CVNM_Block");
    EXPECT_EQ(CommandOutput("jq -r '.m_vecObject[1].m_Basic.m_strName' " + file), codepage::GbkToUtf8("丙"));
}

TEST(CVNMTableObject, JsonThatDoesNotFitLeavesTheTableAsItWas) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"name not a text", R"({"m_vecObject":[{"classname":"CVNM_Block","m_Basic":{"m_strName":5}}],"m_MaxIndex":1})"},
        {"id out of range", R"({"m_vecObject":[{"classname":"TestEntry","m_strName":"a","id":-4}],"m_MaxIndex":1})"},
        {"running index not a number", R"({"m_vecObject":[],"m_MaxIndex":"x"})"},
        {"not JSON", "{\"m_vecObject\": ["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapturingSink sink;
        GappedTable gapped;
        const auto path = folder / "bad.json";
        WriteText(path, c.text);
        EXPECT_EQ(gapped.table.OpenJsonFile(path.string().c_str()), 0);
        EXPECT_EQ(sink.Texts(hostlink::kMessageError).size(), 1u);
        EXPECT_EQ(KeysOf(gapped.table), (std::vector<CString>{"0", "2"}));
        EXPECT_EQ(gapped.table.GetMaxIndex(), 3);
        EXPECT_EQ(gapped.table[1]->GetName(), "丙");
    }
}

TEST(CVNMTableObject, MissingFilesAreReported) {
    CapturingSink sink;
    TempFolder folder;
    GappedTable gapped;
    EXPECT_EQ(gapped.table.OpenJsonFile((folder / "none.json").string().c_str()), 0);
    EXPECT_EQ(gapped.table.SaveJsonFile((folder / "no" / "dir.json").string().c_str()), 0);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError).size(), 2u);
    EXPECT_EQ(gapped.table.size(), 2);
}

TEST(CVNMTableObject, UnknownClassesAreSkippedInJson) {
    Json::Value value;
    value["m_vecObject"][0]["classname"] = "NoSuchClass";
    value["m_vecObject"][1]["classname"] = "CVNP1Obj";  // known, but no model object
    value["m_vecObject"][2]["classname"] = "CVNM_Block";
    value["m_vecObject"][2]["m_Basic"]["m_strName"] = "留下";
    value["m_vecObject"][2]["m_Block"]["m_strName"] = "";
    value["m_vecObject"][3]["nothing"] = 1;
    value["m_MaxIndex"] = 0;
    CVNMTableObject table;
    table.FromJsonValue(value);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table[0]->GetName(), "留下");
    EXPECT_EQ(table.GetMaxIndex(), 1);  // never below the keys handed out
}

TEST(CVNMTableObject, XmlExportOfATable) {
    TempFolder folder;
    const auto path = folder / "table.xml";
    CVNMTableObject table;
    table.push_back(MakeBlock("主梁"));
    table.push_back(MakeBlock("A&B"));
    {
        CXmlFileWriter writer;
        ASSERT_TRUE(writer.Open(path.string().c_str()));
        table.ExportXml(&writer, "构件");
    }
    EXPECT_EQ(ReadBytes(path), std::string("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n"
                                           "<构件表>\n"
                                           "<构件 名称=\"主梁\">\n</构件>\n"
                                           "<构件 名称=\"A&amp;B\">\n</构件>\n"
                                           "</构件表>\n"
                                           "\n</Root>"));
}

}  // namespace
