#pragma once
// One rigid arm of a model: a named group of node sets joined by rigid arms.
#include <vector>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_RigidArm : public CVNMObject {
    DECLARE_SERIAL(CVNM_RigidArm)

public:
    CVNM_RigidArm();
    ~CVNM_RigidArm() override = default;
    CVNM_RigidArm(const CVNM_RigidArm&) = delete;
    CVNM_RigidArm& operator=(const CVNM_RigidArm&) = delete;

    // The name, then an int count of node sets and each set's own form.
    // Arms stored while the sets had no stored form hold the count 0 and
    // read as before.
    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // A changed rigid arm is not announced to its model.
    void SendRelationModifyFlag() override {}
    // The name and the node sets' expressions; a document without the sets
    // leaves those in memory as they are.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVNM_Basic m_Basic;
    std::vector<CVND_NodeSet> m_vecNodeSet;

private:
    static const auto& FieldTable();
};
