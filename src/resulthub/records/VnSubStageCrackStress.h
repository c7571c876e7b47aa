#pragma once
// The cracked-section stresses of a sub-stage: by combination name, element
// id and element end, the stresses of each stress point over the
// combinations seen so far. The stress calculation fills and reads them;
// their stored form is not built yet, so writing and reading the block fail
// it.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/DataBlock.h"

namespace VnData {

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

    std::vector<VnPointCrackStress> m_vecPoint;
};

class VnElementCrackStress {
public:
    friend bool operator==(const VnElementCrackStress&, const VnElementCrackStress&) = default;

    VnSectCrackStress m_Left;
    VnSectCrackStress m_Right;
};

class VnStructCrackStress {
public:
    friend bool operator==(const VnStructCrackStress&, const VnStructCrackStress&) = default;

    std::map<unsigned int, VnElementCrackStress> m_mapElement;
};

class VnSubStageCrackStress : public DataBlock {
public:
    static CVnDataBlock* createVnSubStageCrackStress() { return new VnSubStageCrackStress; }

    void GetDataType(CString& type) const override { type = "VnSubStageCrackStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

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

}  // namespace VnData
