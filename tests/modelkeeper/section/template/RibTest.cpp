// The rib types and the model's rib table.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/bytes/ArchiveBytes.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/CVND_Section.h"

namespace {

ByteBuilder& Value(ByteBuilder& bytes, const std::string& text, double number, int flag) {
    return bytes.Int32(1).Text(text).Double(number).Int32(flag);
}

TEST(Rib, APlateRibsArchiveHoldsItsFieldsAndDimensions) {
    CVND_PlateRib rib;
    rib.m_bRigid = 1;
    rib.m_ts.SetValue(CString("t1"));
    ByteBuilder expected;
    expected.Int32(1).Text("板肋").Int32(0).Int32(1).Int32(1);
    Value(expected, "", 120, 1);
    Value(expected, "t1", 10, 0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { rib.Serialize(ar); }), expected.bytes());
}

TEST(Rib, CopyTakesDimensionsOnlyFromItsOwnKindAndCloneKeepsFormulas) {
    CVND_LShapeRib lRib;
    lRib.m_strName = "L1";
    CVND_TShapeRib tRib;
    tRib.Copy(lRib);
    EXPECT_EQ(tRib.m_strName, CString("L1"));
    EXPECT_EQ(tRib.GetShapeType(), 1);
    EXPECT_EQ(tRib.m_hs.GetValue(), 280.0);
    CVND_UShapeRib uRib;
    uRib.m_bs.SetValue(CString("B/2"));
    std::unique_ptr<CVND_Rib> clone(uRib.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CVND_UShapeRib)));
    EXPECT_EQ(static_cast<CVND_UShapeRib&>(*clone).m_bs.m_strValue, CString("B/2"));
    EXPECT_EQ(static_cast<CVND_UShapeRib&>(*clone).m_hs.GetValue(), 287.445647);
}

TEST(Rib, TheBaseMadeByClassNameIsEmptyAndStoresNoDimensions) {
    const CRuntimeClass* base = CRuntimeClass::FromName("CVND_Rib");
    ASSERT_NE(base, nullptr);
    std::unique_ptr<CObject> created(base->CreateObject());
    auto* rib = dynamic_cast<CVND_Rib*>(created.get());
    ASSERT_NE(rib, nullptr);
    EXPECT_EQ(rib->m_strName, CString());
    EXPECT_EQ(rib->GetShapeType(), 0);
    EXPECT_EQ(rib->m_bRigid, 0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { rib->Serialize(ar); }),
              ByteBuilder().Int32(1).Text("").Int32(0).Int32(0).bytes());

    // A later version cannot be read on: the archive's error.
    CVND_PlateRib plate;
    ByteBuilder stored;
    stored.Int32(2).Text("肋2").Int32(0).Int32(1).Int32(3);
    Value(stored, "", 90, 1);
    Value(stored, "t", 8, 0);
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(stored.bytes(), [&](CArchive& ar) { plate.Serialize(ar); }); }),
              CArchiveException::badSchema);
}

TEST(RibTable, InitGivesTheFourDefaultRibsAndANewModelHoldsThem) {
    CVNM_SynModel model;
    model.m_Rib.SetName("旧");
    model.m_Rib.m_vecRib.push_back(new CVND_PlateRib);
    model.m_Rib.Init();
    EXPECT_EQ(model.m_Rib.GetName(), CString());
    ASSERT_EQ(model.m_Rib.m_vecRib.size(), 4u);
    const char* names[] = {"板肋", "L肋", "T肋", "U肋"};
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(model.m_Rib.m_vecRib[kind]->m_strName, CString(names[kind]));
        EXPECT_EQ(model.m_Rib.m_vecRib[kind]->GetShapeType(), kind);
    }
    EXPECT_EQ(model.m_Rib.GetRibStruct("T肋"), model.m_Rib.m_vecRib[2]);
    EXPECT_EQ(model.m_Rib.GetRibStruct("t肋"), nullptr);
}

