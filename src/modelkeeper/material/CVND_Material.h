#pragma once
// A material of a model: the values of one grade of the model's design code,
// built by the model's material table from the user's definition. Sections,
// components and elements never hold one; they hold a material reference and
// ask the table for the material when they need its values.
//
// Stored moduli are in MPa and unit weights in kN/m3, as the design code
// gives them; the accessors answer in Pa and kg/m3.
#include <json/forwards.h>

#include "modelkeeper/material/MatCacheData.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CGuiFanMatBase;
class CGuiFanP0;
class CVNM_SynModel;

class CVND_Material : public CObject {
    DECLARE_SERIAL(CVND_Material)

public:
    CVND_Material() = default;
    ~CVND_Material() override = default;
    // A copy has no model.
    CVND_Material(const CVND_Material& other);
    // What a copy holds, its texts taken instead of copied, and no model:
    // the lists of bars that hold a material each grow and pass them on by
    // moves. An assignment copies, as the kind's fields follow the other's
    // class there.
    CVND_Material(CVND_Material&& other) noexcept;
    CVND_Material& operator=(const CVND_Material& other);

    void Serialize(CArchive& ar) override;
    // The base fields of the other material; the model pointer stays.
    virtual void Copy(const CVND_Material& other);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Takes the grade's values from the model's design code; the base has
    // none to take.
    virtual void UpdateByGuiFan() {}
    // Elastic modulus in Pa; a modulus not above 0 is reported.
    virtual double GetE() const;
    // Poisson's ratio; a ratio outside [0, 0.5) is reported.
    virtual double GetPossion() const;
    // Shear modulus in Pa; a stored 0 stands for half of E.
    virtual double GetG() const;
    // Density in kg/m3, with g = 9.8.
    virtual double GetMass() const;
    virtual double GetThermal() const { return m_fAlfa; }
    virtual int IsConcrete() const { return 0; }
    virtual int IsSteel() const { return 0; }
    virtual int IsPreStressTendon() const { return 0; }

    // A new material of the type's kind; null for a type without a kind
    // (0, 6, 8 or unknown). The caller owns it.
    static CVND_Material* CreateMaterialObject(VND_MatType type);
    // A new material of this one's class holding its values; the caller owns it.
    CVND_Material* Clone() const;

    // The design code of the owning model; null, reported, without a model.
    CGuiFanP0* GetGuiFan() const;
    // The design code's grade of this material's own type and name; null
    // without a model or a code.
    const CGuiFanMatBase* GetGuiFanMatPreSteel() const;
    // The bar values of the grade named by m_strCodeName, when the code has
    // such a bar grade; otherwise the cache stays as it was.
    void PrepareCacheData();
    const MatCacheData& GetCacheData() const { return m_CacheData; }

    // The grade name in the design code, such as "C50" or "HRB400".
    CString GetGuifanName() const { return m_strCodeName; }
    void SetGuifanName(const CString& name) { m_strCodeName = name; }
    VND_MatType GetEMatType() const { return m_MatInfo.m_MatType; }

    // The owning model; not owned.
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // The id of the definition the material was built from.
    UINT id() const { return m_nID; }
    void set_id(UINT id) { m_nID = id; }

    VND_MatInfo m_MatInfo;
    CString m_strCodeName;
    CString m_strRemarks;
    double m_fExtraValue = 0.0;
    int m_nFactorSwitch = -1;
    double m_fE = 0.0;
    double m_fG = 0.0;
    double m_fAlfa = 0.0;
    double m_fPossion = 0.0;
    double m_fGama = 0.0;
    // -1.0 stands for a factor not given.
    double m_fFactor1 = -1.0;
    double m_fFactor2 = -1.0;

protected:
    // The base's version and stored fields, as Serialize stores and loads
    // them; inPlace loads them into the material itself instead of into a
    // copy first, so that an archive cut short leaves the fields read
    // before the cut as read.
    void ArchiveBaseFields(CArchive& ar, bool inPlace);

private:
    // The stored fields once, in the archive's order; each form is written
    // from it. The model and the cache are no stored fields.
    static const auto& FieldTable();

    CVNM_SynModel* m_pModel = nullptr;
    MatCacheData m_CacheData;
    UINT m_nID = 0;
};

// Both factors still at -1.0 after reading an archive of version 4 or older
// become 1.0 with the switch on and 0.0 with it off.
void ApplyOldFactorRule(int version, int factorSwitch, double& factor1, double& factor2);
