#include "modelkeeper/model/stages/CVNM_TransLoadMission.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/StageEntryFields.h"
#include "platform/macro/ModelScript.h"

IMPLEMENT_SERIAL(CVNM_TransLoadMission, CVNMObject, 1)

namespace {

// The inputs of the script's method go into the task; the display prefix
// of that method comes back, empty for an unknown method.
CString TakeMethodData(const ModelScript::VN4TLModel& script, CVND_TransLoadMission& task) {
    switch (script.m_nKind) {
        case 100:
            task.m_vecLeverData = script.m_vecLeverData;
            return "杠杆 ";
        case 101:
            task.m_vecEccData1 = script.m_vecEccData1;
            task.m_vecEccData2 = script.m_vecEccData2;
            task.m_vecEccData3 = script.m_vecEccData3;
            task.m_dEccValue1 = script.m_dEccValue1;
            task.m_dEccValue2 = script.m_dEccValue2;
            task.m_dEccValue3 = script.m_dEccValue3;
            return "偏压 ";
        case 102: {
            std::vector<double>* lists[] = {&task.m_vecPlateData1, &task.m_vecPlateData2, &task.m_vecPlateData3,
                                            &task.m_vecPlateData4, &task.m_vecPlateData5, &task.m_vecPlateData6,
                                            &task.m_vecPlateData7};
            for (int i = 0; i < 7; ++i) *lists[i] = script.m_vecPlateData[i];
            task.m_vecPlateInt = script.m_vecPlateInt;
            task.m_dPlateValue1 = script.m_dPlateValue1;
            task.m_dPlateValue2 = script.m_dPlateValue2;
            return "刚(铰)接 ";
        }
        case 103:
            task.m_GMParams = GMDistributionParams(script.m_GMParams);
            return "G-M ";
        default:
            return CString();
    }
}

// The name, then the task; neither has a JSON form here.
const auto& TransLoadTaskFields() {
    using record_fields::Field;
    using T = CVNM_TransLoadMission;
    static const auto table =
        record_fields::Fields(Field("m_Basic", &T::m_Basic).StoredAs<stage_entry_fields::OwnObject>(),
                              Field("m_TransLoadMission", &T::m_TransLoadMission));
    return table;
}

}  // namespace

CVNM_TransLoadMission::CVNM_TransLoadMission() { m_Basic.AttachTo(this); }

void CVNM_TransLoadMission::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, TransLoadTaskFields());
}

void CVNM_TransLoadMission::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_TransLoadMission::Copy(const CVNMObject& other) {
    const auto* mission = dynamic_cast<const CVNM_TransLoadMission*>(&other);
    if (!mission || mission == this) return;
    CVNMObject::Copy(other);
    record_fields::CopyFields(*this, *mission, TransLoadTaskFields());
}

int CVNM_TransLoadMission::GenTranLoadMissionFromScript(const ModelScript::VN4TLModel& script) {
    m_TransLoadMission.m_nMethod = script.m_nKind;
    m_TransLoadMission.m_strName = CString(script.m_strName);
    const CString prefix = TakeMethodData(script, m_TransLoadMission);
    SetName(prefix.IsEmpty() ? CString() : prefix + CString(script.m_strName));
    m_TransLoadMission.m_LiveLoad = CTranLoadLiveLoad(script.m_LoadInfo);
    m_TransLoadMission.m_nScriptValue = script.m_nScriptValue;
    return 1;
}
