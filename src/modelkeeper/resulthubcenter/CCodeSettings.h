#pragma once
// What the design code of a model says about checks, combinations and
// factors.
class CVNM_SynModel;
class CGuiFanP0;

class CCodeSettings {
public:
    CCodeSettings() = default;
    explicit CCodeSettings(CVNM_SynModel* model) : m_pModel(model) {}
    virtual ~CCodeSettings() = default;

    bool Initialize(CVNM_SynModel* model);
    CGuiFanP0* GetGuifan() const;

private:
    CVNM_SynModel* m_pModel = nullptr;
};
