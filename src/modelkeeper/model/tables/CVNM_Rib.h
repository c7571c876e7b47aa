#pragma once
// The model's rib types, its child "m_Rib": the stiffening ribs that the
// plates of its folded-plate sections name. A new model holds one rib of
// each kind with its defaults.
#include <vector>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/CVNM_Basic.h"

class CVND_Rib;

class CVNM_Rib : public CVNMObject {
    DECLARE_SERIAL(CVNM_Rib)

public:
    CVNM_Rib();
    ~CVNM_Rib() override;
    CVNM_Rib(const CVNM_Rib&) = delete;
    CVNM_Rib& operator=(const CVNM_Rib&) = delete;

    // Null entries are stored as such and dropped on reading.
    void Serialize(CArchive& ar) override;
    // The other table's name and clones of its ribs.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // The four default ribs: plate, L, T and U, in that order.
    void Init() override;
    // The name only; the ribs are not in the JSON form.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    // The first rib of that exact name; null when none.
    const CVND_Rib* GetRibStruct(const CString& name) const;
    // Empties the name and deletes every rib.
    void Clear();

    CVNM_Basic m_Basic;
    // Owned; entries may be null.
    std::vector<CVND_Rib*> m_vecRib;

private:
    void DeleteRibs();
};
