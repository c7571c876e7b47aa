#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "resulthub/results/file/CVnPaperCalcBase.h"

namespace {

CVNM_Block* Named(const CString& name) {
    auto* object = new CVNM_Block;
    object->SetName(name);
    return object;
}

TEST(CVnPaperCalcBase, CreatedByItsClassName) {
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CVnPaperCalcBase"));
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CalcGeneral)));
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CVnPaperCalcBase");
    EXPECT_EQ(RUNTIME_CLASS(CVnPaperCalcBase)->m_pBaseClass, RUNTIME_CLASS(CalcGeneral));
    const auto* sheet = dynamic_cast<CVnPaperCalcBase*>(object.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pComponentTable, nullptr);
    EXPECT_TRUE(sheet->GetComponents().empty());  // neither names nor a table
}

TEST(CVnPaperCalcBase, ExplicitNamesReplaceTheTableNamesAppend) {
    CVNMTableObject table;
    table.push_back(Named("主梁"));
    table.push_back(Named("桥墩"));
    CVnPaperCalcBase sheet;
    sheet.m_pComponentTable = &table;
    std::vector<CString> components{"已有"};
    sheet.GetComponents(components);
    EXPECT_EQ(components, (std::vector<CString>{"已有", "主梁", "桥墩"}));

    sheet.m_vecComponentNames = {"盖梁"};
    sheet.GetComponents(components);
    EXPECT_EQ(components, (std::vector<CString>{"盖梁"}));

    CVNMTableObject emptyTable;
    CVnPaperCalcBase other;
    other.m_pComponentTable = &emptyTable;
    EXPECT_TRUE(other.GetComponents().empty());
}

}  // namespace
