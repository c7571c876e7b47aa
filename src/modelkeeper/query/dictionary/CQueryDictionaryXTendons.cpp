// Tendon and overturning objects of result queries, and the section
// positions of the live-load comparison.
#include <algorithm>

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/lookups/QueryObjectLists.h"
#include "modelkeeper/query/lookups/QueryTendons.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/common/StringTools.h"

namespace {

struct TendonsStages {
    Vn::STAGE_TYPE type = Vn::STAGE_NONE;
    std::vector<unsigned> numbers;
};

TendonsStages TendonsStagesOf(const CVNM_SynModel* model, const CString& kindName, const CString& stageName) {
    TendonsStages stages;
    CQueryDictionaryX::TransferStageTypeAndStageId(model, kindName, stageName, stages.type, stages.numbers);
    return stages;
}

// Stage number n names entry n - 1 of the stages as built.
const CVND_Overturning* TendonsOverturningOf(const CVNM_SynModel& model, Vn::STAGE_TYPE type, unsigned number) {
    if (type == Vn::STAGE_OPERATION) return &model.m_Operation.GetVNDOperStage().m_Overturning;
    if (type != Vn::STAGE_CONSTRUCTION || number < 1 || number > static_cast<unsigned>(model.m_ConsStageTable.size()))
        return nullptr;
    const auto* entry = dynamic_cast<const CVNM_ConstructStage*>(model.m_ConsStageTable[number - 1]);
    return entry ? &entry->GetVNDConstructStage().m_Overturning : nullptr;
}

}  // namespace

std::vector<CString> CQueryDictionaryX::GetTendonRelatedObj(CVNM_SynModel* model, const CString& kindName,
                                                            const CString& stageName) {
    if (!model) return {};
    const TendonsStages stages = TendonsStagesOf(model, kindName, stageName);
    return GetAllObjsWithTendon(model, stages.type, stages.numbers);
}

std::vector<CString> CQueryDictionaryX::GetValidTendon(CVNM_SynModel* model, std::vector<CString>& objects,
                                                       const CString& kindName, const CString& stageName) {
    if (!model) return {};
    if (objects.empty()) objects = GetTendonRelatedObj(model, kindName, stageName);
    const TendonsStages stages = TendonsStagesOf(model, kindName, stageName);
    std::vector<CString> tendons;
    for (const CString& object : objects)
        for (const CString& tendon : GetRelatedTendons(model, object, stages.type, stages.numbers))
            tendons.push_back(tendon);
    RemoveDuplicatesKeepOrder(tendons);
    std::sort(tendons.begin(), tendons.end());
    return tendons;
}

std::vector<CString> CQueryDictionaryX::GetValidOverturnObjName(const CVNM_SynModel* model, const CString& kindName,
                                                                const CString& stageName) {
    if (!model) return {};
    const TendonsStages stages = TendonsStagesOf(model, kindName, stageName);
    std::vector<CString> bodies;
    for (const unsigned number : stages.numbers) {
        const CVND_Overturning* overturning = TendonsOverturningOf(*model, stages.type, number);
        if (!overturning) continue;
        for (const CVND_OverturningItem& item : overturning->m_vecItem)
            if (!item.m_strName.IsEmpty()) bodies.push_back(item.m_strName);
    }
    RemoveDuplicatesKeepOrder(bodies);
    return bodies;
}

std::map<CString, std::vector<CString>> CQueryDictionaryX::GetValidFrustasWithSupports(
    const CVNM_SynModel* model, const CString& kindName, const CString& stageName, const CString& componentFilter) {
    if (!model) return {};
    // The component list only reads the model.
    const std::vector<CString> bodies =
        componentFilter.IsEmpty()
            ? GetValidNoFoundationObjName(const_cast<CVNM_SynModel*>(model), kindName, stageName)
            : string_tools::split_string(componentFilter, ",");
    const TendonsStages stages = TendonsStagesOf(model, kindName, stageName);
    std::map<CString, std::vector<CString>> piers;
    for (const unsigned number : stages.numbers) {
        const CVND_Overturning* overturning = TendonsOverturningOf(*model, stages.type, number);
        if (!overturning) continue;
        CString body;
        for (const CVND_OverturningItem& item : overturning->m_vecItem) {
            if (!item.m_strName.IsEmpty()) body = item.m_strName;
            if (body.IsEmpty() || std::find(bodies.begin(), bodies.end(), body) == bodies.end()) continue;
            if (piers.count(item.m_strPierName) != 0) continue;
            std::vector<CString>& supports = piers[item.m_strPierName];
            for (const CVND_OverturningPoint& point : item.m_vecPoint) supports.push_back(point.m_strName);
        }
    }
    return piers;
}

std::vector<CString> CQueryDictionaryX::GetValidOSTSecPos(CVNM_SynModel* model, const CString& kindName,
                                                          const CString& stageName, const CString& componentName) {
    std::vector<CString> marked;
    for (const CString& position : GetValidSecPos(model, kindName, stageName, componentName)) {
        CString upper = position;
        upper.MakeUpper();
        if (upper.Find("OST") >= 0 || upper.Find("0ST") >= 0) marked.push_back(position);
    }
    RemoveDuplicatesKeepOrder(marked);
    return marked;
}

int CQueryDictionaryX::GetOverTurnMethordId(const CVNM_SynModel* model, const CString& kindName,
                                            const CString& stageName) {
    if (!model || model->m_SynModelGeneral.m_General.m_bOverturn == 0) return 0;
    const TendonsStages stages = TendonsStagesOf(model, kindName, stageName);
    switch (stages.type) {
        case Vn::STAGE_CONSTRUCTION: {
            const CVNM_ConstructStage* stage = model->m_ConsStageTable.GetConstructStage(stageName);
            return stage ? stage->GetVNDConstructStage().m_Overturning.m_nCheckMethod : 0;
        }
        case Vn::STAGE_OPERATION: return model->m_Operation.GetVNDOperStage().m_Overturning.m_nCheckMethod;
        case Vn::STAGE_OVERLOAD:
            for (const CVND_OverLoadStage& stage : model->m_OverLoad.m_vecOverLoadStage)
                if (!stage.m_Overturning.m_vecItem.empty()) return stage.m_Overturning.m_nCheckMethod;
            return -1;
        default: return -1;
    }
}
