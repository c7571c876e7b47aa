#pragma once
// One entry of the model's steel table: the ordinary reinforcement of one component, whose
// name the entry bears, held by its steel object. Its items, layout and
// stored form come with the ordinary reinforcement; until then the steel
// object is neither stored nor copied.
#include <map>
#include <memory>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/steel/CVnSteel.h"

class CVNM_Steel : public CVNMObject {
    DECLARE_SERIAL(CVNM_Steel)

public:
    CVNM_Steel();
    ~CVNM_Steel() override;

    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Whether the entry holds no ordinary reinforcement; it holds none until its items
    // are built.
    virtual int IsEmpty(int flag) const {
        (void)flag;
        return 1;
    }

    // The entry's steel object; null when it has none.
    CVnSteel* GetSteel() const { return m_pSteel.get(); }
    void SetSteel(std::unique_ptr<CVnSteel> steel) { m_pSteel = std::move(steel); }

    // Renames the reference lines of the entry's distributed steel; the
    // distributed steel comes with the steel entry, so there is none yet.
    void ReplaceRefLine(const std::map<CString, CString>& renames);

    CVNM_Basic m_Basic;

private:
    std::unique_ptr<CVnSteel> m_pSteel;
};
