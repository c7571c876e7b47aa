#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"

#include <algorithm>
#include <map>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/loads/liveload/LiveLoadElements.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int HXMovingLoadVersion = 3;
constexpr double HXMovingLoadTolerance = 1e-6;

bool HXMovingLoadNear(double a, double b) { return IsSameDouble(a, b, HXMovingLoadTolerance); }

template <class Record>
bool HXMovingLoadSameList(const std::vector<Record>& a, const std::vector<Record>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const Record& x, const Record& y) { return x.IsDataSame(y); });
}

// The impact factors are μ itself, which no design code takes above 1;
// the factors are scales of the live load.
constexpr model_record::FieldRange HXMovingLoadRanges[] = {
    {"m_dImpactFactor", 0, 1, ""},
    {"m_dImpactFactor_Ne", 0, 1, ""},
    {"m_dFactor1", 0, 100, ""},
    {"m_dFactor2", 0, 100, ""},
};

}  // namespace

void CVND_HXMovingLoad::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, HXMovingLoadVersion);
    SerializeFields(ar, m_strName, m_DeckElement, m_dTranverseCoffMode, m_vecHxfbLive, m_vecTransInfo,
                    m_dImpactFactor, m_dImpactFactor_Ne, m_nID);
    if (version >= 2) SerializeField(ar, m_dFactor1);
    if (version >= 3) SerializeField(ar, m_dFactor2);
}

void CVND_HXMovingLoad::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    RecordList2JsonOrNull(value["m_DeckElement"], m_DeckElement);
    value["m_dTranverseCoffMode"] = m_dTranverseCoffMode;
    RecordList2JsonOrNull(value["m_vecHxfbLive"], m_vecHxfbLive);
    RecordList2JsonOrNull(value["m_vecTransInfo"], m_vecTransInfo);
    value["m_dImpactFactor"] = m_dImpactFactor;
    value["m_dImpactFactor_Ne"] = m_dImpactFactor_Ne;
    value["m_dFactor1"] = m_dFactor1;
    value["m_dFactor2"] = m_dFactor2;
}

void CVND_HXMovingLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("横向移动荷载", value, HXMovingLoadRanges);
    TextFromJson(value, "m_strName", m_strName);
    Json2RecordList(value["m_DeckElement"], m_DeckElement);
    DoubleFromJson(value, "m_dTranverseCoffMode", m_dTranverseCoffMode);
    Json2RecordList(value["m_vecHxfbLive"], m_vecHxfbLive);
    Json2RecordList(value["m_vecTransInfo"], m_vecTransInfo);
    DoubleFromJson(value, "m_dImpactFactor", m_dImpactFactor);
    DoubleFromJson(value, "m_dImpactFactor_Ne", m_dImpactFactor_Ne);
    DoubleFromJson(value, "m_dFactor1", m_dFactor1);
    DoubleFromJson(value, "m_dFactor2", m_dFactor2);
}

bool CVND_HXMovingLoad::IsDataSame(const CVND_HXMovingLoad& other) const {
    return m_strName == other.m_strName && HXMovingLoadSameList(m_DeckElement, other.m_DeckElement) &&
           HXMovingLoadNear(m_dTranverseCoffMode, other.m_dTranverseCoffMode) &&
           HXMovingLoadSameList(m_vecHxfbLive, other.m_vecHxfbLive) &&
           HXMovingLoadSameList(m_vecTransInfo, other.m_vecTransInfo) &&
           HXMovingLoadNear(m_dImpactFactor, other.m_dImpactFactor) &&
           HXMovingLoadNear(m_dImpactFactor_Ne, other.m_dImpactFactor_Ne) &&
           HXMovingLoadNear(m_dFactor1, other.m_dFactor1) && HXMovingLoadNear(m_dFactor2, other.m_dFactor2);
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
