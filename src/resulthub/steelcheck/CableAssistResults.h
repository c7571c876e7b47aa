#pragma once
// The catenary state of every cable and main-cable element of a stage. Its
// stored form belongs to the prestress checks and is not built yet, so
// writing and reading the block fail it; it is valid once it holds a cable
// result.
#include <array>
#include <map>

#include "platform/shapes/CVnPoint3D.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/ForcePair.h"

namespace VnData {

// One stay cable: forces in N, lengths and coordinates in m, angles in
// degrees; the left (I) end first in every pair.
class CableAssistResult {
public:
    std::array<double, 2> m_dHorizontalForce{};
    std::array<double, 2> m_dVerticalForce{};
    std::array<double, 2> m_dAlpha{};
    std::array<double, 2> m_dBeta{};
    double m_dRightResultant = 0.0;
    double m_dMidSag = 0.0;
    double m_dUnstressedLength = 0.0;
    double m_dStressedLength = 0.0;
    CVnPoint3D m_ptLeft;
    CVnPoint3D m_ptRight;
};

// One main-cable element: of each end force only FX, FY and FZ are set.
class MainCableAssistResult {
public:
    double m_dUnstressedLength = 0.0;
    double m_dStressedLength = 0.0;
    ForcePair m_Force;
    CVnPoint3D m_ptLeft;
    CVnPoint3D m_ptRight;
    std::array<double, 2> m_dAngle{};
};

class CableAssistResults : public DataBlock {
public:
    static CVnDataBlock* createCableAssistResults() { return new CableAssistResults; }

    void GetDataType(CString& type) const override { type = "CableAssistResults"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    bool IsDataValid() const override { return !m_mapCable.empty() || !m_mapMainCable.empty(); }

    // By element id.
    std::map<int, CableAssistResult> m_mapCable;
    std::map<int, MainCableAssistResult> m_mapMainCable;
};

}  // namespace VnData
