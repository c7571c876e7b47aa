#include <map>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/material/VND_MatInfo.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/BlockBytes.h"

namespace {

TEST(VND_MatInfo, EqualityOrderAndTypeTexts) {
    EXPECT_TRUE(VND_MatInfo("C50", VND_MAT_CONCRETE) == VND_MatInfo("C50", VND_MAT_NONE));
    EXPECT_FALSE(VND_MatInfo("C50", VND_MAT_CONCRETE) == VND_MatInfo("C50", VND_MAT_BAR));
    EXPECT_FALSE(VND_MatInfo("C50", VND_MAT_CONCRETE).IsDataSame(VND_MatInfo("C50", VND_MAT_NONE)));
    std::map<VND_MatInfo, int> byName{{VND_MatInfo("a", VND_MAT_BAR), 1}};
    byName[VND_MatInfo("a", VND_MAT_STEEL)] = 2;
    EXPECT_EQ(byName.size(), 1u);

    VND_MatInfo info;
    info.SetMatType("钢板");
    EXPECT_EQ(info.m_MatType, VND_MAT_STEEL);
    CString text = "unchanged";
    info.GetTypeName(text);
    EXPECT_EQ(text, CString("钢材"));
    info.SetMatType("钢材");
    EXPECT_EQ(info.m_MatType, VND_MAT_NONE);
    text = "unchanged";
    info.GetTypeName(text);
    EXPECT_EQ(text, CString("unchanged"));
}

TEST(VND_MatInfo, ArchiveBlockAndJsonForms) {
    VND_MatInfo info("HRB400", VND_MAT_BAR);
    info.set_id(12);
    const Bytes archive = StoreBytes([&](CArchive& ar) { info.Serialize(ar); });
    EXPECT_EQ(archive, ByteBuilder().Int32(2).Text("HRB400").Int32(3).Int32(12).bytes());
    VND_MatInfo loaded;
    EXPECT_EQ(LoadBytes(archive, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }) == archive) << "stored again";
    stored_forms::ExpectSameJsonForm(info, loaded);
    const Bytes version1 = ByteBuilder().Int32(1).Text("C40").Int32(1);
    VND_MatInfo old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(VND_MatInfo("C40", VND_MAT_CONCRETE), old);

    EXPECT_EQ(BlockOf(info), ByteBuilder().BlockText("HRB400").Int32(3).bytes());

    Json::Value value(Json::objectValue);
    info.ToJsonValue(value);
    EXPECT_EQ(value["m_strName"].asString(), "HRB400");
    EXPECT_EQ(value["m_MatType"].asInt(), 3);
    VND_MatInfo fromJson;
    fromJson.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(fromJson));  // the id comes back too
    value.removeMember("m_nID");
    VND_MatInfo withoutId;
    withoutId.FromJsonValue(value);
    stored_forms::ExpectSameStoredForms(VND_MatInfo("HRB400", VND_MAT_BAR), withoutId);  // JSON without it still reads
}

TEST(VND_MatInfo, UnknownTypeSurvivesEveryForm) {
    // A type from a newer or damaged file is kept as its number.
    const Bytes block = ByteBuilder().BlockText("X").Int32(256);
    CVnBlockFile file = BlockFileOf(block);
    VND_MatInfo read;
    read.Read(&file);
    EXPECT_EQ(BlockOf(read), block);
    const Bytes archive = ByteBuilder().Int32(2).Text("X").Int32(-7).Int32(1).bytes();
    VND_MatInfo loaded;
    LoadBytes(archive, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), archive);
}

}  // namespace
