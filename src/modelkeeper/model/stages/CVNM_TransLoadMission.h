#pragma once
// One task of a transverse load distribution model, filled by the user or
// from a model script.
#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/loads/liveload/CVND_TransLoadMission.h"

namespace ModelScript {
struct VN4TLModel;
}

class CVNM_TransLoadMission : public CVNMObject {
    DECLARE_SERIAL(CVNM_TransLoadMission)

public:
    CVNM_TransLoadMission();
    ~CVNM_TransLoadMission() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    // Takes the method, its inputs, the live load and the script value from
    // the record; the task is named by the method's prefix and the record's
    // name (an unknown method gives an empty name and keeps all inputs).
    int GenTranLoadMissionFromScript(const ModelScript::VN4TLModel& script);

    CVNM_Basic m_Basic;
    CVND_TransLoadMission m_TransLoadMission;
};
