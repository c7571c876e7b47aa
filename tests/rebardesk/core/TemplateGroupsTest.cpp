// Linked block copies and mirrors in a live editor: the group members'
// marks and names, a source's changes reaching its copies and the project,
// and deletions, with the document's reactor and template manager as the
// editor runs them.
#include <gtest/gtest.h>

#include <algorithm>

#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "rebardesk/core/CTemplateObjectManager.h"
#include "rebardesk/core/SteelWriteBack.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "support/CapturingSink.h"
#include "support/rebar/RebarSteelProject.h"

namespace {

// Notes, while the document undoes or redoes, whether a transaction is
// open at each notification.
class TemplateTransactionProbe : public CP0DataReactor {
public:
    void OnPostModify(CP0DataBase* document, const CRefDataObject*, CRefDataObject*, bool) override {
        Note(document);
    }
    void OnPostAdd(CP0DataBase* document, CRefDataObject*) override { Note(document); }
    int m_nUndoNotes = 0;
    int m_nInTransaction = 0;

private:
    void Note(CP0DataBase* document) {
        if (!document->IsUndoRedoing()) return;
        ++m_nUndoNotes;
        m_nInTransaction += document->IsInTransaction() ? 1 : 0;
    }
};

// The editor on the fixture girder with a template manager, as data in
// leaves it, and a stirrup row GJ1 of diameter 12 from 100 on 左端线 (the
// line at x 0): five at 100, four at 150.
class TemplateGroups : public ::testing::Test {
protected:
    TemplateGroups() : m_project(m_editor) {
        m_plane = m_editor.PlaneOf(m_editor.AddViewport("立面", "立面布置", "立面"));
        auto* manager = new CTemplateObjectManager;
        m_editor.document->m_nTemplateManagerID = m_editor.document->Add(manager, false);
        auto* stirrup = new CGuJinRefObj;
        stirrup->SetName("GJ1");
        stirrup->SetRefPlaneKey(m_plane);
        stirrup->m_layout.m_diameter = 12;
        stirrup->m_layout.m_grade = "HRB400";
        stirrup->m_layout.m_start.SetOwner(m_editor.document, m_plane);
        stirrup->m_layout.m_start.SetRefLines("左端线", "顶缘线", 100, 0);
        stirrup->m_layout.m_end.SetOwner(m_editor.document, m_plane);
        stirrup->m_layout.m_values = {100, 100, 100, 100, 100, 150, 150, 150, 150};
        m_source = m_editor.document->Add(stirrup, true);
        m_editor.document->AddReactor(&m_probe);
    }
    ~TemplateGroups() override { m_editor.document->RemoveReactor(&m_probe); }

    CTemplateObjectManager& Manager() const {
        return *dynamic_cast<CTemplateObjectManager*>(m_editor.document->Find(m_editor.document->m_nTemplateManagerID));
    }
    // What the block copy and mirror commands do: a new group of the source
    // at base (0, 0), then each placement in one transaction, the group
    // handed to the manager once.
    std::vector<int> Link(int mirror, const std::vector<double>& placements) {
        auto* group = new CSteelRefDataTemplateGroup;
        group->SetSourceObject(dynamic_cast<CDrawableObject*>(m_editor.document->Find(m_source)), {0, 0}, mirror);
        std::vector<int> ids;
        for (double x : placements) {
            m_editor.document->BeginTransaction();
            auto* manager = dynamic_cast<CTemplateObjectManager*>(m_editor.document->Open(Manager().GetID()));
            ids.push_back(group->CreateCopy(m_editor.document, m_plane, {x, 0}));
            manager->AddGroup(group);
            m_editor.document->Close(nullptr, manager, true);
            m_editor.document->Commit();
        }
        return ids;
    }
    CGuJinRefObj* Stirrup(int id) const {
        return dynamic_cast<CGuJinRefObj*>(m_editor.document->Find(static_cast<unsigned>(id)));
    }
    void SetDiameter(int id, double diameter) {
        auto* stirrup = dynamic_cast<CGuJinRefObj*>(m_editor.document->Open(static_cast<unsigned>(id)));
        stirrup->m_layout.m_diameter = diameter;
        m_editor.document->Close(nullptr, stirrup, true);
    }
    // The project's stirrup items of the editor object, by their name
    // before "@".
    std::vector<const CVnGuJinItem*> Items(const char* object) const {
        std::vector<const CVnGuJinItem*> items;
        if (const CVnGuJin* set = m_project.entry->FindGuJin()) {
            for (const CVnGuJinItem& item : set->m_vecItem) {
                if (GetItemBaseName(item.GetName()) == object) items.push_back(&item);
            }
        }
        return items;
    }
    std::vector<double> Diameters(const char* object) const {
        std::vector<double> diameters;
        for (const CVnGuJinItem* item : Items(object)) diameters.push_back(item->m_dDiameter);
        return diameters;
    }

