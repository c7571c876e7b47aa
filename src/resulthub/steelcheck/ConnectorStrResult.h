#pragma once
// The shear connector check of every element for one check kind and
// combination: per element end and concrete slab the connector results
// under the minimum and the maximum longitudinal shear. Its stored form
// belongs to the steel checks and is not built yet, so writing and reading
// the block fail it.
#include <array>
#include <map>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

// The connectors of one concrete slab at one element end.
class ConnectorSectResult {
public:
    friend bool operator==(const ConnectorSectResult&, const ConnectorSectResult&) = default;

    // The stud stress: the longitudinal shear over the studs' area per unit
    // length (π d² / 4 × density, d in mm); 0 without studs.
    double GetStress() const;

    double m_dShear = 0.0;
    double m_dDensity = 0.0;
    double m_dSingleStrength = 0.0;
    double m_dReduction = 1.0;
    double m_dPermitDisplace = 0.0;
    double m_dDisplace = 0.0;
    double m_dVsd = 0.0;
    double m_dDss = 0.0;
    double m_dFck = 1.0;
};

class ConnectorEleResult {
public:
    // Index 0 the tables of the minimum shear ("MinV"), 1 those of the
    // maximum shear ("MaxV").
    enum { kMinShear = 0, kMaxShear = 1 };
    using SlabResults = std::map<int, ConnectorSectResult>;

    friend bool operator==(const ConnectorEleResult&, const ConnectorEleResult&) = default;

    const SlabResults& GetTable(bool left, int index) const { return (left ? m_mapLeft : m_mapRight)[index]; }

    // By concrete slab id.
    std::array<SlabResults, 2> m_mapLeft;
    std::array<SlabResults, 2> m_mapRight;
};

class ConnectorStrResult : public DataBlock {
public:
    static CVnDataBlock* createConnectorStrResult() { return new ConnectorStrResult; }

    void GetDataType(CString& type) const override { type = "ConnectorStrResult"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // By element id.
    std::map<int, ConnectorEleResult> m_mapElement;
};

}  // namespace VnData
