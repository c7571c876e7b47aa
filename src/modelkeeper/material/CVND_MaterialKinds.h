#pragma once
// The seven material kinds: concrete, reinforcing bar, prestressing steel,
// structural steel, masonry, cable and fibre composite. Each holds the design
// values of one grade of the model's design code and takes them from the
// code's grade record in UpdateByGuiFan; a grade the code lacks is reported
// and leaves the kind's values as they were.
#include "modelkeeper/material/CVND_Material.h"

// What every kind does alike from its field table, which the kinds' source
// keeps with the kind's archive version: its archive (the base's fields,
// then the kind's version and its own fields), its copy and its JSON form
// (the base's keys, then its own). A copy or an assignment of a kind takes
// the base's fields as the base copies them and the kind's own member by
// member.
template <class Kind>
class CVND_MaterialKind : public CVND_Material {
public:
    void Serialize(CArchive& ar) override;
    // The base fields of any material, and the kind's own from a material of
    // the same kind.
    void Copy(const CVND_Material& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

protected:
    CVND_MaterialKind() = default;
    CVND_MaterialKind(const CVND_MaterialKind& other) = default;
    CVND_MaterialKind(CVND_MaterialKind&& other) noexcept = default;
    CVND_MaterialKind& operator=(const CVND_MaterialKind& other) {
        if (&other != this) CVND_Material::Copy(other);
        return *this;
    }
};

class CVND_Concrete : public CVND_MaterialKind<CVND_Concrete> {
    DECLARE_SERIAL(CVND_Concrete)

public:
    void UpdateByGuiFan() override;
    int IsConcrete() const override { return 1; }

    int m_fR = 1;  // the cube strength grade, an int despite its name
    double m_fFck = 1.0;
    double m_fFtk = 1.0;
    double m_fFcd = 1.0;
    double m_fFtd = 1.0;
    double m_fckpco = 0.8;
    double m_ftkpco = 0.8;
    double m_fSigma_c = 1.0;
    double m_fSigma_b = 1.0;
    double m_fSigma_tp1 = 1.0;
    double m_fSigma_tp2 = 1.0;
    double m_fSigma_tp3 = 1.0;
    double m_fTau_c = 1.0;
    double m_fC = 1.0;
    double m_fSigma_c1 = 1.0;
    double m_fCodeValue1 = 1.0;
    double m_fCodeValue2 = 0.0;
    CString m_strCodeText1;
    CString m_strCodeText2;
    // The ultimate tensile strength of the railway editions. No grade record
    // of the codes carries it yet, so it stays 0; it is not stored.
    double m_fCt = 0.0;
};

class CVND_BarSteel : public CVND_MaterialKind<CVND_BarSteel> {
    DECLARE_SERIAL(CVND_BarSteel)

public:
    void UpdateByGuiFan() override;
    // A bar carries no shear: both are 0 whatever is stored.
    double GetPossion() const override { return 0.0; }
    double GetG() const override { return 0.0; }
    int IsSteel() const override { return 1; }

    double m_fFSk = 335.0;
    double m_fFSd = 0.0;
    double m_fFSdp = 0.0;
    double sigma_sZ = 0.0;
    double sigma_sF = 0.0;
    int m_bEpoxyResin = 0;
    int m_nCodeFlag = 0;
    double m_fCodeValue1 = 0.0;
    double m_fCodeValue2 = 0.0;
    double m_fCodeValue3 = 0.0;
    double m_fCodeValue4 = 0.0;
    // The tensile and compressive strengths of the railway editions. No
    // grade record of the codes carries them yet, so they stay 0; they are
    // not stored.
    double m_fFsRail = 0.0;
    double m_fFspRail = 0.0;
};

class CVND_PreStressSteel : public CVND_MaterialKind<CVND_PreStressSteel> {
    DECLARE_SERIAL(CVND_PreStressSteel)

public:
    // The diameter is always 15.2 afterwards, whatever the grade's.
    void UpdateByGuiFan() override;
    double GetPossion() const override { return 0.0; }
    double GetG() const override { return 0.0; }
    int IsPreStressTendon() const override { return 1; }

    double m_fPk = 0.0;
    double m_fPd = 0.0;
    double m_fPdp = 0.0;
    double m_fNorminalArea = 0.0;
    double m_dDiameter = 15.2;
    double m_fS = 0.0;
    int m_nType = 0;  // 1 strand, 2 threaded bar, 3 wire
    int m_bEpoxyResin = 0;
};

class CVND_PlateSteel : public CVND_MaterialKind<CVND_PlateSteel> {
    DECLARE_SERIAL(CVND_PlateSteel)

public:
    void UpdateByGuiFan() override;
    int IsSteel() const override { return 1; }

    double m_fSigma = 0.0;
    double m_fSigma_w = 0.0;
    double m_fTau = 0.0;
    double m_fCodeValue1 = 0.0;
    double m_fCodeValue2 = 0.0;
    double m_fCodeValue3 = 345.0;
    // The strength of the plate grade. No grade record of the codes carries
    // it yet, so it stays 0; it is not stored.
    double m_fFy = 0.0;
};

class CVND_Masonry : public CVND_MaterialKind<CVND_Masonry> {
    DECLARE_SERIAL(CVND_Masonry)

public:
    void UpdateByGuiFan() override;

    int m_nType = 0;
    double m_fSha = 0.0;
    double m_fRaj = 0.0;
    double m_fRlj = 0.0;
    double m_fRwlj = 0.0;
    double m_fRjj = 0.0;
    double m_fRc = 0.0;
    double m_fSigma_c = 0.0;
    double m_fSigma_b = 0.0;
    double m_fSigma_bl = 0.0;
    double m_fTau_c = 0.0;
    double m_fSigma_c1 = 0.0;
    CString m_strCodeText1;
    CString m_strCodeText2;
};

// A cable keeps its stored shear modulus and Poisson's ratio on update.
class CVND_LanSuo : public CVND_MaterialKind<CVND_LanSuo> {
    DECLARE_SERIAL(CVND_LanSuo)

public:
    void UpdateByGuiFan() override;

    double m_fCodeValue1 = 0.0;
    double m_fCodeValue2 = 0.0;
};

// A fibre composite takes only its modulus of the base values on update.
class CVND_XianWei : public CVND_MaterialKind<CVND_XianWei> {
    DECLARE_SERIAL(CVND_XianWei)

public:
    void UpdateByGuiFan() override;

    double m_fCodeValue1 = 0.0;
    double m_fCodeValue2 = 0.0;
    double m_fCodeValue3 = 0.0;
    int m_nFiberKind = 1;  // 1 carbon, 2 aramid, 3 glass
};

extern template class CVND_MaterialKind<CVND_Concrete>;
extern template class CVND_MaterialKind<CVND_BarSteel>;
extern template class CVND_MaterialKind<CVND_PreStressSteel>;
extern template class CVND_MaterialKind<CVND_PlateSteel>;
extern template class CVND_MaterialKind<CVND_Masonry>;
extern template class CVND_MaterialKind<CVND_LanSuo>;
extern template class CVND_MaterialKind<CVND_XianWei>;
