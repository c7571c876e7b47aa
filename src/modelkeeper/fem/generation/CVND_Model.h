#pragma once
// The design-model object of a synthesis model: the generator of its
// finite-element models. The base generates nothing.
#include "platform/afx/CObject.h"

namespace Json {
class Value;
}

class CVNF_Model;
class CVNM_SynModel;
struct VnModelPreprocessingOptions;

class CVND_Model : public CObject {
    DECLARE_SERIAL(CVND_Model)

public:
    CVND_Model() = default;
    ~CVND_Model() override = default;
    CVND_Model(const CVND_Model&) = delete;
    CVND_Model& operator=(const CVND_Model&) = delete;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override {}
    void Dump(CDumpContext& dc) const override { CObject::Dump(dc); }
    virtual void Copy(const CVND_Model& other);
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }
    virtual void RecalcFemObjects(CVNF_Model& model, const VnModelPreprocessingOptions& options);
    virtual void RecalcFemObjects_Model(CVNF_Model& model, const VnModelPreprocessingOptions& options);
    virtual CVNF_Model* GetVNF_Model() const { return nullptr; }

    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    // A new object of this class holding a copy of this one; null when the
    // class cannot be created.
    CVND_Model* Clone() const;
    void SetModelPointer() {}

private:
    CVNM_SynModel* m_pModel = nullptr;
};
