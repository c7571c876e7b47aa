// Stage kinds and stage names of queries: a stage given as a kind name and a
// stage name becomes an analysis stage kind and stage numbers.
#include <cmath>

#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"

namespace {

constexpr const char* QueryStageConstructionAll = "施工汇总";
constexpr const char* QueryStageConstruction = "施工阶段";
constexpr const char* QueryStageEarthquake = "地震阶段";
// The label of the spectrum directions when a stage gives no input angles.
constexpr const char* QueryStageSystemDirection = "系统方向";
// An angle label carries at most this many decimals.
constexpr int QueryStageAngleMaxDecimals = 3;

// Name to 1-based position of the entries of type Stage; an unnamed stage is
// named by its position, and the first stage of a name keeps it.
template <class Stage>
std::map<CString, unsigned> QueryStageNamesOf(const CVNMTableObject& table) {
    std::map<CString, unsigned> names;
    for (int position = 1; position <= table.size(); ++position) {
        const CVNMObject* entry = table[position - 1];
        if (!dynamic_cast<const Stage*>(entry)) continue;
        CString name = entry->GetName();
        if (name.IsEmpty()) name.Format("%d", position);
        names.emplace(name, static_cast<unsigned>(position));
    }
    return names;
}

// The decimals an angle label shows: counted on the angle's size, so that a
// negative angle keeps its decimals as a positive one does. The fraction is
// scaled by ten until it is whole or three decimals are reached, on doubles
// as they come, so 30.7 shows three.
int QueryStageAngleDecimals(double angle) {
    const double size = std::fabs(angle);
    double fraction = size - std::trunc(size);
    int decimals = 0;
    while (fraction > 0.0 && decimals < QueryStageAngleMaxDecimals) {
        fraction *= 10.0;
        ++decimals;
        if (fraction == std::trunc(fraction)) break;
    }
    return decimals;
}

CString QueryStageAngleLabel(double angle) {
    CString format;
    format.Format("%s%df°", "%.", QueryStageAngleDecimals(angle));
    CString label;
    label.Format(format.GetString(), angle);
    return label;
}

}  // namespace

Vn::STAGE_TYPE CQueryDictionaryX::TransferStageType(QD::QD_STAGETYPE kind) {
    switch (kind) {
        case QD::QD_STAGE_GENERAL: return Vn::STAGE_MODEL;
        case QD::QD_STAGE_CONSTRUCTION:
        case QD::QD_STAGE_CONSTRUCTION_ALL: return Vn::STAGE_CONSTRUCTION;
        case QD::QD_STAGE_OPERATION:
        case QD::QD_STAGE_INFLUENCE: return Vn::STAGE_OPERATION;
        case QD::QD_STAGE_EARTHQUAKE: return Vn::STAGE_EARTHQUAKE;
        case QD::QD_STAGE_IMPACT: return Vn::STAGE_IMPACT;
        case QD::QD_STAGE_OVERLOAD: return Vn::STAGE_OVERLOAD;
        default: return Vn::STAGE_NONE;
    }
}

Vn::STAGE_TYPE CQueryDictionaryX::TransferStageType(const CString& kindName) {
    return TransferStageType(GetStageTypeEnum(kindName));
}

CString CQueryDictionaryX::TransferStageType(Vn::STAGE_TYPE stage) {
    switch (stage) {
        case Vn::STAGE_CONSTRUCTION: return "施工阶段";
        case Vn::STAGE_OPERATION: return "运营阶段";
        case Vn::STAGE_IMPACT: return "撞击阶段";
        case Vn::STAGE_EARTHQUAKE: return "地震阶段";
        case Vn::STAGE_OVERLOAD: return "超载阶段";
        case Vn::STAGE_MODEL: return "总体信息";
        default: return CString();
    }
}

std::map<CString, unsigned> CQueryDictionaryX::GetStageNameIdMap(const CVNM_SynModel* model,
                                                                 const CString& kindName) {
    if (!model) return {};
    switch (GetStageTypeEnum(kindName)) {
        // Construction stages are numbered as defined, not as analysed.
        case QD::QD_STAGE_CONSTRUCTION: return QueryStageNamesOf<CVNM_ConstructStage>(model->m_ConsStageDefineTable);
        case QD::QD_STAGE_EARTHQUAKE: return QueryStageNamesOf<CVNM_EarthQuakeStage>(model->m_EarthQuakeTable);
        default: return {};
    }
}

unsigned CQueryDictionaryX::StageName2ID(const CVNM_SynModel* model, const CString& kindName,
                                         const CString& stageName) {
    const std::map<CString, unsigned> names = GetStageNameIdMap(model, kindName);
    const auto found = names.find(stageName);
    return found == names.end() ? 0u : found->second;
}

CString CQueryDictionaryX::StageID2Name(const CVNM_SynModel* model, const CString& kindName,
                                        const unsigned& stageId) {
    std::map<unsigned, CString> numbers;
    for (const auto& [name, number] : GetStageNameIdMap(model, kindName)) numbers[number] = name;
    const auto found = numbers.find(stageId);
    return found == numbers.end() ? CString() : found->second;
}

void CQueryDictionaryX::TransferStageTypeAndStageId(const CVNM_SynModel* model, const CString& kindName,
                                                    const CString& stageName, Vn::STAGE_TYPE& type,
                                                    std::vector<unsigned>& ids) {
    type = TransferStageType(kindName);
    if (kindName == QueryStageConstructionAll) {
        if (!model) return;
        for (int number = 1; number <= model->m_ConsStageDefineTable.size(); ++number)
            ids.push_back(static_cast<unsigned>(number));
    } else if (kindName == QueryStageConstruction || kindName == QueryStageEarthquake) {
        ids.push_back(StageName2ID(model, kindName, stageName));
    } else {
        // The operation, impact, overload, influence and whole-model kinds
        // have the single stage number 0.
        ids.push_back(0);
    }
}

std::map<CString, unsigned> CQueryDictionaryX::GetSpectrumAngIDMap(const CVNM_SynModel* model, int stage) {
    if (!model || stage < 1 || stage > model->m_EarthQuakeTable.size()) return {};
    const auto* entry = dynamic_cast<const CVNM_EarthQuakeStage*>(model->m_EarthQuakeTable[stage - 1]);
    if (!entry) return {};
    // The spectrum cases' values are their input angles, in degrees.
    const std::vector<double>& angles = entry->GetEarthquakeStage().m_ResponseSpectrum.m_vecCaseValue;
    if (angles.empty()) return {{QueryStageSystemDirection, 1u}};
    std::map<CString, unsigned> labels;
    unsigned number = 0;
    for (const double angle : angles) labels[QueryStageAngleLabel(angle)] = ++number;
    return labels;
}
