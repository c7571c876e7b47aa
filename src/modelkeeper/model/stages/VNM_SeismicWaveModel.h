#pragma once
// A seismic wave model: one of the model kinds that the project's model
// table holds beside the synthesis models. It carries a name and a data
// record that holds no data yet.
#include "modelkeeper/core/CVNM_Basic.h"

class CArchive;

class VND_SeismicWaveModel {
public:
    // Only the version.
    void Serialize(CArchive& ar);
};

class VNM_SeismicWaveModel : public CVNMObject {
    DECLARE_SERIAL(VNM_SeismicWaveModel)

public:
    VNM_SeismicWaveModel();
    ~VNM_SeismicWaveModel() override = default;

    void Serialize(CArchive& ar) override;
    // Only from another seismic wave model; any other object leaves this
    // one unchanged, base part included.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVNM_Basic m_Basic;
    VND_SeismicWaveModel m_SeismicWaveModel;
};