    CapturingSink m_sink;
    RebarEditor m_editor;
    RebarSteelProject m_project;
    TemplateTransactionProbe m_probe;
    unsigned m_plane = 0;
    unsigned m_source = 0;
};

TEST_F(TemplateGroups, CopiesAreNamedAndMarkedAndTheirItemsCarryTheMarks) {
    const std::vector<int> copies = Link(0, {20000, 40000});
    const std::vector<int> mirrors = Link(1, {50000});
    const struct {
        int id;
        const char* name;
        int linkState;
    } rows[] = {{copies[0], "GJ1_CO1", -1}, {copies[1], "GJ1_CO2", -1}, {mirrors[0], "GJ1_MI1", -1},
                {static_cast<int>(m_source), "GJ1", 1}};
    ASSERT_EQ(Manager().GetGroups().size(), 2u);
    const CSteelRefDataTemplateGroup& copyGroup = *Manager().GetGroups()[0];
    const CSteelRefDataTemplateGroup& mirrorGroup = *Manager().GetGroups()[1];
    const CString templateNames[] = {copyGroup.GetCopies()[0].GetTemplateName(),
                                     copyGroup.GetCopies()[1].GetTemplateName(),
                                     mirrorGroup.GetCopies()[0].GetTemplateName(),
                                     // The later group's source proxy marked the source last.
                                     mirrorGroup.GetSourceProxy().GetTemplateName()};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const CGuJinRefObj* stirrup = Stirrup(rows[i].id);
        ASSERT_NE(stirrup, nullptr) << rows[i].name;
        EXPECT_EQ(stirrup->GetName(), CString(rows[i].name));
        EXPECT_EQ(stirrup->m_linkState, rows[i].linkState) << rows[i].name;
        EXPECT_EQ(stirrup->m_templateName, templateNames[i]) << rows[i].name;
        const std::vector<const CVnGuJinItem*> items = Items(rows[i].name);
        ASSERT_EQ(items.size(), 2u) << rows[i].name;
        for (const CVnGuJinItem* item : items) {
            EXPECT_EQ(item->m_nLinkValue, rows[i].linkState) << rows[i].name;
            EXPECT_EQ(item->m_strLinkText, templateNames[i]) << rows[i].name;
        }
        EXPECT_EQ(IsObjectInTemplate(stirrup), rows[i].linkState) << rows[i].name;
    }
    // The copy shifts with its base along the line it keeps: its first
    // stirrup 20000 further on, at 20200.
    EXPECT_DOUBLE_EQ(Items("GJ1_CO1")[0]->m_dStartPos, 20200);
    EXPECT_EQ(Manager().FindTemplateGroup(templateNames[2]), &mirrorGroup);
    EXPECT_EQ(Manager().FindTemplateGroup(templateNames[3]), nullptr);
}

TEST_F(TemplateGroups, ASourceChangeReachesEveryCopyAndACopysOwnChangeLastsUntilTheNext) {
    const std::vector<int> copies = Link(0, {20000, 40000});
    SetDiameter(static_cast<int>(m_source), 16);
    for (const char* name : {"GJ1", "GJ1_CO1", "GJ1_CO2"}) {
        EXPECT_EQ(Diameters(name), (std::vector<double>{16, 16})) << name;
    }
    // A copy's own change touches neither the source nor the other copy.
    SetDiameter(copies[0], 20);
    EXPECT_EQ(Diameters("GJ1_CO1"), (std::vector<double>{20, 20}));
    EXPECT_EQ(Diameters("GJ1"), (std::vector<double>{16, 16}));
    EXPECT_EQ(Diameters("GJ1_CO2"), (std::vector<double>{16, 16}));
    EXPECT_DOUBLE_EQ(Stirrup(static_cast<int>(m_source))->m_layout.m_diameter, 16);
    SetDiameter(static_cast<int>(m_source), 18);
    EXPECT_EQ(Diameters("GJ1_CO1"), (std::vector<double>{18, 18}));

    // Undone, the source's change is applied to the copies again, inside no
    // transaction of the reactions' own.
    ASSERT_TRUE(m_editor.document->Undo(1));
    EXPECT_DOUBLE_EQ(Stirrup(static_cast<int>(m_source))->m_layout.m_diameter, 16);
    EXPECT_DOUBLE_EQ(Stirrup(copies[1])->m_layout.m_diameter, 16);
    EXPECT_EQ(Diameters("GJ1_CO2"), (std::vector<double>{16, 16}));
    EXPECT_GT(m_probe.m_nUndoNotes, 1);
    EXPECT_EQ(m_probe.m_nInTransaction, 0);
}

