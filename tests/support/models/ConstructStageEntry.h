#pragma once
// A construction stage of the name appended to the model's stage table,
// wired to the model and to its table entry, with nothing installed yet.
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"

inline CVND_ConstructStage& AddConstructStage(CVNM_SynModel& model, const char* name) {
    auto* entry = new CVNM_ConstructStage;
    entry->SetName(name);
    model.m_ConsStageTable.push_back(entry);
    CVND_ConstructStage& stage = entry->GetVNDConstructStage();
    stage.SetModel(&model);
    stage.SetMConstructStage(entry);
    return stage;
}
