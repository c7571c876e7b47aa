#pragma once
// The results of one prestressing tendon along its points: the six
// prestress losses and the end elongations, the effective prestress and the
// stress σp0. The lists are read together by point index; the writer keeps
// every non-empty list as long as the distances.
#include <utility>
#include <vector>

class CVnBlockFile;

namespace VnData {

class TendonStRst;

// List by list, a sum takes the other side of an empty list and empties a
// list whose lengths differ; a difference empties it when the lengths
// differ, an empty side included. Elongations add as numbers.
class TendonStressLost {
public:
    // The six lists (each its 64-bit count and values), then the two
    // elongations.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Per point the six losses beside the owner's effective prestress,
    // distance and σp0, then the elongations.
    void Print(const TendonStRst& owner) const;

    TendonStressLost operator+(const TendonStressLost& other) const;
    TendonStressLost operator-(const TendonStressLost& other) const;
    TendonStressLost& operator+=(const TendonStressLost& other);
    TendonStressLost& operator-=(const TendonStressLost& other);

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
    double m_dExtensionLeft = 0.0;
    double m_dExtensionRight = 0.0;
};

class TendonStatusParam {
public:
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Its lists print beside the losses.
    void Print() const {}

    TendonStatusParam operator+(const TendonStatusParam& other) const;
    TendonStatusParam operator-(const TendonStatusParam& other) const;
    TendonStatusParam& operator+=(const TendonStatusParam& other);
    TendonStatusParam& operator-=(const TendonStatusParam& other);

    friend bool operator==(const TendonStatusParam&, const TendonStatusParam&) = default;

    std::vector<double> m_vecEffectStress;
    std::vector<double> m_sigmaP0;
};

class TendonStRst {
public:
    virtual ~TendonStRst() = default;
    // The distances, the losses, then the stresses.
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

    // The losses and stresses point by point.
    void PrintXML() const;
    void Print() const {}

    // Position of each tendon point along the tendon.
    std::vector<double> m_vecDistance;
    TendonStressLost m_loss;
    TendonStatusParam m_status;
};

}  // namespace VnData
