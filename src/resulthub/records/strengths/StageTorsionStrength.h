#pragma once
// The results of the torsion check: of one section, of both ends of an
// element, and of all elements of one stage for the envelope selections
// maximum Fz, minimum Fz, maximum T, minimum T ("MAX_FZ", "MIN_FZ",
// "MAX_T", "MIN_T"). The block's stored form belongs to the strength check
// and is not built yet: writing or reading it fails the block.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class ElementSimpleEffect;
class NodeSimpleEffect;

struct SectTorsionStrength {
    double m_dLowerLimit = 0.0;
    double m_dUpperLimit = 0.0;
    double m_dTorsionStress = 0.0;
    double m_dShearCapacity = 0.0;
    double m_dTorsionCapacity = 0.0;
    unsigned m_bShearOK = 1;
    unsigned m_bTorsionOK = 1;
    unsigned m_bLowerOK = 1;
    unsigned m_bUpperOK = 1;
    double m_dShear = 0.0;
    double m_dStrengthRatio = 0.0;
    unsigned m_bRatioOK = 1;
    unsigned m_bStandardValue = 0;
    // Kept with the record; neither stored nor printed.
    CString m_strText;

    // The query table: six columns of the typed rows; row 0 the torsion and
    // shear resistances, the upper and lower limits, the torsion stress and
    // the strength ratio, row 4 the pass flags, row 2 the ratio's bound 0.6.
    void Fill(NodeSimpleEffect& effect) const;
};

struct ElementTorsionStrength {
    // The left section into the left end, the right into the right end.
    void Fill(ElementSimpleEffect& effect) const;

    SectTorsionStrength m_Left;
    SectTorsionStrength m_Right;
};

class StageTorsionStrength : public DataBlock {
public:
    static CVnDataBlock* createStageTorsionStrength() { return new StageTorsionStrength; }

    void GetDataType(CString& type) const override { type = "StageTorsionStrength"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // Copies the element's record for the selectors 5 to 8 (maximum and
    // minimum Qz, maximum and minimum T); false for any other selector.
    bool Find(int selector, int element, ElementTorsionStrength& out) const;

    std::array<std::map<unsigned, ElementTorsionStrength>, 4> m_mapElement;
    // Copied with the block, never stored.
    int m_nTransient = 0;
};

}  // namespace VnData
