#pragma once
// One design code of the project. Its data lives in the code manager; the
// entry only names it.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_GuiFan : public CVNMObject {
    DECLARE_SERIAL(CVNM_GuiFan)

public:
    CVNM_GuiFan() = default;
    ~CVNM_GuiFan() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_strName; }

    void* m_pCodeData = nullptr;
    CString m_strData1;
    CString m_strData2;
    CString m_strName;
};
