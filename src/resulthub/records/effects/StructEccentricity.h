#pragma once
// The railway eccentricity check of sections: one section, both ends of an
// element, the block of all elements of a stage per envelope selector 1 to
// 12 ("MAX_N" to "MIN_MZ", map i for selector i + 1), and the blocks of the
// operation stage per combination name. The block's stored form belongs to
// the serviceability checks and is not built yet: writing or reading it
// fails the block.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/Force.h"

namespace VnData {

// The input of the railway eccentricity check of one section: the factor of
// the permitted eccentricity, the design forces and the code's calculation
// type (GuiFanConst::ECalType).
struct VnEccentricityOpt {
    double m_dPermitFactor = 0.0;
    Force m_Force;
    int m_nCodeType = 0;
};

struct VnEccentricity {
    double m_dE = 0.0;
    // The reference distance the design code returns with e.
    double m_dS = 0.0;
    int m_bOK = 0;
    double m_dPermit = 0.0;
};

struct ElementEccentricity {
    VnEccentricity m_Left;
    VnEccentricity m_Right;
};

class StructEccentricity : public DataBlock {
public:
    static CVnDataBlock* createStructEccentricity() { return new StructEccentricity; }

    void GetDataType(CString& type) const override { type = "StructEccentricity"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The element's checks under the selector 1 to 12; false, out
    // untouched, for another selector or an element without an entry.
    bool Find(int selector, unsigned element, ElementEccentricity& out) const;

    std::array<std::map<int, ElementEccentricity>, 12> m_mapElement;
};

struct OperaStageEccentricity {
    std::map<CString, StructEccentricity> m_mapComb;
};

}  // namespace VnData
