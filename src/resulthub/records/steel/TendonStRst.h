#pragma once
// The results of one prestressing tendon along its points: the six
// prestress losses, the effective prestress and the stress σp0. The lists
// are read together by point index; nothing forces equal lengths.
#include <utility>
#include <vector>

class CVnBlockFile;

namespace VnData {

class TendonStressLost {
public:
    friend bool operator==(const TendonStressLost&, const TendonStressLost&) = default;

    // Friction between tendon and duct wall.
    std::vector<double> m_vecLoss1;
    // Anchorage deformation, tendon retraction and joint compression.
    std::vector<double> m_vecLoss2;
    // Temperature difference between tendon and bed.
    std::vector<double> m_vecLoss3;
    // Elastic compression of the concrete.
    std::vector<double> m_vecLoss4;
    // Relaxation of the tendon.
    std::vector<double> m_vecLoss5;
    // Shrinkage and creep of the concrete.
    std::vector<double> m_vecLoss6;
    double m_dLeftElongation = 0.0;
    double m_dRightElongation = 0.0;
};

class TendonStatusParam {
public:
    friend bool operator==(const TendonStatusParam&, const TendonStatusParam&) = default;

    std::vector<double> m_vecEffectiveStress;
    std::vector<double> m_vecSigmaP0;
};

// Its stored form is not built yet: writing and reading fail the block.
class TendonStRst {
public:
    virtual ~TendonStRst() = default;
    virtual void Write(CVnBlockFile* file) const;
    virtual void Read(CVnBlockFile* file);

    friend bool operator==(const TendonStRst&, const TendonStRst&) = default;

    // (distance, value) per point; a value list shorter than the distances
    // gives 0 for the points it lacks.
    using Curve = std::vector<std::pair<double, double>>;

    // The loss item 0 to 5 (the first to the sixth loss) along the tendon.
    // False for another item, with the list filled with zeros all the same.
    bool GetLoss(int item, Curve& out) const;
    bool GetEffectStress(Curve& out) const;
    bool GetSigmaP0(Curve& out) const;
    // The value interpolated at the distance along the tendon; true.
    bool GetEffectStressEx(double distance, double& out) const;
    bool GetSigmaP0Ex(double distance, double& out) const;

    // Position of each tendon point along the tendon.
    std::vector<double> m_vecDistance;
    TendonStressLost m_Lost;
    TendonStatusParam m_Status;
};

}  // namespace VnData
