// A save and reopen of the editor document gives back its rib, connector
// and section rows field by field, and documents saved before these rows kept
// their data still open.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/afx/CException.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"

namespace {

CRefLinePoint RoundTripPoint(const char* xLine, double xOffset, const char* yLine, double yOffset) {
    CRefLinePoint point;
    point.SetRefLines(xLine, yLine, xOffset, yOffset);
    return point;
}

// The document stored and read into a new one.
template <class Object>
const Object* ReopenedObject(CGeneralSteelP0Data& document, unsigned id, CGeneralSteelP0Data& back) {
    const Bytes bytes = StoreBytes([&](CArchive& ar) { document.Serialize(ar); });
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    return dynamic_cast<const Object*>(back.Find(id));
}

void ExpectSamePoint(const CRefLinePoint& back, const CRefLinePoint& stored) {
    EXPECT_EQ(back.GetXRefLineName(), stored.GetXRefLineName());
    EXPECT_EQ(back.GetYRefLineName(), stored.GetYRefLineName());
    EXPECT_DOUBLE_EQ(back.GetXOffset(), stored.GetXOffset());
    EXPECT_DOUBLE_EQ(back.GetYOffset(), stored.GetYOffset());
}

TEST(SteelDocumentRoundTrip, ARibRowKeepsItsRibTypesRunsAndLink) {
    CGeneralSteelP0Data document;
    auto* rib = new CJiaJinLeiRefObj;
    rib->SetName("JJL1_CO1");
    rib->m_layout.m_plates = {{"顶板", "U肋", 21, 1, 3}, {"腹板", "板肋", 20, 0, 0}};
    rib->m_layout.m_start = RoundTripPoint("左端线", 150, "顶缘线", -20);
    rib->m_layout.m_end = RoundTripPoint("右端线", -150, "顶缘线", -20);
    rib->m_layout.m_values = {150, 300, 300, 450};
    rib->m_groups = {{{7, {150, 980}}, {8, {450, 980}}}, {{9, {900, 980}}}};
    rib->m_templateName = "T1";
    rib->m_linkState = -1;
    const unsigned id = document.Add(rib, false);

    CGeneralSteelP0Data back;
    const auto* read = ReopenedObject<CJiaJinLeiRefObj>(document, id, back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), CString("JJL1_CO1"));
    ASSERT_EQ(read->m_layout.m_plates.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const JiaJinLeiPlateInfo& plate = read->m_layout.m_plates[i];
        const JiaJinLeiPlateInfo& stored = rib->m_layout.m_plates[i];
        EXPECT_EQ(plate.m_masterName, stored.m_masterName) << i;
        EXPECT_EQ(plate.m_typeName, stored.m_typeName) << i;
        EXPECT_EQ(plate.m_typeId, stored.m_typeId) << i;
        EXPECT_EQ(plate.m_layoutSide, stored.m_layoutSide) << i;
        EXPECT_EQ(plate.m_nValue, stored.m_nValue) << i;
    }
    ExpectSamePoint(read->m_layout.m_start, rib->m_layout.m_start);
    ExpectSamePoint(read->m_layout.m_end, rib->m_layout.m_end);
    EXPECT_EQ(read->m_layout.m_values, rib->m_layout.m_values);
    ASSERT_EQ(read->m_groups.size(), 2u);
    ASSERT_EQ(read->m_groups[0].size(), 2u);
    EXPECT_EQ(read->m_groups[0][1].first, 8u);
    EXPECT_DOUBLE_EQ(read->m_groups[0][1].second.x, 450);
    EXPECT_DOUBLE_EQ(read->m_groups[1][0].second.y, 980);
    EXPECT_EQ(read->m_templateName, CString("T1"));
    EXPECT_TRUE(read->IsLinkedCopy());
}

