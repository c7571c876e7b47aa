#pragma once
// The results of the inclined-section (shear) check: of one section, of
// both ends of an element, of a check section met in the search for the
// inclined crack, of a check point of a member with its two sections, and
// of all check points of one component in both planes, with their stored
// forms and their report text.
#include <cstddef>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/results/forces/Force.h"

class CVnBlockFile;
class CVnGraphicDxf;
struct _CompFemModel;

namespace VnData {

class ElementSimpleEffect;
class NodeSimpleEffect;

// One input of the prestress-degree computation.
struct PrestressDegreeItem {
    friend bool operator==(const PrestressDegreeItem&, const PrestressDegreeItem&) = default;

    unsigned m_nElementID = 0;
    bool m_bLeft = true;
    double m_dDegree = 0.0;
    double m_dMoment = 0.0;
    CString m_strComb;
};

class SectShearStrength {
public:
    // The stored size of a record with an empty detail name.
    static constexpr std::size_t kStoredBytes = 141;

    SectShearStrength() = default;
    SectShearStrength(const SectShearStrength&) = default;
    SectShearStrength(SectShearStrength&&) = default;
    SectShearStrength& operator=(const SectShearStrength&) = default;
    SectShearStrength& operator=(SectShearStrength&&) = default;
    virtual ~SectShearStrength();

    virtual void Write(CVnBlockFile* file) const;
    // A field that does not read fails the block.
    virtual void Read(CVnBlockFile* file);
    virtual void Print() const;

    // Whether the inclined crack is a sound one: no span boundary lies in
    // its range and the shear keeps its sign there. (m_bValid says whether
    // the section was calculated at all.)
    bool IsValid() const { return m_bSpanLine == 0 && m_bShearSignChange == 0; }
    // The query table: row 0 of eleven columns the resistance, the design
    // shear, the largest shear in the crack range, the upper limit, the
    // lower limit, the upper and the lower limit again, the resistances of
    // concrete with stirrups, of bent bars and of bent tendons, and the
    // safety factor (the resistance, the shear and the factor 1e30 for an
    // unsound crack); row 4 the pass flags of the resistance (column 0), the
    // upper limit (3 and 6) and the lower limit (4), or -1e30 for a section
    // that was not calculated.
    void Fill(NodeSimpleEffect& effect) const;

    double m_dLowerLimit = 0.0;
    double m_dUpperLimit = 0.0;
    double m_dUltimate = 0.0;
    double m_dConcreteStirrup = 0.0;
    double m_dBar = 0.0;
    double m_dBentTendon = 0.0;
    double m_dSafety = 0.0;
    unsigned m_nLowerCheck = 0;
    unsigned m_nUpperCheck = 0;
    unsigned m_nResistCheck = 0;
    int m_bSpanLine = 0;
    int m_bShearSignChange = 0;
    double m_dCompressHeight = 0.0;
    double m_dCrackAngle = 0.0;
    int m_bUpperCompressed = 0;
    double m_dCrackRange[2] = {0.0, 0.0};
    double m_dShear = 0.0;
    double m_dMaxShearInCrack = 0.0;
    bool m_bValid = false;
    int m_bStandardValue = 0;
    // The checker appends a dot and the file kind.
    CString m_strDetailPath;
    bool m_bContinuous = false;
    PrestressDegreeItem m_DegreeAtMaxMoment;
    // Used by continuous beams only.
    PrestressDegreeItem m_DegreeAtMinMoment;
    const _CompFemModel* m_pCompModel = nullptr;
};

struct ElementShearStrength {
    // The left section into the left end, the right into the right end.
    void Fill(ElementSimpleEffect& effect) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    SectShearStrength m_Left;
    SectShearStrength m_Right;
};

class CheckSectShearStrength : public SectShearStrength {
public:
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;

    // The compressed end of the crack, -1 until a search finds it; the
    // element holding it and its distance from that element's left end.
    double m_dCompXi = -1.0;
    int m_nCompElement = -1;
    double m_dCompDistance = 0.0;
    double m_dSectHeight = 0.0;
    // The crack's horizontal projection, signed by its direction.
    double m_dProjection = 0.0;
    Force m_Force;
};

struct CheckPointShearStrength {
    CheckPointShearStrength() = default;
    explicit CheckPointShearStrength(double position) : m_dXi(position) {}

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    double m_dXi = 0.0;
    CheckSectShearStrength m_Left;
    CheckSectShearStrength m_Right;
};

class CheckPointShearStrengths {
public:
    CheckPointShearStrengths() = default;
    CheckPointShearStrengths(const CheckPointShearStrengths&) = default;
    CheckPointShearStrengths(CheckPointShearStrengths&&) = default;
    CheckPointShearStrengths& operator=(const CheckPointShearStrengths&) = default;
    CheckPointShearStrengths& operator=(CheckPointShearStrengths&&) = default;
    virtual ~CheckPointShearStrengths();

    virtual void Write(CVnBlockFile* file) const;
    virtual void Read(CVnBlockFile* file);
    virtual void Print() const;

    // The drawing's layers, each once, in the order the drawing lists them.
    static void AddLayers(CVnGraphicDxf& dxf);
    // The cracks of the plane's maximum or minimum list from each check point
    // to its compressed end over the elevation (left and right sections on
    // their own layers), its outline and the supports and span lines below
    // it. A check point whose search found no compressed end draws none.
    void DrawCrack(bool xoz, bool maximum, bool left, bool right, CVnGraphicDxf& dxf) const;
    // The left sections' resistances as a diagram above the elevation: a
    // line per check point, scaled so that the largest is a tenth of the
    // length, the polyline through their tops, the band of the base line
    // and the supports and span lines below it.
    void DrawStrength(bool xoz, bool maximum, CVnGraphicDxf& dxf) const;

    std::vector<double> m_vecSectPos;
    std::vector<double> m_vecSupport;
    std::vector<double> m_vecSpanLine;
    // Maximum shear, then minimum shear, of each plane.
    std::vector<CheckPointShearStrength> m_vecXOZ[2];
    std::vector<CheckPointShearStrength> m_vecXOY[2];
};

}  // namespace VnData
