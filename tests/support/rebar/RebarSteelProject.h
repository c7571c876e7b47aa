#pragma once
// A working project for an editor to write into: one model "桥" with bar
// grade HRB400 (id 9) and the steel entry "主梁" with an empty bar set,
// bound to the editor's document.
#include <memory>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "rebardesk/core/BarGradeMaterial.h"
#include "support/models/ModelMaterials.h"
#include "support/rebar/RebarEditor.h"

struct RebarSteelProject {
    explicit RebarSteelProject(RebarEditor& editor) {
        CVNDataBase& db = *GetWorkingDataBase();
        EXPECT_EQ(db.NewFile("D:\\桥\\钢筋.vnr", "", ""), 1);
        AddModels(db, {"桥"});
        auto* model = static_cast<CVNM_SynModel*>(db.DirectGetProject()->GetModelTable()[0]);
        model_materials::AddMaterial(*model, "HRB400", 9, VND_MAT_BAR, 200000);
        entry = new CVNM_Steel;
        entry->SetName("主梁");
        auto bars = std::make_unique<CVnSteelBar>();
        bars->SetModel(model);
        entry->SetSteel(std::move(bars));
        model->m_SteelTable.push_back(entry);
        SetMaterialTablePath(model->m_Material.GetPath());
        editor.document->SetSteelPath(entry->GetPath());
    }
    ~RebarSteelProject() { SetMaterialTablePath(CString()); }
    RebarSteelProject(const RebarSteelProject&) = delete;
    RebarSteelProject& operator=(const RebarSteelProject&) = delete;

    CVnSteelBar& Bars() const { return *dynamic_cast<CVnSteelBar*>(entry->GetSteel()); }

    CVNM_Steel* entry = nullptr;
};
