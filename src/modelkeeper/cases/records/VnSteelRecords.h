#pragma once
// The reinforcement that crosses a section as the model hands it to the
// checks: bundles of ordinary bars and prestressing tendons, the transverse
// steel of a stretch of a curve component, the crossings of a section and
// the transverse or vertical tendons of a section. Materials are looked up
// by material id in the longitudinal material tables.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2D.h"

class CArchive;
class CVNM_SynModel;
class CVnBlockFile;

namespace Vn {

class VnLongitudinalSteelAndTendon;
struct VnLongitudinalSteel;
struct VnLongitudinalTendon;

class VnSteel {
public:
    virtual void GetIDString(CString& out) const = 0;
    // The material's name as the table gives it: the first form with full.
    virtual CString GetMatName(const VnLongitudinalSteelAndTendon* table, bool full) const = 0;

    int m_nID = 0;
    int m_nMatID = 0;
    unsigned m_nRef = 0;
    CVnPoint2D m_Pos;
    int m_nCount = 0;
    int m_nSubSection = 0;  // 1-based

protected:
    VnSteel() = default;
    VnSteel(const VnSteel&) = default;
    VnSteel& operator=(const VnSteel&) = default;
    ~VnSteel() = default;
};

class VnBar : public VnSteel {
public:
    void GetIDString(CString& out) const override;
    CString GetMatName(const VnLongitudinalSteelAndTendon* table, bool full) const override;
    const VnLongitudinalSteel* GetBarMat(const VnLongitudinalSteelAndTendon* table) const;
    int GetMatID(const VnLongitudinalSteelAndTendon* table) const;
    double GetWholeArea(const VnLongitudinalSteelAndTendon* table) const;

    bool Read(CVnBlockFile* file);
    void Write(CVnBlockFile* file) const;
    bool operator==(const VnBar& other) const;

    int m_bInSection = 1;
    int m_nBarValue2 = 2;
};

class VnTendon : public VnSteel {
public:
    void GetIDString(CString& out) const override;
    CString GetMatName(const VnLongitudinalSteelAndTendon* table, bool full) const override;
    const VnLongitudinalTendon* GetTendonMat(const VnLongitudinalSteelAndTendon* table) const;
    double GetWholeArea(const VnLongitudinalSteelAndTendon* table) const;
    double GetHoleArea(const VnLongitudinalSteelAndTendon* table) const;

    // Both near zero empties the list; otherwise it holds exactly the two.
    void SetSigmaP0andEf(double initial, double effective);
    double GetSigmaP0() const;
    double GetSigmaEf() const;
    void SetTendonsStatus(bool castEarlier, bool tensioned);
    bool IsTensiled() const { return m_nStatus == 2 || m_nStatus == 3; }
    bool IsPreStageCasted() const { return m_nStatus == 0 || m_nStatus == 3; }

    bool Read(CVnBlockFile* file);
    void Write(CVnBlockFile* file) const;
    bool operator==(const VnTendon& other) const;

    // 0 cast earlier, not tensioned; 1 neither; 2 tensioned only; 3 both.
    unsigned char m_nStatus = 0;
    double m_dValue = 0;
    std::vector<double> m_vecPrestress;
    int m_nTendonValue = 0;
};

struct VnVerSteel {
    double m_dSpacing = 0;
    double m_dArea = 0;
    double m_dLength = 0;
    double m_dDiameter = 0;
    unsigned m_nMatValue = 0;
    CString m_strMaterial;
    int m_nFlag = 1;
    int m_nLegs = 0;
    int m_nOption = 1;
    int m_nBarCount = 0;  // never stored
    int m_nValue = 0;

    bool Read(CVnBlockFile* file);
    void Write(CVnBlockFile* file) const;

    friend bool operator==(const VnVerSteel&, const VnVerSteel&) = default;
};

struct VnSteelTendonInfo {
    int m_nKind = 0;
    int m_nType = 0;
    double m_dDiameter = 0;  // 0: m_dArea is given
    CString m_strMaterial;
    int m_nRef1 = 1;
    int m_nRef2 = 1;
    double m_dArea = 0;
    int m_nRef3 = 0;
    int m_bBent = 0;
    double m_dAngle = 0;
    CVnPoint2D m_Pos;
    double m_dDistance = 0;    // not stored in block form
    double m_dShapePos = -1.0;  // never stored
    int m_nValue = 0;
    int m_nIndex = 0;
    const void* m_pLink = nullptr;  // never stored

    double GetArea() const;
    bool Read(CVnBlockFile* file);
    void Write(CVnBlockFile* file) const;
    void Serialize(CArchive& ar);

    friend bool operator==(const VnSteelTendonInfo&, const VnSteelTendonInfo&) = default;
};

struct DetailTendonProp {
    CString m_strMatName = "d=25_PSB830";
    double m_dRetraction = 0;
    double m_dFriction = 0;
    double m_dDeviation = 0;
    double m_dRelaxation = 0;
    double m_dE = 0;
    double m_dTensileStrength = 0;

    friend bool operator==(const DetailTendonProp&, const DetailTendonProp&) = default;
};

struct SectionTendon {
    CString m_strMaterial;
    int m_nLegs = 0;
    double m_dDiameter = 0;
    double m_dSpacing = 1.0;
    double m_dLength = 1.0;
    double m_dControlStress = 1.0;
    int m_bOverTension = 0;
    int m_nValue = 0;
    double m_dArea = 0;

    double GetUltraTensileFactor() const { return m_bOverTension ? 0.9 : 1.0; }
    // The properties of the tendon material of this name, from the model's
    // tendon materials and the design code's prestressing steel, and the
    // area of its strands; false without the material, or without the code's
    // steel (the material's own values stay filled).
    bool FillPropData(const CVNM_SynModel* model, DetailTendonProp& out);
    void Print() const;
    bool Read(CVnBlockFile* file);
    void Write(CVnBlockFile* file) const;

    friend bool operator==(const SectionTendon&, const SectionTendon&) = default;
};

}  // namespace Vn
