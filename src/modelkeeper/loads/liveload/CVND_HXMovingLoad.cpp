#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"

#include <algorithm>
#include <map>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/loads/liveload/LiveLoadElements.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int HXMovingLoadVersion = 3;
constexpr double HXMovingLoadTolerance = 1e-6;

// The impact factors are μ itself, which no design code takes above 1;
// the factors are scales of the live load.
constexpr model_record::FieldRange HXMovingLoadRanges[] = {
    {"m_dImpactFactor", 0, 1, ""},
    {"m_dImpactFactor_Ne", 0, 1, ""},
    {"m_dFactor1", 0, 100, ""},
    {"m_dFactor2", 0, 100, ""},
};

using record_fields::Field;
using record_fields::kCompare;
using record_fields::kJson;

// The archive's order, the factors added at its end by versions 2 and 3.
// The id is neither in the JSON form nor compared; the lists are written
// null when empty and read empty when their keys are missing, where every
// other missing key keeps its field.
const auto& HXMovingLoadFields() {
    using Load = CVND_HXMovingLoad;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Load::m_strName),
        Field("m_DeckElement", &Load::m_DeckElement).EmptyListAsNull().AbsentReadsNull(),
        Field("m_dTranverseCoffMode", &Load::m_dTranverseCoffMode),
        Field("m_vecHxfbLive", &Load::m_vecHxfbLive).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecTransInfo", &Load::m_vecTransInfo).EmptyListAsNull().AbsentReadsNull(),
        Field("m_dImpactFactor", &Load::m_dImpactFactor), Field("m_dImpactFactor_Ne", &Load::m_dImpactFactor_Ne),
        Field("m_nID", &Load::m_nID).Without(kJson | kCompare), Field("m_dFactor1", &Load::m_dFactor1).Since(2),
        Field("m_dFactor2", &Load::m_dFactor2).Since(3));
    return table;
}

}  // namespace

void CVND_HXMovingLoad::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, HXMovingLoadVersion);
    record_fields::ArchiveFields(ar, *this, HXMovingLoadFields(), version);
}

void CVND_HXMovingLoad::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, HXMovingLoadFields());
}

void CVND_HXMovingLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("横向移动荷载", value, HXMovingLoadRanges);
    record_fields::ReadJsonFields(value, *this, HXMovingLoadFields());
}

// Doubles within the tolerance, lists entry by entry.
bool CVND_HXMovingLoad::IsDataSame(const CVND_HXMovingLoad& other) const {
    return record_fields::SameFields(*this, other, HXMovingLoadFields(),
                                     record_fields::RecordsAtMost{HXMovingLoadTolerance});
}

void CVND_HXMovingLoad::GetDeckElements(const CVNF_Model& model, std::vector<unsigned>& ids) const {
    LiveLoadDeckElements(m_DeckElement, model, CString(), ids);
}

void CVND_HXMovingLoad::GetBeamElements(const CVNF_Model& model, std::vector<unsigned>& ids) const {
    GetDeckElements(model, ids);
}

void CVND_HXMovingLoad::GetAnalysisElements(const CVNF_Model& model, std::vector<unsigned>& ids) const {
    LiveLoadAnalysisElements(model, ids);
}

void CVND_HXMovingLoad::GetDeckTransversePoints(const CVNM_SynModel* model, std::vector<CDblPoint3>& points) const {
    points.clear();
    if (!model) return;
    std::vector<CVND_CompElement*> elements;
    for (const CVND_ConstructSet& set : m_DeckElement) {
        std::vector<CVND_CompElement*> setElements;
        set.GetElementList(setElements, &model->m_ComponentTable, CString());
        elements.insert(elements.end(), setElements.begin(), setElements.end());
    }
    std::erase(elements, nullptr);
    std::stable_sort(elements.begin(), elements.end(),
                     [](const CVND_CompElement* a, const CVND_CompElement* b) { return a->GetID() < b->GetID(); });
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i == 0) {
            if (const CVND_CompNode* left = elements[i]->GetLeftCompNode()) points.push_back(left->GetPoint());
        }
        if (const CVND_CompNode* right = elements[i]->GetRightCompNode()) points.push_back(right->GetPoint());
    }
}

void CVND_HXMovingLoad::GetDeckTransversePoints(const CVNM_SynModel* model, std::vector<CDblPoint>& points) const {
    std::vector<CDblPoint3> chain;
    GetDeckTransversePoints(model, chain);
    points.clear();
    for (const CDblPoint3& point : chain) points.push_back(point.XY());
}

double CVND_HXMovingLoad::GetDeckTransversePointsZ(const CVNM_SynModel* model) const {
    std::vector<CDblPoint3> chain;
    GetDeckTransversePoints(model, chain);
    if (chain.empty()) return 0.0;
    return std::min_element(chain.begin(), chain.end(),
                            [](const CDblPoint3& a, const CDblPoint3& b) { return a.z < b.z; })
        ->z;
}
