// The editor's draw settings: its shown kinds and its version after the
// framework's part.
#include <gtest/gtest.h>

#include "rebardesk/drawing/CSteelDrawSetting.h"
#include "support/ArchiveBytes.h"

namespace {

TEST(SteelDrawSetting, ShowsBarsAndStirrupsAndWritesItsVersionAfterTheBase) {
    CSteelDrawSetting settings;
    for (const char* kind : {"GJObj", "ZJObj", "XJObj"}) EXPECT_EQ(settings.GetObjShowFlag(kind), 1) << kind;
    settings.SetDimShowFlag("GJDim", 0);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { settings.Serialize(ar); });
    const Bytes base = StoreBytes([&](CArchive& ar) { settings.CDrawSetting::Serialize(ar); });
    EXPECT_EQ(bytes, base + Bytes("\x02\x00\x00\x00", 4));

    CSteelDrawSetting back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.IsEqual(&settings));
    const std::unique_ptr<CDrawSetting> clone(settings.Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(CSteelDrawSetting));
    EXPECT_TRUE(clone->IsEqual(&settings));
}

}  // namespace
