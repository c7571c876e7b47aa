#pragma once
// The cracked-section stresses of a sub-stage: by combination name, element
// id and element end, the stresses of each stress point over the
// combinations seen so far. The stress calculation fills and reads them;
// their stored form is not built yet, so writing and reading the block fail
// it.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class ElementTendonStress;
class TendonStress;

class VnPointCrackStress {
public:
    friend bool operator==(const VnPointCrackStress&, const VnPointCrackStress&) = default;

    double m_dMinStress = 0.0;
    double m_dMaxStress = 0.0;
    // The sub-section (part) of the point.
    int m_nPartID = 1;
    CString m_strName;
    // The point's coordinate across the section.
    double m_dHeight = 0.0;
    // The point's material type.
    unsigned int m_nMatType = 0;
    int m_bAbove = 1;
};

// The points of one element end; a point is known by its name with its part.
class VnSectCrackStress {
public:
    friend bool operator==(const VnSectCrackStress&, const VnSectCrackStress&) = default;

    // The first point of that name, of any part, gives the tendon stress
    // its maximum and its minimum; false, out untouched, when none.
    bool ExtractTendonStress(const CString& name, TendonStress& out) const;

    std::vector<VnPointCrackStress> m_vecPoint;
};

class VnElementCrackStress {
public:
    friend bool operator==(const VnElementCrackStress&, const VnElementCrackStress&) = default;

    // The maximum and the minimum stress of the named point of the
    // sub-section at that end; false, both untouched, when absent.
    bool Find(bool left, const CString& point, int subSection, double& maximum, double& minimum) const;
    // True only when both ends hold the named point.
    bool ExtractTendonStress(const CString& name, ElementTendonStress& out) const;

    VnSectCrackStress m_Left;
    VnSectCrackStress m_Right;
};

class VnStructCrackStress {
public:
    friend bool operator==(const VnStructCrackStress&, const VnStructCrackStress&) = default;

    // Appends, in ascending element id, the elements whose both ends hold
    // the named point.
    void ExtractTendonStress(const CString& name, std::vector<ElementTendonStress>& out) const;

    std::map<unsigned int, VnElementCrackStress> m_mapElement;
};

class VnSubStageCrackStress : public DataBlock {
public:
    static CVnDataBlock* createVnSubStageCrackStress() { return new VnSubStageCrackStress; }

    void GetDataType(CString& type) const override { type = "VnSubStageCrackStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // Copies the element's stresses of the combination; false when absent.
    bool Find(const CString& comb, unsigned element, VnElementCrackStress& out) const;
    // The tendon point's stresses of the combination's elements; nothing
    // for a combination the block lacks.
    void ExtractTendonStress(const CString& name, const CString& comb, std::vector<ElementTendonStress>& out) const;

    // Combination name to its stresses.
    std::map<CString, VnStructCrackStress> m_mapComb;
};

// One side of a stage envelope of cracked-section stresses.
class VnEnvelopCrackStress {
public:
    // Whether a stage has given the value.
    bool IsValid() const { return m_nStage != -1; }

    double m_dValue = 0.0;
    int m_nStage = -1;
    CString m_strName;
};

// The stage envelope of one cracked-section stress: its largest and its
// smallest value, each with the stage and the point that gave it.
class VnEnvelopCrackStressPair {
public:
    // An unset side always takes the value; a set one only a more extreme one.
    void Update(double value, int stage, const CString& name);
    bool IsValid() const { return m_Max.IsValid() || m_Min.IsValid(); }

    VnEnvelopCrackStress m_Max;
    VnEnvelopCrackStress m_Min;
};

}  // namespace VnData
