// Section rows and the document reactor: bar points along the offset line,
// names made unique, and a row deleted with its owner bar and brought back
// by one undo.
#include <gtest/gtest.h>

#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "platform/afx/CException.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "rebardesk/support/SteelSectionRowFixture.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/bytes/ByteBuilder.h"
#include "support/bytes/StoredForms.h"

namespace {

using SteelSectionRowTest = SteelSectionRowFixture;

TEST_F(SteelSectionRowTest, BarsLieAlongTheOffsetLineFromItsEndForNegativePositions) {
    const unsigned row = AddRow(AddBar("N1"));
    const auto* layout = dynamic_cast<const CSteelSectionRefObject*>(editor.document->Find(row));
    std::vector<CDblPoint> points;
    CollectSectionBarPoints(*layout, points);
    const CDblPoint expected[] = {{0, 60}, {100, 60}, {950, 60}};
    ASSERT_EQ(points.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-6) << i;
    }
    std::vector<double> spacings;
    EXPECT_EQ(GetSectionSpacings(*layout, spacings), 3);
    EXPECT_EQ(spacings, (std::vector<double>{0, 100, -150}));
    // The three items share one key made of the spacings.
    const std::vector<unsigned> ids = layout->GetItemIDs();
    ASSERT_EQ(ids.size(), 3u);
    const auto* first = dynamic_cast<const CSteelSectionItemRefObject*>(editor.document->Find(ids[0]));
    const auto* last = dynamic_cast<const CSteelSectionItemRefObject*>(editor.document->Find(ids[2]));
    EXPECT_EQ(first->m_Instance.GetInstanceKey(), last->m_Instance.GetInstanceKey());
    EXPECT_EQ(first->GetAuxText(), "N1");
    EXPECT_EQ(GetOwnerLMSteelName(*layout), "N1");
}

TEST_F(SteelSectionRowTest, DeletingARowDeletesItsOwnerAndOneUndoBringsBothBack) {
    const unsigned bar = AddBar("N1");
    const unsigned row = AddRow(bar);
    ASSERT_EQ(ProjectBars(), std::vector<CString>{"N1"});
    editor.document->BeginTransaction();
    editor.document->Delete(nullptr, row, true);
    editor.document->Commit();
    EXPECT_EQ(editor.document->Find(row), nullptr);
    EXPECT_EQ(editor.document->Find(bar), nullptr);
    EXPECT_TRUE(ProjectBars().empty());

    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_NE(dynamic_cast<CSteelSectionRefObject*>(editor.document->Find(row)), nullptr);
    EXPECT_NE(dynamic_cast<CLMSteelRefDataObject*>(editor.document->Find(bar)), nullptr);
    EXPECT_EQ(ProjectBars(), std::vector<CString>{"N1"});
    // Redoing deletes each once, by its own recorded step.
    ASSERT_TRUE(editor.document->Redo(1));
    EXPECT_EQ(editor.document->Find(bar), nullptr);
    EXPECT_TRUE(ProjectBars().empty());
}

TEST_F(SteelSectionRowTest, ASecondBarAddedUnderATakenNameIsRenamed) {
    const unsigned first = AddBar("N1");
    const unsigned second = AddBar("N1");
    EXPECT_EQ(editor.document->Find(first)->GetName(), "N1");
    EXPECT_EQ(editor.document->Find(second)->GetName(), "N2");
    EXPECT_EQ(ProjectBars(), (std::vector<CString>{"N1", "N2"}));
    // The reactor built the bars' curves as they came in.
    const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(editor.document->Find(first));
    EXPECT_NEAR(bar->GetCurve().Length(), 10000, 1e-6);
}

TEST(SteelSectionItemRefObject, WritesItsAuxTextAndInstanceAndRefusesAnotherVersion) {
    CSteelSectionItemRefObject item;
    item.SetName("S1");
    item.m_strOwner = "N1";
    item.m_Instance.SetItemName("S1");
    item.m_Instance.SetRefLineCode("PCL");
    item.m_Instance.SetOffset(100);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { item.Serialize(ar); });
    const Bytes base = StoreBytes([&](CArchive& ar) { item.CDrawableObject::Serialize(ar); });
    const Bytes instance = StoreBytes([&](CArchive& ar) { item.m_Instance.Serialize(ar); });
    EXPECT_EQ(bytes, base + ByteBuilder().Int32(1).Text("N1").bytes() + instance);
    CSteelSectionItemRefObject back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.GetAuxText(), "N1");
    stored_forms::ExpectSameStoredForms(item.m_Instance, back.m_Instance);
    Bytes other = bytes;
    other.replace(base.size(), 4, ByteBuilder().Int32(2).bytes());
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(other, [&](CArchive& ar) { back.Serialize(ar); }); }),
              CArchiveException::badSchema);
}

TEST(SteelSectionRefObject, NewRowsAndItemsCarryUniqueIdsOfTheirOwn) {
    const CSteelSectionRefObject first, second;
    const CSteelSectionItemRefObject item;
    EXPECT_EQ(first.GetUniqueID().GetLength(), 38);
    EXPECT_NE(first.GetUniqueID(), second.GetUniqueID());
    EXPECT_NE(item.GetUniqueID(), first.GetUniqueID());
    EXPECT_FALSE(item.GetUniqueID().IsEmpty());
}

}  // namespace