TEST(SteelDocumentRoundTrip, ARibRowOfTheFrameworkPartAloneOpensWithTheDefaults) {
    CJiaJinLeiRefObj rib;
    rib.SetName("JJL1");
    const Bytes base = StoreBytes([&](CArchive& ar) { rib.CDrawableObject::Serialize(ar); });
    CJiaJinLeiRefObj read;
    EXPECT_EQ(LoadBytes(ByteBuilder().Append(base).Int32(1).bytes(), [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetName(), CString("JJL1"));
    EXPECT_TRUE(read.m_layout.m_plates.empty());
    EXPECT_EQ(read.m_linkState, 0);
    // A schema this program does not know is refused, the row left alone.
    read.m_templateName = "kept";
    EXPECT_EQ(ArchiveErrorCause([&] {
                  LoadBytes(ByteBuilder().Append(base).Int32(3).bytes(), [&](CArchive& ar) { read.Serialize(ar); });
              }),
              CArchiveException::badSchema);
    EXPECT_EQ(read.m_templateName, CString("kept"));
}

TEST(SteelDocumentRoundTrip, AConnectorRowKeepsItsStudsAndLink) {
    CGeneralSteelP0Data document;
    auto* row = new CKangJianRefObj;
    row->SetName("KJ1");
    KangJianLayoutData& layout = row->m_layout;
    layout.m_diameter = 19;
    layout.m_count = 3;
    layout.m_kind = 1;
    layout.m_tensileStrength = 450;  // MPa
    layout.m_holeDiameter = 60;
    layout.m_elasticModulus = 200000;  // MPa
    layout.m_subSection = "子截面";
    layout.m_plateThickness = 16;
    layout.m_plateMaterial = "Q345";
    layout.m_barMaterial = "HRB400";
    layout.m_start = RoundTripPoint("左端线", 200, "顶缘线", 0);
    layout.m_values = {200, 150, 150};
    row->m_templateName = "T2";
    row->m_linkState = 1;
    const unsigned id = document.Add(row, false);

    CGeneralSteelP0Data back;
    const auto* read = ReopenedObject<CKangJianRefObj>(document, id, back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), CString("KJ1"));
    EXPECT_DOUBLE_EQ(read->m_layout.m_diameter, 19);
    EXPECT_EQ(read->m_layout.m_count, 3);
    EXPECT_EQ(read->m_layout.m_kind, 1);
    EXPECT_DOUBLE_EQ(read->m_layout.m_tensileStrength, 450);
    EXPECT_DOUBLE_EQ(read->m_layout.m_holeDiameter, 60);
    EXPECT_DOUBLE_EQ(read->m_layout.m_elasticModulus, 200000);
    EXPECT_EQ(read->m_layout.m_subSection, CString("子截面"));
    EXPECT_DOUBLE_EQ(read->m_layout.m_plateThickness, 16);
    EXPECT_EQ(read->m_layout.m_plateMaterial, CString("Q345"));
    EXPECT_EQ(read->m_layout.m_barMaterial, CString("HRB400"));
    ExpectSamePoint(read->m_layout.m_start, layout.m_start);
    EXPECT_EQ(read->m_layout.m_values, layout.m_values);
    EXPECT_EQ(read->m_templateName, CString("T2"));
    EXPECT_TRUE(read->IsLinkSource());
}

CSteelSectionRefObject* RoundTripSectionRow() {
    auto* row = new CSteelSectionRefObject;
    row->SetName("JM1");
    row->m_strLayoutLine = "底板";
    row->m_dOffset = 50;
    row->m_vecPosition = {40, 240, 960};
    for (unsigned id : {11u, 12u, 13u}) {
        SteelBarInstance instance;
        instance.SetItemName(CString("S") + CString(std::to_string(id).c_str()));
        instance.SetInstanceKey("40+200+720@0");
        instance.SetOwnerName("JM1");
        instance.SetRefLineCode("底板");
        instance.SetOffset(40.0 * id);
        instance.SetLayoutFlag(1);
        row->m_vecInstance.emplace_back(id, instance);
    }
    row->m_nOwnerID = 5;
    row->m_nSectionPlaneID = 2;
    return row;
}

TEST(SteelDocumentRoundTrip, ASectionRowKeepsItsLineItemsAndOwner) {
    CGeneralSteelP0Data document;
    CSteelSectionRefObject* row = RoundTripSectionRow();
    const unsigned id = document.Add(row, false);

    CGeneralSteelP0Data back;
    const auto* read = ReopenedObject<CSteelSectionRefObject>(document, id, back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), CString("JM1"));
    EXPECT_EQ(read->m_strLayoutLine, CString("底板"));
    EXPECT_DOUBLE_EQ(read->m_dOffset, 50);
    EXPECT_EQ(read->m_vecPosition, row->m_vecPosition);
    ASSERT_EQ(read->m_vecInstance.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& [readID, instance] = read->m_vecInstance[i];
        const auto& [storedID, stored] = row->m_vecInstance[i];
        EXPECT_EQ(readID, storedID) << i;
        EXPECT_EQ(instance.GetItemName(), stored.GetItemName()) << i;
        EXPECT_EQ(instance.GetInstanceKey(), stored.GetInstanceKey()) << i;
        EXPECT_EQ(instance.GetOwnerName(), stored.GetOwnerName()) << i;
        EXPECT_EQ(instance.GetRefLineCode(), stored.GetRefLineCode()) << i;
        EXPECT_DOUBLE_EQ(instance.GetOffset(), stored.GetOffset()) << i;
    }
    EXPECT_EQ(read->m_nOwnerID, 5u);
    EXPECT_EQ(read->m_nSectionPlaneID, 2u);
}

// A row stored when its class wrote the framework part alone (class schema
// 1): the new-class tag, the schema word, the name, then that part.
TEST(SteelDocumentRoundTrip, ASectionRowOfTheOldClassSchemaOpensWithTheDefaults) {
    std::unique_ptr<CSteelSectionRefObject> row(RoundTripSectionRow());
    const Bytes whole = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(row.get()); });
    const Bytes base = StoreBytes([&](CArchive& ar) { row->CDrawableObject::Serialize(ar); });
    const size_t classRecord = 2 + 2 + 2 + std::strlen("CSteelSectionRefObject");
    ASSERT_EQ(static_cast<unsigned char>(whole[2]), 2u) << "the class schema stored now";
    Bytes old = whole.substr(0, classRecord) + base;
    old[2] = 1;
    CObject* read = nullptr;
    EXPECT_EQ(LoadBytes(old, [&](CArchive& ar) { ar >> read; }), 0u);
    std::unique_ptr<CObject> owned(read);
    const auto* back = dynamic_cast<const CSteelSectionRefObject*>(read);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), CString("JM1"));
    EXPECT_TRUE(back->m_vecInstance.empty());
    EXPECT_EQ(back->m_nOwnerID, 0xFFFFFFFFu);
}

}  // namespace
