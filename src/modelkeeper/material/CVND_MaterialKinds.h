#pragma once
// The seven material kinds: concrete, reinforcing bar, prestressing steel,
// structural steel, masonry, cable and fibre composite. Each holds the design
// values of one grade of the model's design code and takes them from the
// code's grade record in UpdateByGuiFan; a grade the code lacks is reported
// and leaves the kind's values as they were.
#include "modelkeeper/material/CVND_Material.h"

class CVND_Concrete : public CVND_Material {
    DECLARE_SERIAL(CVND_Concrete)

public:
    CVND_Concrete() = default;
    CVND_Concrete(const CVND_Concrete& other) : CVND_Material() { Copy(other); }
    CVND_Concrete& operator=(const CVND_Concrete& other);

    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Material& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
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

class CVND_BarSteel : public CVND_Material {
    DECLARE_SERIAL(CVND_BarSteel)

public:
    CVND_BarSteel() = default;
    CVND_BarSteel(const CVND_BarSteel& other) : CVND_Material() { Copy(other); }
    CVND_BarSteel& operator=(const CVND_BarSteel& other);

    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Material& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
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

class CVND_PreStressSteel : public CVND_Material {
    DECLARE_SERIAL(CVND_PreStressSteel)

public:
    CVND_PreStressSteel() = default;
    CVND_PreStressSteel(const CVND_PreStressSteel& other) : CVND_Material() { Copy(other); }
    CVND_PreStressSteel& operator=(const CVND_PreStressSteel& other);

    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Material& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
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

class CVND_PlateSteel : public CVND_Material {
    DECLARE_SERIAL(CVND_PlateSteel)

public:
    CVND_PlateSteel() = default;
    CVND_PlateSteel(const CVND_PlateSteel& other) : CVND_Material() { Copy(other); }
    CVND_PlateSteel& operator=(const CVND_PlateSteel& other);

    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Material& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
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

class CVND_Masonry : public CVND_Material {
    DECLARE_SERIAL(CVND_Masonry)

public:
    CVND_Masonry() = default;
    CVND_Masonry(const CVND_Masonry& other) : CVND_Material() { Copy(other); }
    CVND_Masonry& operator=(const CVND_Masonry& other);

    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Material& other) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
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
class CVND_LanSuo : public CVND_Material {
    DECLARE_SERIAL(CVND_LanSuo)

public:
    CVND_LanSuo() = default;
    CVND_LanSuo(const CVND_LanSuo& other) : CVND_Material() { Copy(other); }
    CVND_LanSuo& operator=(const CVND_LanSuo& other);

    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Material& other) override;
    void UpdateByGuiFan() override;

    double m_fCodeValue1 = 0.0;
    double m_fCodeValue2 = 0.0;
};

// A fibre composite takes only its modulus of the base values on update.
class CVND_XianWei : public CVND_Material {
    DECLARE_SERIAL(CVND_XianWei)

public:
    CVND_XianWei() = default;
    CVND_XianWei(const CVND_XianWei& other) : CVND_Material() { Copy(other); }
    CVND_XianWei& operator=(const CVND_XianWei& other);

    void Serialize(CArchive& ar) override;
    void Copy(const CVND_Material& other) override;
    void UpdateByGuiFan() override;

    double m_fCodeValue1 = 0.0;
    double m_fCodeValue2 = 0.0;
    double m_fCodeValue3 = 0.0;
    int m_nFiberKind = 1;  // 1 carbon, 2 aramid, 3 glass
};