TEST_F(TemplateGroups, DeletingTheSourceTakesItsCopiesAndGroupAndUndoBringsThemBack) {
    const std::vector<int> copies = Link(0, {20000, 40000});
    m_editor.document->BeginTransaction();
    m_editor.document->Delete(nullptr, m_source, true);
    m_editor.document->Commit();
    for (int id : copies) EXPECT_EQ(Stirrup(id), nullptr);
    EXPECT_TRUE(Manager().GetGroups().empty());
    for (const char* name : {"GJ1", "GJ1_CO1", "GJ1_CO2"}) EXPECT_TRUE(Items(name).empty()) << name;

    ASSERT_TRUE(m_editor.document->Undo(1));
    ASSERT_NE(Stirrup(static_cast<int>(m_source)), nullptr);
    for (int id : copies) EXPECT_NE(Stirrup(id), nullptr);
    ASSERT_EQ(Manager().GetGroups().size(), 1u);
    EXPECT_EQ(Manager().GetGroups()[0]->GetCopies().size(), 2u);
    for (const char* name : {"GJ1", "GJ1_CO1", "GJ1_CO2"}) EXPECT_EQ(Items(name).size(), 2u) << name;
    EXPECT_EQ(m_probe.m_nInTransaction, 0);
    // The restored group still links: the source reaches its copies.
    SetDiameter(static_cast<int>(m_source), 16);
    EXPECT_EQ(Diameters("GJ1_CO2"), (std::vector<double>{16, 16}));
}

TEST_F(TemplateGroups, AGroupGoesWithItsLastCopyAndTheSourceKeepsItsMarks) {
    const std::vector<int> copies = Link(0, {20000, 40000});
    m_editor.document->Delete(nullptr, static_cast<unsigned>(copies[0]), true);
    ASSERT_EQ(Manager().GetGroups().size(), 1u);
    EXPECT_EQ(Manager().GetGroups()[0]->GetCopies().size(), 1u);
    EXPECT_TRUE(Items("GJ1_CO1").empty());
    m_editor.document->Delete(nullptr, static_cast<unsigned>(copies[1]), true);
    EXPECT_TRUE(Manager().GetGroups().empty());
    EXPECT_EQ(Stirrup(static_cast<int>(m_source))->m_linkState, 1);
    // Nothing is linked any more: a change of the source stays its own.
    SetDiameter(static_cast<int>(m_source), 16);
    EXPECT_EQ(Diameters("GJ1"), (std::vector<double>{16, 16}));
    EXPECT_EQ(IsObjectInTemplate(Stirrup(static_cast<int>(m_source))), 0);
}

TEST_F(TemplateGroups, OnlyALinkSourceReachesItsCopies) {
    const std::vector<int> copies = Link(0, {20000});
    // The change that clears the mark is still a source's change...
    auto* source = dynamic_cast<CGuJinRefObj*>(m_editor.document->Open(m_source));
    source->m_linkState = 0;
    source->m_layout.m_diameter = 16;
    m_editor.document->Close(nullptr, source, true);
    EXPECT_EQ(Diameters("GJ1_CO1"), (std::vector<double>{16, 16}));
    // ...the next one is not, though the group still names it.
    SetDiameter(static_cast<int>(m_source), 20);
    EXPECT_EQ(Diameters("GJ1_CO1"), (std::vector<double>{16, 16}));
    EXPECT_EQ(IsObjectInTemplate(Stirrup(static_cast<int>(m_source))), 1);
}

TEST_F(TemplateGroups, ASourceWhoseLinesChangedInNumberIsToldAsModified) {
    Link(0, {20000});
    const auto sourceChanges = [&] {
        int count = 0;
        for (const RebarTestEvent& event : m_editor.reactor.m_vecEvent)
            count += event.kind == "modify" && event.id == m_source;
        return count;
    };
    const int before = sourceChanges();
    Manager().GetGroups()[0]->ReconcileSource(m_editor.document);
    EXPECT_EQ(sourceChanges(), before);
    // A second line 0.5 from 左端线 joins the source's bindings at its base.
    CReferencePlaneGroup planes;
    planes.AddReferencePlane("立面", {RebarTestLine("左端线", 1, {0, -1000}, {0, 1000}),
                                     RebarTestLine("辅助线", 1, {0.5, -1000}, {0.5, 1000}),
                                     RebarTestLine("右端线", 1, {100000, -1000}, {100000, 1000}),
                                     RebarTestLine("顶缘线", 2, {0, 1000}, {100000, 1000}),
                                     RebarTestLine("底缘线", 2, {0, -1000}, {100000, -1000})});
    m_editor.view->UpdateRefPlaneData(planes);
    Manager().GetGroups()[0]->ReconcileSource(m_editor.document);
    EXPECT_EQ(sourceChanges(), before + 1);
}

TEST_F(TemplateGroups, OnlyTheFourSteelKindsCanBeCopied) {
    auto* layout = new CSteelSectionRefObject;
    layout->SetRefPlaneKey(m_plane);
    const unsigned id = m_editor.document->Add(layout, false);
    CSteelRefDataTemplateGroup group;
    group.SetSourceObject(layout, {0, 0}, 0);
    EXPECT_EQ(group.GetSourceProxy().GetObjectId(), static_cast<int>(id));
    EXPECT_EQ(group.CreateCopy(m_editor.document, m_plane, {100, 0}), -1);
    EXPECT_TRUE(group.GetCopies().empty());
}

}  // namespace
