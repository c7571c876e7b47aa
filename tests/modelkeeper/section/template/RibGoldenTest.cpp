// The stored forms of the rib kinds, alone and as a list of class-tagged
// ribs, against the files written by the code before their fields were
// tables, and what their copy and comparison take.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/core/OwnedObjectList.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using Ribs = std::vector<std::unique_ptr<CVND_Rib>>;

// The base's fields of its own, then each dimension in turn a formula or a
// number, so that the bytes show each in its place.
template <class Kind>
void FillBase(Kind& rib, const char* name) {
    rib.m_strName = name;
    rib.m_nShapeType = 7;
    rib.m_bRigid = 1;
}

void Fill(CVND_PlateRib& rib) {
    FillBase(rib, "板肋A");
    rib.m_hs.SetValue(CString("H/4"));
    rib.m_ts.SetValue(12.5);
}

void Fill(CVND_LShapeRib& rib) {
    FillBase(rib, "L肋A");
    rib.m_hs.SetValue(150.5);
    rib.m_ts.SetValue(CString("t+2"));
    rib.m_bs0.SetValue(130.5);
    rib.m_ts0.SetValue(CString("t"));
}

void Fill(CVND_TShapeRib& rib) {
    FillBase(rib, "T肋A");
    rib.m_hs.SetValue(CString("2*t"));
    rib.m_ts.SetValue(21.5);
    rib.m_bs0.SetValue(CString("b0"));
    rib.m_ts0.SetValue(22.5);
}

void Fill(CVND_UShapeRib& rib) {
    FillBase(rib, "U肋A");
    rib.m_hs.SetValue(290.5);
    rib.m_ts.SetValue(8.5);
    rib.m_bs.SetValue(CString("B/2"));
    rib.m_bsTop.SetValue(310.5);
}

// A rib of the kind filled as the golden files keep it.
template <class Kind>
std::unique_ptr<Kind> Golden() {
    auto rib = std::make_unique<Kind>();
    Fill(*rib);
    return rib;
}

Ribs GoldenRibs() {
    Ribs ribs;
    ribs.push_back(Golden<CVND_PlateRib>());
    ribs.push_back(Golden<CVND_LShapeRib>());
    ribs.push_back(Golden<CVND_TShapeRib>());
    ribs.push_back(Golden<CVND_UShapeRib>());
    ribs.emplace_back(new CVND_Rib);
    ribs.back()->m_strName = "基肋";
    return ribs;
}

struct RibList {
    Ribs ribs;
    void Serialize(CArchive& ar) { SerializeObjectList(ar, ribs); }
};

TEST(RibGolden, ArchivesAsWrittenBefore) {
    ExpectArchiveGolden("rib/plate.archive", *Golden<CVND_PlateRib>());
    ExpectArchiveGolden("rib/l.archive", *Golden<CVND_LShapeRib>());
    ExpectArchiveGolden("rib/t.archive", *Golden<CVND_TShapeRib>());
    ExpectArchiveGolden("rib/u.archive", *Golden<CVND_UShapeRib>());
    RibList list{GoldenRibs()};
    ExpectArchiveGolden("rib/ribs.archive", list);
}

// A clone stores what its rib stores; a copy from another kind takes the
// base's fields and keeps its own dimensions.
TEST(RibGolden, CloneAndCopyKeepEveryStoredField) {
    const Ribs ribs = GoldenRibs();
    for (const std::unique_ptr<CVND_Rib>& rib : ribs) {
        SCOPED_TRACE(rib->m_strName.GetString());
        const std::unique_ptr<CVND_Rib> clone(rib->Clone());
        ASSERT_TRUE(clone);
        EXPECT_EQ(clone->GetRuntimeClass(), rib->GetRuntimeClass());
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { clone->Serialize(ar); }),
                  StoreBytes([&](CArchive& ar) { rib->Serialize(ar); }));
    }
    CVND_TShapeRib fromL;
    fromL.Copy(*Golden<CVND_LShapeRib>());
    CVND_TShapeRib expected;
    FillBase(expected, "L肋A");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { fromL.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { expected.Serialize(ar); }));
}

// Every field takes part; a dimension counts as the same within 0.001 (its
// own comparison), and ribs of two kinds never compare the same.
TEST(RibGolden, ComparisonTellsEveryFieldApart) {
    const auto u = Golden<CVND_UShapeRib>();
    const std::vector<std::function<void(CVND_UShapeRib&)>> changes = {
        [](CVND_UShapeRib& r) { r.m_strName = "U肋B"; },   [](CVND_UShapeRib& r) { r.m_nShapeType = 3; },
        [](CVND_UShapeRib& r) { r.m_bRigid = 0; },         [](CVND_UShapeRib& r) { r.m_hs.SetValue(290.6); },
        [](CVND_UShapeRib& r) { r.m_ts.SetValue(8.6); },   [](CVND_UShapeRib& r) { r.m_bs.SetValue(CString("B/3")); },
        [](CVND_UShapeRib& r) { r.m_bsTop.SetValue(310.6); }};
    for (std::size_t index = 0; index < changes.size(); ++index) {
        const auto other = Golden<CVND_UShapeRib>();
        changes[index](*other);
        EXPECT_FALSE(other->IsDataSame(*u)) << "change " << index;
    }
    // 310.5005 - 310.5 = 0.0005, within 0.001.
    const auto near = Golden<CVND_UShapeRib>();
    near->m_bsTop.SetValue(310.5005);
    EXPECT_TRUE(near->IsDataSame(*u));

    const auto l = Golden<CVND_LShapeRib>();
    const auto otherFlange = Golden<CVND_LShapeRib>();
    otherFlange->m_ts0.SetValue(CString("t0"));
    EXPECT_FALSE(otherFlange->IsDataSame(*l));
    CVND_TShapeRib sameFieldsOtherKind;
    sameFieldsOtherKind.Copy(*l);
    EXPECT_FALSE(sameFieldsOtherKind.IsDataSame(*l));
    EXPECT_FALSE(l->IsDataSame(sameFieldsOtherKind));
    const auto plate = Golden<CVND_PlateRib>();
    const auto otherHeight = Golden<CVND_PlateRib>();
    otherHeight->m_hs.SetValue(CString("H/5"));
    EXPECT_FALSE(otherHeight->IsDataSame(*plate));
    EXPECT_TRUE(Golden<CVND_TShapeRib>()->IsDataSame(*Golden<CVND_TShapeRib>()));
}

}  // namespace
