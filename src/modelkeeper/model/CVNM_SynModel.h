#pragma once
// One bridge model of a project.
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_SynModel : public CVNMObject {
    DECLARE_SERIAL(CVNM_SynModel)

public:
    CVNM_SynModel();
    ~CVNM_SynModel() override;

    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    // Passes a change notice of one of the model's objects on to the objects
    // that may depend on it.
    void NotifyObjectModified(CVNMObject* object);

    int main_cable_shape_finding_status() const { return m_nMainCableShapeFindingStatus; }
    void set_main_cable_shape_finding_status(int status) { m_nMainCableShapeFindingStatus = status; }
    CVNM_SynModel* main_cable_shape_finding_model() const { return m_pMainCableShapeFindingModel; }
    bool IsMainCableShapeFindingSucceeded() const {
        return m_nMainCableShapeFindingStatus == 1 && m_pMainCableShapeFindingModel;
    }
    // Drops the shape-finding copy and, when make is true and the host has
    // counted no error, makes a new one from this model.
    void ResetMainCableShapeFindingModel(bool make);

    CVNM_Basic m_Basic;

private:
    int m_nMainCableShapeFindingStatus = -1;
    CVNM_SynModel* m_pMainCableShapeFindingModel = nullptr;
};
