#include "modelkeeper/component/curve/CVND_TransRibsLay.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kTransRibsLayVersion = 2;

}  // namespace

void CVND_TransRibsLay::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kTransRibsLayVersion);
    if (version != 1 && version != 2) ThrowUnknownVersion(ar);
    SerializeFields(ar, m_strMasterPlate, m_vecRibLay, m_bDiaphragm);
    if (version >= 2) SerializeFields(ar, m_bDoubleSide);
}

bool CVND_TransRibsLay::IsDataSame(const CVND_TransRibsLay& other) const {
    return m_strMasterPlate == other.m_strMasterPlate && IsSameRecordList(m_vecRibLay, other.m_vecRibLay) &&
           m_bDiaphragm == other.m_bDiaphragm && m_bDoubleSide == other.m_bDoubleSide;
}

void CVND_TransRibsLay::ToJsonValue(Json::Value& value) const {
    value["m_strMasterPlate"] = m_strMasterPlate.GetString();
    RecordListMemberToJson(value, "m_vecRibLay", m_vecRibLay);
    value["m_bDiaphragm"] = m_bDiaphragm;
    value["m_bDoubleSide"] = m_bDoubleSide;
}

void CVND_TransRibsLay::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strMasterPlate", m_strMasterPlate);
    RecordListMemberFromJson(value, "m_vecRibLay", m_vecRibLay);
    IntFromJson(value, "m_bDiaphragm", m_bDiaphragm);
    IntFromJson(value, "m_bDoubleSide", m_bDoubleSide);
}
