#pragma once
// The self-stresses that imposed self-strain causes at the stress points of
// every element end for one load case. The stress calculation fills and
// reads them; their stored form is not built yet, so writing and reading
// the block fail it.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/stresses/VnPointAssistStress.h"

namespace VnData {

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

    std::map<int, VnPointSelfStress> m_mapPoint;
};

class VnElementSelfStress {
public:
    friend bool operator==(const VnElementSelfStress&, const VnElementSelfStress&) = default;

    bool IsValid() const { return m_Left.IsValid() || m_Right.IsValid(); }

    VnSectSelfStress m_Left;
    VnSectSelfStress m_Right;
};

class VnStructSelfStress : public DataBlock {
public:
    VnStructSelfStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructSelfStress() { return new VnStructSelfStress; }

    void GetDataType(CString& type) const override { type = "VnStructSelfStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // Whether any element holds self-stresses.
    bool IsValid() const { return !m_mapElement.empty(); }
    // The point's self-stress at both ends; an end without the point gives a
    // default record. False when the element is absent or neither end has
    // the point.
    bool FindSelfStress(int element, int pointId, VnPointSelfStress& left, VnPointSelfStress& right) const;

    std::map<unsigned int, VnElementSelfStress> m_mapElement;
};

}  // namespace VnData
