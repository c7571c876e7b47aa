// Bar instances, their keys and sub-names.
#include <gtest/gtest.h>

#include "rebardesk/core/BarGradeMaterial.h"
#include "rebardesk/core/SteelBarInstance.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/bytes/StoredForms.h"

namespace {

SteelBarInstance SteelInstanceOf(const char* item, const char* key, const char* code, double offset) {
    SteelBarInstance instance;
    instance.SetItemName(item);
    instance.SetInstanceKey(key);
    instance.SetRefLineCode(code);
    instance.SetOffset(offset);
    return instance;
}

TEST(SteelBarInstanceKeys, KeysAndSubNamesSplitAtTheFirstSeparator) {
    const struct {
        const char* key;
        const char* id;
        const char* text;
    } keys[] = {{"12@a@b", "12", "a@b"}, {"plain", "", "plain"}, {"7@", "7", ""}};
    for (const auto& row : keys) {
        CString id, text;
        SplitSteelInstanceKey(row.key, id, text);
        EXPECT_EQ(id, CString(row.id)) << row.key;
        EXPECT_EQ(text, CString(row.text)) << row.key;
    }
    const struct {
        const char* text;
        const char* name;
        const char* suffix;
    } names[] = {{"N1$^$x$^$y", "N1", "x$^$y"}, {"N1", "N1", ""}};
    for (const auto& row : names) {
        CString name, suffix;
        SplitSubName(row.text, name, suffix);
        EXPECT_EQ(name, CString(row.name)) << row.text;
        EXPECT_EQ(suffix, CString(row.suffix)) << row.text;
    }
    EXPECT_EQ(JoinSubName("N1", ""), CString("N1"));
    EXPECT_EQ(JoinSubName("N1", "x"), CString("N1$^$x"));
    EXPECT_EQ(MakeSteelInstanceKey("0", "42"), CString("42@0"));
    CString id, text;
    SplitSteelInstanceKey(MakeSteelInstanceKey("3*0", ""), id, text);
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_EQ(text, CString("3*0"));
}

TEST(SteelBarInstanceKeys, SamenessIgnoresTheOwnerButNotASmallOffset) {
    SteelBarInstance a = SteelInstanceOf("I1", "1@0", "PCL", 100);
    SteelBarInstance b = a;
    b.SetOwnerName("其他");
    EXPECT_TRUE(a.IsSame(b));
    b.SetOffset(100.000002);
    EXPECT_FALSE(a.IsSame(b));
    const SteelBarInstance c = SteelInstanceOf("I2", "1@0", "PCL", 100);
    EXPECT_TRUE(SameInstanceLists({a, c}, {c, a}));
    EXPECT_FALSE(SameInstanceLists({a, c}, {a}));
    EXPECT_EQ(InstanceListContains({{5, c}, {3, a}, {9, a}}, a), 3);
    EXPECT_EQ(InstanceListContains({{5, c}}, a), -1);
}

TEST(SteelBarInstanceKeys, AnArchivedInstanceOfAnyVersionReadsBack) {
    SteelBarInstance a = SteelInstanceOf("I1", "1@0", "PHB", -62.5);
    a.SetOwnerName("S1");
    a.SetLayoutFlag(2);
    Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    bytes[0] = 7;  // the version
    SteelBarInstance read;
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    stored_forms::ExpectSameStoredForms(a, read);
    EXPECT_EQ(read.GetOwnerName(), CString("S1"));
}

TEST(SteelBarInstanceKeys, AGradeHasNoMaterialBeforeProjectDataIsLoaded) {
    SetMaterialTablePath(CString());
    EXPECT_EQ(GetBarGradeMaterialID("HRB400"), -1);
    EXPECT_EQ(GetBarGradeMaterialID(""), -1);
}

}  // namespace
