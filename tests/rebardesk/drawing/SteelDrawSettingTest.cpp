// The editor's draw settings: its defaults and its version after the
// framework's part.
#include <gtest/gtest.h>

#include "rebardesk/drawing/CSteelDrawSetting.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

TEST(SteelDrawSetting, ShowsBarsAndStirrupsAndWritesItsVersionAfterTheBase) {
    CSteelDrawSetting settings;
    for (const char* kind : {"GJObj", "ZJObj", "XJObj"}) EXPECT_EQ(settings.GetObjShowFlag(kind), 1) << kind;
    EXPECT_EQ(settings.GetVertexMarkSize(), 2.0);
    const LineCharacterInfo vertex = settings.GetObjLCInfo("CTraverseVertexObject");
    EXPECT_EQ(vertex.m_nColor, settings.GetDefaultLCInfo().m_nColor);
    EXPECT_EQ(vertex.m_nPattern, LineCharacterInfo{}.m_nPattern);
    EXPECT_EQ(vertex.m_nWidth, LineCharacterInfo{}.m_nWidth);
    settings.SetDimShowFlag("GJDim", 0);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { settings.Serialize(ar); });
    const Bytes base = StoreBytes([&](CArchive& ar) { settings.CDrawSetting::Serialize(ar); });
    EXPECT_EQ(bytes, base + Bytes("\x02\x00\x00\x00", 4));

    CSteelDrawSetting back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(settings, back);
    const std::unique_ptr<CDrawSetting> clone(settings.Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(CSteelDrawSetting));
    stored_forms::ExpectSameStoredForms<CDrawSetting>(settings, *clone);
}

// A version-1 block with empty texts: 80 ints, three one-byte lengths, two
// doubles and a flag byte, 320 + 3 + 16 + 1 = 340 bytes after the version.
Bytes SteelDrawSettingVersion1Block() {
    ByteBuilder block;
    block.Int32(1);
    for (int count : {23, 33, 23}) {
        for (int i = 0; i < count; ++i) block.Int32(9);
        block.Text("");
    }
    block.F64s({5.0, 6.0}).U8(1).Int32(9);
    return block;
}

TEST(SteelDrawSetting, ReadsPastAVersion1BlockAndRefusesUnknownVersions) {
    CSteelDrawSetting written;
    written.SetDimShowFlag("ZJDim", 0);
    const Bytes base = StoreBytes([&](CArchive& ar) { written.CDrawSetting::Serialize(ar); });
    const Bytes version1 = SteelDrawSettingVersion1Block();
    ASSERT_EQ(version1.size(), 4u + 340u);

    CSteelDrawSetting back;
    EXPECT_EQ(LoadBytes(base + version1 + "tail", [&](CArchive& ar) { back.Serialize(ar); }), 4u);
    stored_forms::ExpectSameStoredForms(written, back);

    for (int version : {0, 3}) {
        CSteelDrawSetting refused;
        const Bytes bytes = base + ByteBuilder().Int32(version).bytes();
        EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(bytes, [&](CArchive& ar) { refused.Serialize(ar); }); }),
                  CArchiveException::badSchema)
            << version;
    }
    CSteelDrawSetting truncated;
    EXPECT_TRUE(RaisesArchiveError(base + version1.substr(0, 200), [&](CArchive& ar) { truncated.Serialize(ar); }));
}

}  // namespace
