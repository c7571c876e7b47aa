// Default names, copy names and the uniqueness of names within each class
// of the editor's objects.
#include <gtest/gtest.h>

#include "rebardesk/commands/CSteelObjectNamer.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"

namespace {

template <class Object>
Object* NamerAdd(CGeneralSteelP0Data& document, const char* name) {
    auto* object = new Object;
    object->SetName(name);
    document.Add(object, false);
    return object;
}

TEST(SteelObjectNamer, CopiesAndMirrorsTakeTheFirstFreeNumberOfTheirClass) {
    CGeneralSteelP0Data document;
    NamerAdd<CLMSteelRefDataObject>(document, "N1_CO1");
    NamerAdd<CLMSteelRefDataObject>(document, "N1_CO3");
    NamerAdd<CGuJinRefObj>(document, "N1_MI1");
    CSteelObjectNamer& namer = document.GetNamer();
    EXPECT_EQ(namer.GetDocument(), &document);
    EXPECT_EQ(namer.NewLMSteelCopyName("N1", 0, 0), CString("N1_CO2"));
    EXPECT_EQ(namer.NewLMSteelCopyName("N1", 2, 1), CString("N1_MI1"));
    EXPECT_EQ(namer.NewGuJinCopyName("N1", 1), CString("N1_MI2"));
    EXPECT_EQ(namer.NewGuJinCopyName("N1", 0), CString("N1_CO1"));
    EXPECT_EQ(namer.NewKangJianCopyName("箍", 0), CString("箍_CO1"));
}

TEST(SteelObjectNamer, FirstDefaultNamesOfEachKind) {
    CGeneralSteelP0Data document;
    CSteelObjectNamer& namer = document.GetNamer();
    EXPECT_EQ(namer.NewConstructionLineName(), CString("构造线1"));
    EXPECT_EQ(namer.NewRefPlaneName(), CString("参考面1"));
    EXPECT_EQ(namer.NewLMSteelName(0), CString("N1"));
    EXPECT_EQ(namer.NewLMSteelName(1), CString("XJ1"));
    EXPECT_EQ(namer.NewLMSteelName(5), CString("J1"));
    EXPECT_EQ(namer.NewSectionSteelName(), CString("左端线1"));
    EXPECT_EQ(namer.NewSectionItemName(), CString("S1"));
    EXPECT_EQ(namer.NewGuJinName(), CString("GJ1"));
    EXPECT_EQ(namer.NewGuJinName(), CString("GJ2"));
    EXPECT_EQ(namer.NewKangJianName(), CString("KJ1"));
    EXPECT_EQ(namer.NewJiaJinLeiName(), CString("JJL1"));
}

TEST(SteelObjectNamer, DefaultNamesSkipTakenNumbersAndNeverGoBack) {
    CGeneralSteelP0Data opened;
    NamerAdd<CGuJinRefObj>(opened, "GJ1");
    NamerAdd<CGuJinRefObj>(opened, "GJ3");
    EXPECT_EQ(opened.GetNamer().NewGuJinName(), CString("GJ2"));
    EXPECT_EQ(opened.GetNamer().NewGuJinName(), CString("GJ4"));

    CGeneralSteelP0Data edited;
    CSteelObjectNamer& namer = edited.GetNamer();
    NamerAdd<CGuJinRefObj>(edited, namer.NewGuJinName());
    CGuJinRefObj* second = NamerAdd<CGuJinRefObj>(edited, namer.NewGuJinName());
    NamerAdd<CGuJinRefObj>(edited, namer.NewGuJinName());
    ASSERT_EQ(second->GetName(), CString("GJ2"));
    ASSERT_TRUE(edited.Delete(nullptr, second, false));
    EXPECT_EQ(namer.NewGuJinName(), CString("GJ4"));
}

TEST(SteelObjectNamer, UniqueNamesAreExactAndPerClass) {
    CGeneralSteelP0Data document;
    CSteelObjectNamer& namer = document.GetNamer();
    NamerAdd<CGuJinRefObj>(document, "KJ1");
    NamerAdd<CGuJinRefObj>(document, "GJ1");
    auto* connector = new CKangJianRefObj;
    EXPECT_EQ(namer.MakeUniqueName(connector, "KJ1"), CString("KJ1"));
    auto* stirrup = NamerAdd<CGuJinRefObj>(document, "x");
    EXPECT_EQ(namer.MakeUniqueName(stirrup, "gj1"), CString("gj1"));
    EXPECT_EQ(namer.MakeUniqueName(stirrup, "x"), CString("x"));
    EXPECT_EQ(namer.MakeUniqueName(stirrup, "GJ1"), CString("GJ2"));
    EXPECT_EQ(namer.MakeUniqueName(stirrup, ""), CString("GJ3"));
    delete connector;
}

TEST(SteelObjectNamer, TakenBarNamesGiveAFreshNameOfTheBarsKind) {
    CGeneralSteelP0Data document;
    CSteelObjectNamer& namer = document.GetNamer();
    NamerAdd<CLMSteelRefDataObject>(document, "N1");
    struct Case {
        int inclined, side, points;
        const char* expected;
    };
    for (const Case& row : {Case{0, 0, 2, "N2"}, Case{1, 0, 2, "XJ1"}, Case{1, 0, 3, "J1"}, Case{0, 1, 2, "J2"}}) {
        CLMSteelRefDataObject bar;
        bar.SetXieJin(row.inclined);
        bar.m_nSide = row.side;
        bar.m_vecControlPoint.resize(row.points);
        EXPECT_EQ(namer.MakeUniqueName(&bar, "N1"), CString(row.expected)) << row.inclined << row.side << row.points;
    }
}

TEST(SteelObjectNamer, RenamingOntoATakenNameDiffersOnlyInCaseStillRenames) {
    CGeneralSteelP0Data document;
    CSteelObjectNamer& namer = document.GetNamer();
    for (const char* name : {"GJ1", "GJ2", "GJ3", "GJ4", "gj5"}) NamerAdd<CGuJinRefObj>(document, name);
    auto* renamed = NamerAdd<CGuJinRefObj>(document, "gj5");
    namer.RenameIfDuplicate(renamed, "GJ9", "gj5");
    EXPECT_EQ(renamed->GetName(), CString("GJ5"));

    namer.RenameIfDuplicate(renamed, "GJ5", "GJ5");
    EXPECT_EQ(renamed->GetName(), CString("GJ5"));
    namer.RenameIfDuplicate(nullptr, "a", "b");
}

}  // namespace
