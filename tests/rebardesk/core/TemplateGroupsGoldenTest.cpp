// The archive bytes of a block copy group (its source and copy members with
// their line bindings) as the golden file keeps them: written byte for
// byte, read back whole and written again the same; a copy stores the same.
#include <gtest/gtest.h>

#include "rebardesk/core/CSteelRefDataTemplateGroup.h"
#include "support/bytes/GoldenFiles.h"

namespace {

// A member's archive with a value of its own in every field: version, base
// x and y, mirror flag, template name, object id, object name, then two
// locations (version, position, names).
void TemplateGroupsProxyBytes(ByteBuilder& builder, double x, int mirror, const char* tag, int id, const char* name) {
    builder.Int32(1).Double(x).Double(-12.5).Int32(mirror).Text(tag).Int32(id).Text(name).Int32(2);
    builder.Int32(1).Double(x - 100).Int32(2).Text("L1").Text("A5");
    builder.Int32(1).Double(x + 250.75).Int32(1).Text("R1");
}

}  // namespace

TEST(TemplateGroupsGolden, AGroupWritesItsGoldenArchiveAndACopyStoresTheSame) {
    CSteelRefDataTemplateGroup frame;
    frame.SetName("G1");
    frame.SetUniqueID("{3F9A-0011}");
    frame.SetRefPlaneKey(6);
    ByteBuilder builder;
    builder.Append(StoreBytes([&](CArchive& ar) { frame.CRefDataObject::Serialize(ar); }));
    builder.Int32(1);
    TemplateGroupsProxyBytes(builder, 10, 1, "{S}", 3, "GJ1");
    builder.Int32(2);
    TemplateGroupsProxyBytes(builder, 1110, 0, "{C1}", 7, "GJ1_MI1");
    TemplateGroupsProxyBytes(builder, 2210, 2, "{C2}", 8, "GJ1_MI2");
    CSteelRefDataTemplateGroup group;
    ASSERT_EQ(LoadBytes(builder.bytes(), [&](CArchive& ar) { group.Serialize(ar); }), 0u);

    golden_files::ExpectArchiveGolden("templategroups/group.archive", group);
    CSteelRefDataTemplateGroup copy;
    copy.Copy(&group);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { group.Serialize(ar); }));
}

TEST(TemplateGroupsGolden, AGroupCutShortKeepsItsMembers) {
    if (golden_files::Writing()) GTEST_SKIP();
    const Bytes kept = golden_files::Golden("templategroups/group.archive");
    // Cut inside the last copy's bindings: the source and the copies have
    // been read, the last name has not.
    CSteelRefDataTemplateGroup into;
    EXPECT_TRUE(RaisesArchiveError(kept.substr(0, kept.size() - 1), [&](CArchive& ar) { into.Serialize(ar); }));
    EXPECT_TRUE(into.GetCopies().empty());
    EXPECT_EQ(into.GetSourceProxy().GetObjectId(), -1);
}
