#pragma once
// The project-wide settings that the host's views and tables read: the
// name and the record of drawing values. The stage display, query and
// cycle-dialog settings join them with their own classes.
#include "modelkeeper/core/CVNM_Basic.h"

class CArchive;

// Drawing values whose meaning lies with the host; kept, copied and
// archived as they are.
struct GlobalDrawSettingData {
    GlobalDrawSettingData();
    void Serialize(CArchive& ar);

    int m_nHead[6];
    bool m_bHead = true;
    CString m_strHead;
    int m_nValue[23];
    double m_dNumber[8];
    bool m_bFlag[4];
    CString m_strTail;
    int m_nTail = 1;
};

class CVNM_GlobalDrawSetting : public CVNMObject {
    DECLARE_SERIAL(CVNM_GlobalDrawSetting)

public:
    CVNM_GlobalDrawSetting();
    ~CVNM_GlobalDrawSetting() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVNM_Basic m_Basic;
    GlobalDrawSettingData m_Data;
};
