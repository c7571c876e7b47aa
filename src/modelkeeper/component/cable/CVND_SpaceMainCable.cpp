#include "modelkeeper/component/cable/CVND_SpaceMainCable.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

IMPLEMENT_SERIAL(CVND_SpaceMainCable, CVND_CurveComponent, 1)

namespace {

constexpr int kSpaceMainCableArchiveVersion = 1;
constexpr double kSpaceMainCableSameTolerance = 1e-6;

bool SpaceMainCableNear(double a, double b) { return std::fabs(a - b) <= kSpaceMainCableSameTolerance; }

}  // namespace

CVND_SpaceMainCable::CVND_SpaceMainCable() = default;

CVND_SpaceMainCable::~CVND_SpaceMainCable() = default;

void CVND_SpaceMainCable::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    // Nothing depends on the stored value.
    SerializeVersion(ar, kSpaceMainCableArchiveVersion);
    SerializeFields(ar, m_CableMatInfo, m_dParam1, m_nParam1, m_nParam2, m_strParam, m_dParam2, m_vecNodeInfo,
                    m_vecDerrickInfo);
}

void CVND_SpaceMainCable::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_SpaceMainCable::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    const auto* source = dynamic_cast<const CVND_SpaceMainCable*>(&other);
    if (!source || source == this) return;
    m_CableMatInfo = source->m_CableMatInfo;
    m_dParam1 = source->m_dParam1;
    m_nParam1 = source->m_nParam1;
    m_nParam2 = source->m_nParam2;
    m_strParam = source->m_strParam;
    m_dParam2 = source->m_dParam2;
    m_vecNodeInfo = source->m_vecNodeInfo;
    m_vecDerrickInfo = source->m_vecDerrickInfo;
}

bool CVND_SpaceMainCable::IsDataSame(const CVND_Component& other) const {
    if (const auto* cable = dynamic_cast<const CVND_SpaceMainCable*>(&other)) {
        if (!m_CableMatInfo.IsDataSame(cable->m_CableMatInfo) || !SpaceMainCableNear(m_dParam1, cable->m_dParam1) ||
            !SpaceMainCableNear(m_dParam2, cable->m_dParam2) || m_nParam1 != cable->m_nParam1 || m_nParam2 != cable->m_nParam2 ||
            m_strParam != cable->m_strParam || !IsSameRecordList(m_vecNodeInfo, cable->m_vecNodeInfo) ||
            !IsSameRecordList(m_vecDerrickInfo, cable->m_vecDerrickInfo))
            return false;
    }
    return CVND_Component::IsDataSame(other);
}

void CVND_SpaceMainCable::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    m_CableMatInfo.ToJsonValue(value["m_CableMatInfo"]);
    value["m_dParam1"] = m_dParam1;
    value["m_nParam1"] = m_nParam1;
    value["m_nParam2"] = m_nParam2;
    value["m_strParam"] = m_strParam.GetString();
    value["m_dParam2"] = m_dParam2;
    RecordListMemberToJson(value, "m_vecNodeInfo", m_vecNodeInfo);
    RecordListMemberToJson(value, "m_vecDerrickInfo", m_vecDerrickInfo);
}

// The cable's own members are read before anything is replaced, so that a
// value of the wrong type leaves them as they were.
void CVND_SpaceMainCable::FromJsonValue(const Json::Value& value) {
    VND_MatInfo material = m_CableMatInfo;
    if (value.isMember("m_CableMatInfo")) material.FromJsonValue(value["m_CableMatInfo"]);
    double param1 = m_dParam1;
    DoubleFromJson(value, "m_dParam1", param1);
    int flag1 = m_nParam1;
    IntFromJson(value, "m_nParam1", flag1);
    int flag2 = m_nParam2;
    IntFromJson(value, "m_nParam2", flag2);
    CString text = m_strParam;
    TextFromJson(value, "m_strParam", text);
    double param2 = m_dParam2;
    DoubleFromJson(value, "m_dParam2", param2);
    std::vector<CVND_SMCNodeInfo> nodes = m_vecNodeInfo;
    RecordListMemberFromJson(value, "m_vecNodeInfo", nodes);
    std::vector<CVND_SMCDerrickInfo> derricks = m_vecDerrickInfo;
    RecordListMemberFromJson(value, "m_vecDerrickInfo", derricks);

    CVND_CurveComponent::FromJsonValue(value);
    m_CableMatInfo = material;
    m_dParam1 = param1;
    m_nParam1 = flag1;
    m_nParam2 = flag2;
    m_strParam = text;
    m_dParam2 = param2;
    m_vecNodeInfo = std::move(nodes);
    m_vecDerrickInfo = std::move(derricks);
}

void CVND_SpaceMainCable::Install(const VnModelPreprocessingOptions& options) { (void)options; }
