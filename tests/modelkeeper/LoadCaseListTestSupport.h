#pragma once
// Models for the load-case list tests: stages added to a model on the 2018
// highway code, and lists printed as one row per case.
#include <vector>

#include "ProjectTestSupport.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"

// "name|load type|property|stage kind|stage number|stage creep".
inline CString CaseRow(const Vn::LoadCase& item) {
    CString row;
    row.Format("%s|%s|%d|%d|%u|%d", item.m_strName.GetString(), item.m_strLoadType.GetString(),
               static_cast<int>(item.m_eLoadProp), static_cast<int>(item.m_eStageType), item.m_nStageNo,
               item.m_bStageCreep);
    return row;
}

inline std::vector<CString> CaseRows(const std::vector<Vn::LoadCase>& list) {
    std::vector<CString> rows;
    for (const Vn::LoadCase& item : list) rows.push_back(CaseRow(item));
    return rows;
}

inline std::vector<CString> CaseNames(const std::vector<Vn::LoadCase>& list) {
    std::vector<CString> names;
    for (const Vn::LoadCase& item : list) names.push_back(item.m_strName);
    return names;
}

inline CVND_ConstructStage& AddConsStage(CVNM_SynModel& model, const CString& name) {
    auto* stage = new CVNM_ConstructStage;
    stage->SetName(name);
    model.m_ConsStageTable.push_back(stage);
    return stage->GetVNDConstructStage();
}

inline CVND_EarthQuakeStage& AddEarthQuakeStage(CVNM_SynModel& model, const CString& name) {
    auto* stage = new CVNM_EarthQuakeStage;
    stage->SetName(name);
    model.m_EarthQuakeTable.push_back(stage);
    return stage->GetEarthquakeStage();
}

template <typename Load>
Load UserLoad(const CString& name, const CString& type) {
    Load load;
    load.m_strName = name;
    load.m_strLoadType = type;
    return load;
}

inline CVND_GradientTemperature Gradient(const CString& name, const CString& component, unsigned id,
                                         const CString& pattern = CString(), bool isotherm = false) {
    CVND_GradientTemperature gradient;
    gradient.m_strName = name;
    gradient.m_strPattern = pattern;
    gradient.m_sComponent.m_strComponentName = component;
    gradient.m_sComponent.m_nComponentID = id;
    gradient.SetIsotherm(isotherm);
    return gradient;
}
