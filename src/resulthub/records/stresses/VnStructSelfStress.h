#pragma once
// The self-stresses that imposed self-strain causes at the stress points of
// every element end for one load case.
//
// Stored form: unsigned 64-bit element count, then per element in id order
// its id (32-bit) and the left and the right end, each a point count
// (unsigned 64-bit), then per point its id (32-bit) and the stress (double).
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/stresses/VnPointAssistStress.h"

namespace VnData {

struct VnElementAssistStressAll;

class VnPointSelfStress : public VnPointAssistStress {
public:
    VnPointSelfStress() = default;
    explicit VnPointSelfStress(double stress) : m_dStress(stress) {}
    VnPointSelfStress(const VnPointSelfStress&) = default;
    VnPointSelfStress& operator=(const VnPointSelfStress&) = default;

    bool operator==(const VnPointSelfStress& other) const { return m_dStress == other.m_dStress; }

    // False while the stress lies within 1e-30 of zero.
    bool IsValid() const override;
    // A one-value stress whose σx is the self-stress.
    void ToStress(Stress& stress) const override;
    virtual void Write(CVnBlockFile* file) const;
    virtual bool Read(CVnBlockFile* file);
    virtual void Print() const;

    void Add(const VnPointSelfStress& other) { m_dStress += other.m_dStress; }
    VnPointSelfStress& operator+=(const VnPointSelfStress& other);
    // Adds the stress's σx.
    VnPointSelfStress& operator+=(const Stress& stress);

    // The normal stress.
    double m_dStress = 0.0;
};

// By stress point id.
class VnSectSelfStress {
public:
    friend bool operator==(const VnSectSelfStress&, const VnSectSelfStress&) = default;

    bool IsValid() const { return !m_mapPoint.empty(); }
    // The point's stress; 0 when absent.
    double FindSelfStress(int pointId) const;
    // A copy of the point; false, out unchanged, when absent.
    bool FindSelfStress(int pointId, VnPointSelfStress& out) const;
    // An empty end becomes a copy of the other; otherwise the points both
    // hold add up and the points only the other holds are copied in.
    void Add(const VnSectSelfStress& other);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, VnPointSelfStress> m_mapPoint;
};

class VnElementSelfStress {
public:
    friend bool operator==(const VnElementSelfStress&, const VnElementSelfStress&) = default;

    bool IsValid() const { return m_Left.IsValid() || m_Right.IsValid(); }
    // The point's stress at each end, 0 where absent; always true.
    bool FindSelfStress(int pointId, double& left, double& right) const;
    // The point of each end, each output unchanged where its end lacks it;
    // true when either end holds it.
    bool FindSelfStress(int pointId, VnPointSelfStress& left, VnPointSelfStress& right) const;
    // End by end.
    void Add(const VnElementSelfStress& other);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    VnSectSelfStress m_Left;
    VnSectSelfStress m_Right;
};

class VnStructSelfStress : public DataBlock {
public:
    VnStructSelfStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructSelfStress() { return new VnStructSelfStress; }

    void GetDataType(CString& type) const override { type = "VnStructSelfStress"; }
    void Write(CVnBlockFile* file) const override;
    // All or nothing: a block that does not hold its elements whole, or
    // whose counts are larger than its bytes can hold, fails and changes
    // nothing.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;
    // Whether any element holds self-stresses.
    bool IsValid() const { return !m_mapElement.empty(); }

    // The element's points whose self-stress is valid, unless the element is
    // already held or none is.
    void AddPointStress(int element, const VnElementAssistStressAll& stresses);
    // An empty block becomes a copy of the other; otherwise the elements
    // both hold are added end by end and the elements only the other holds
    // are copied in.
    void Add(const VnStructSelfStress& other);
    // The element's answer; false when the element is absent.
    bool FindSelfStress(int element, int pointId, double& left, double& right) const;
    bool FindSelfStress(int element, int pointId, VnPointSelfStress& left, VnPointSelfStress& right) const;

    std::map<unsigned int, VnElementSelfStress> m_mapElement;
};

}  // namespace VnData
