#pragma once
// One entry of the model's tendon table: the tendons of one component, whose
// name the entry bears, held by its tendon object. Its items, layout and
// stored form come with the tendons; until then the tendon object is neither
// stored nor copied.
#include <memory>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/tendon/CVnTendon.h"

class CVNM_Tendon : public CVNMObject {
    DECLARE_SERIAL(CVNM_Tendon)

public:
    CVNM_Tendon();
    ~CVNM_Tendon() override;

    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Whether the entry holds no tendons; it holds none until its items
    // are built.
    virtual int IsEmpty(int flag) const {
        (void)flag;
        return 1;
    }

    // The entry's tendon object; null when it has none.
    CVnTendon* GetTendon() const { return m_pTendon.get(); }
    void SetTendon(std::unique_ptr<CVnTendon> tendon) { m_pTendon = std::move(tendon); }
    // The material and layout of the tendon instance; false without a
    // tendon object or for an instance it does not know.
    bool FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const {
        return m_pTendon && m_pTendon->FindTendonProp(id, material, layout);
    }

    CVNM_Basic m_Basic;

private:
    std::unique_ptr<CVnTendon> m_pTendon;
};
