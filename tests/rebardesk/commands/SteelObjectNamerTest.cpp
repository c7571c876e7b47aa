// Names of copies and mirrors: the first free number among the objects of
// the same class.
#include <gtest/gtest.h>

#include "rebardesk/commands/CSteelObjectNamer.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"

namespace {

template <class Object>
void NamerAdd(CGeneralSteelP0Data& document, const char* name) {
    auto* object = new Object;
    object->SetName(name);
    document.Add(object, false);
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

}  // namespace
