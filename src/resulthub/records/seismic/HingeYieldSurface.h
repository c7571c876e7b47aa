#pragma once
// The hinge curves of a stage by hinge name: the time-history hinges
// ("时程") and the fixed group of the pushover displacement hinges ("位移铰")
// and strength hinges ("强度铰"). The seismic results fill it; its stored
// form and report belong to them and are not built yet, so writing and
// reading the block fail it.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"

namespace VnData {

class HingeYieldSurface : public DataBlock {
public:
    static CVnDataBlock* createHingeYieldSurface() { return new HingeYieldSurface; }

    void GetDataType(CString& type) const override { type = "HingeYieldSurface"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // Valid once any of the three maps holds a curve.
    bool IsDataValid() const override;

    std::map<CString, PMCurve> m_mapTimeHistory;
    // 0: the displacement hinges, 1: the strength hinges.
    std::array<std::map<CString, PMCurve>, 2> m_mapPushover;
};

}  // namespace VnData