TEST(RibTable, ANullRibIsStoredAsAFlagAndDroppedOnReading) {
    CVNM_Rib table;
    table.Init();
    table.m_vecRib.insert(table.m_vecRib.begin() + 1, nullptr);
    table.m_vecRib[3]->m_strName = "L肋";  // two of a name: the first is found
    EXPECT_EQ(table.GetRibStruct("L肋"), table.m_vecRib[2]);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
    CVNM_Rib read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_EQ(read.m_vecRib.size(), 4u);
    EXPECT_TRUE(read.m_vecRib[0]->IsKindOf(RUNTIME_CLASS(CVND_PlateRib)));
    EXPECT_TRUE(read.m_vecRib[3]->IsKindOf(RUNTIME_CLASS(CVND_UShapeRib)));
    CVNM_Rib copy;
    copy.Copy(table);
    EXPECT_EQ(copy.m_vecRib.size(), 4u);
    EXPECT_NE(copy.m_vecRib[0], table.m_vecRib[0]);

    const Bytes tooMany = ByteBuilder().ObjectHeader().Int32(1).Append(
        StoreBytes([&](CArchive& ar) { table.m_Basic.Serialize(ar); })).Int32(-5);
    EXPECT_TRUE(RaisesArchiveError(tooMany, [&](CArchive& ar) { read.Serialize(ar); }));
}

TEST(Rib, DoEvalTurnsEveryFormulaDimensionIntoItsValue) {
    CVND_Section section;
    section.m_Basic.SetName("钢箱梁");
    section.m_VarList = {CVND_SectVariable("t", 16)};
    section.InitVarList();

    struct Case {
        std::function<CVND_Rib*()> create;
        std::function<std::vector<SectionCoorValue*>(CVND_Rib&)> dimensions;
    };
    const std::vector<Case> cases{
        {[] { return new CVND_PlateRib; },
         [](CVND_Rib& rib) {
             auto& plate = static_cast<CVND_PlateRib&>(rib);
             return std::vector<SectionCoorValue*>{&plate.m_hs, &plate.m_ts};
         }},
        {[] { return new CVND_LShapeRib; },
         [](CVND_Rib& rib) {
             auto& l = static_cast<CVND_LShapeRib&>(rib);
             return std::vector<SectionCoorValue*>{&l.m_hs, &l.m_ts, &l.m_bs0, &l.m_ts0};
         }},
        {[] { return new CVND_TShapeRib; },
         [](CVND_Rib& rib) {
             auto& t = static_cast<CVND_TShapeRib&>(rib);
             return std::vector<SectionCoorValue*>{&t.m_hs, &t.m_ts, &t.m_bs0, &t.m_ts0};
         }},
        {[] { return new CVND_UShapeRib; },
         [](CVND_Rib& rib) {
             auto& u = static_cast<CVND_UShapeRib&>(rib);
             return std::vector<SectionCoorValue*>{&u.m_hs, &u.m_ts, &u.m_bs, &u.m_bsTop};
         }},
    };
    for (const Case& row : cases) {
        std::unique_ptr<CVND_Rib> rib(row.create());
        SCOPED_TRACE(rib->m_strName.GetString());
        // Every dimension but the last is a formula over the variable: the
        // i-th one is t times (i + 1).
        std::vector<SectionCoorValue*> dimensions = row.dimensions(*rib);
        for (size_t i = 0; i + 1 < dimensions.size(); ++i) {
            dimensions[i]->SetValue(CString("t*") + CString(std::to_string(i + 1).c_str()));
        }
        const double number = dimensions.back()->GetValue();

        std::unique_ptr<CVND_Rib> unevaluated(rib->Clone());
        unevaluated->DoEval(nullptr, "");
        EXPECT_EQ(row.dimensions(*unevaluated)[0]->m_strValue, CString("t*1"));
        EXPECT_FALSE(row.dimensions(*unevaluated)[0]->IsNumber());

        rib->DoEval(&section, "");
        for (size_t i = 0; i + 1 < dimensions.size(); ++i) {
            EXPECT_TRUE(dimensions[i]->IsNumber()) << i;
            EXPECT_EQ(dimensions[i]->m_strValue, CString()) << i;
            EXPECT_EQ(dimensions[i]->GetValue(), 16.0 * static_cast<double>(i + 1)) << i;
        }
        EXPECT_EQ(dimensions.back()->GetValue(), number);

        // Evaluated once: a changed variable no longer reaches it.
        section.m_VarList = {CVND_SectVariable("t", 99)};
        section.InitVarList();
        rib->DoEval(&section, "");
        EXPECT_EQ(dimensions[0]->GetValue(), 16.0);
        section.m_VarList = {CVND_SectVariable("t", 16)};
        section.InitVarList();
    }

    // The base kind has no dimensions: its name and flags stay.
    CVND_Rib base;
    base.m_strName = "肋";
    base.DoEval(&section, "");
    EXPECT_EQ(base.m_strName, CString("肋"));
}

}  // namespace
