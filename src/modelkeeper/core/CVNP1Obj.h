#pragma once
// Base of the interchange objects that model objects carry for the host's
// pre-processing editors. It holds no data; editors derive their own.
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CVNMObject;
class CVNM_SynModel;

class CVNP1Obj : public CObject {
    DECLARE_SERIAL(CVNP1Obj)

public:
    CVNP1Obj() = default;
    ~CVNP1Obj() override = default;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override {}
    void Dump(CDumpContext& dc) const override { CObject::Dump(dc); }
    virtual void SerializeCacheData(CArchive& ar);
    // A plain interchange object has nothing worth copying.
    virtual CVNP1Obj* Clone() { return nullptr; }
    virtual void P12P0(CVNMObject* object) { (void)object; }
    virtual void P02P1(CVNMObject* object) { (void)object; }
    virtual void SetNeedSynchronizeFlag(int flag) { (void)flag; }
    virtual void Diagnose() {}
    virtual void DiagnoseWithModel(CVNM_SynModel* model) { (void)model; }
    virtual void TestExportDataFile(const CString& folder) const { (void)folder; }
};
