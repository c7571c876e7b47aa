#pragma once
// The girder of SteelEditorFixture with an elevation and a section
// viewport, plain bars along "底缘线" at offset 60 from end to end, and rows
// on "底板" owned by a bar, each with its items made in one transaction.
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "rebardesk/support/SteelEditorFixture.h"
#include "support/CapturingSink.h"
#include "support/rebar/RebarSteelProject.h"

struct SteelSectionRows {
    SteelSectionRows() : project(editor) {
        elevation = editor.AddElevationViewport();
        section = editor.AddSectionViewport();
    }
    unsigned AddBar(const char* name) {
        auto* bar = new CLMSteelRefDataObject;
        bar->SetName(name);
        bar->SetRefPlaneKey(editor.PlaneOf(elevation));
        bar->SetCreateViewportID(elevation);
        bar->m_strGrade = "HRB400";
        CRefLinePoint start, end;
        start.SetRefLines("左端线", "底缘线", 0, 60);
        end.SetRefLines("右端线", "底缘线", 0, 60);
        bar->m_vecControlPoint = {start, end};
        return editor.document->Add(bar, true);
    }
    // A row named name on "底板" at the offset with bars at the positions,
    // owned by the bar.
    unsigned AddRow(unsigned owner, const std::vector<double>& positions = {0, 100, -50}, double offset = 60,
                    const char* name = "L1") {
        auto* row = new CSteelSectionRefObject;
        row->SetName(name);
        row->SetRefPlaneKey(editor.PlaneOf(section));
        row->SetCreateViewportID(section);
        row->m_strLayoutLine = "底板";
        row->m_dOffset = offset;
        row->m_nOwnerID = owner;
        CGeneralSteelP0Data& document = *editor.document;
        document.BeginTransaction();
        const unsigned id = document.Add(row, true);
        auto* opened = dynamic_cast<CSteelSectionRefObject*>(document.Open(id));
        CreateSectionItemObjects(*opened, "底板", positions, document.Find(owner)->GetName());
        document.Close(nullptr, opened, true);
        auto* bar = dynamic_cast<CLMSteelRefDataObject*>(document.Open(owner));
        bar->m_vecSectionItemID = opened->GetItemIDs();
        document.Close(nullptr, bar, true);
        document.Commit();
        return id;
    }
    std::vector<CString> ProjectBars() const {
        std::vector<CString> names;
        for (const CVnSteelBarItem* item : project.Bars().GetSteelBarItemList()) names.push_back(item->GetName());
        return names;
    }
    template <class Object>
    Object* Get(unsigned id) const {
        return dynamic_cast<Object*>(editor.document->Find(id));
    }

    CapturingSink sink;
    SteelEditorFixture editor;
    RebarSteelProject project;
    CString elevation, section;
};

struct SteelSectionRowFixture : ::testing::Test, SteelSectionRows {};
