#pragma once
// The live-load envelopes of one live load at one stage, as the solver
// writes them: extreme element end forces with their concurrent forces,
// extreme sub-section forces, concurrent shears and axial forces, layer
// shears, extreme node displacements and node forces, and the concurrent
// support forces. Components count 0 N, 1 Qy, 2 Qz, 3 T, 4 My, 5 Mz (Dx
// to Rz for displacements); an extreme counts 0 for the maximum and 1 for
// the minimum, an end 0 for the left and 1 for the right.
#include <array>
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/effects/ConcurrencyRecords.h"
#include "resulthub/records/effects/ConcurrencySupportForce.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/DPair.h"
#include "resulthub/results/forces/SubSectForce.h"

namespace VnData {

class ForcePair;

// Layer id to layer shear.
using stdIntDoubleMap = std::map<int, double>;

// Its stored form is not built yet: writing and reading fail the block.
class LiveLoadResult : public DataBlock {
public:
    static CVnDataBlock* createLiveLoadResult() { return new LiveLoadResult; }

    void GetDataType(CString& type) const override { type = "LiveLoadResult"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The extreme forces of the left end (left true) or the right end; null
    // for a component outside 0 to 5 or an empty map.
    const std::map<int, DPair>* GetEleForce(bool left, bool maximum, int component) const;
    // The extreme displacements and forces of nodes; null likewise.
    const std::map<int, DPairs>* GetNodeDisplace(bool maximum, int component) const;
    const std::map<int, DPairs>* GetNodeForce(bool maximum, int component) const;
    // The axial forces of the target element while the origin element is at
    // its maximum or minimum: the left end's into the third component of
    // the first force, the right end's into that of the second; nothing
    // else of out is touched. False, out untouched, without the record.
    bool GetConcurrencyAxialForce(unsigned origin, bool maximum, unsigned target, ForcePair& out) const;
    // The layer shear of the element's layer (node clear; left is then not
    // used) or at its left or right node; 0 when absent.
    double GetLayerShear(int element, bool maximum, bool left, bool node, int layer) const;
    // The layer shear load of the element's layer at its left or right end;
    // 0 when absent.
    double GetLayerShearLoad(int element, bool maximum, bool left, int layer) const;

    // By element id; map 12 × extreme + 6 × end + component.
    std::array<std::map<int, DPair>, 24> m_mapEleForce;
    // By element id; map 6 × extreme + 3 × end + k, k 0 N, 1 My, 2 Mz.
    std::array<std::map<int, SubDPair>, 12> m_mapEleSubSectForce;
    std::vector<ConcurrencyLiveLoadShear> m_vecConcurrencyShear;
    std::vector<ConcurrencyLiveLoadAxialForce> m_vecConcurrencyAxialForce;
    // By element id: the element's layer shears, map per extreme; those at
    // its nodes and the layer shear loads, map 2 × extreme + end.
    std::array<std::map<int, stdIntDoubleMap>, 2> m_mapEleLayerShear;
    std::array<std::map<int, stdIntDoubleMap>, 4> m_mapNodeLayerShear;
    std::array<std::map<int, stdIntDoubleMap>, 4> m_mapLayerShearLoad;
    // By element id; map 6 × extreme + component.
    std::array<std::map<int, DPairs>, 12> m_mapNodeDisplace;
    std::array<std::map<int, DPairs>, 12> m_mapNodeForce;
    ConcurrencySupportForce m_ConcurrencySupportForce;
    // Kept with the block, never stored.
    CString m_strName;
};

}  // namespace VnData
