#pragma once
// The tendon stresses at the two ends of every element of a stage: per
// element, per end, σp0 and the effective prestress of every tendon that
// crosses it.
#include <map>
#include <set>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class TendonPointRst {
public:
    friend bool operator==(const TendonPointRst&, const TendonPointRst&) = default;

    // "<p0>" and "<pe>" lines.
    void Print() const;

    double p0 = 0.0;
    double pe = 0.0;
};

class TendonElementRst {
public:
    friend bool operator==(const TendonElementRst&, const TendonElementRst&) = default;

    // The tendon's stresses at the left (or right) section; false, out
    // untouched, when that section lacks the tendon.
    bool GetStress(bool left, unsigned tendon, TendonPointRst& out) const;
    // The ids of the tendons at either end.
    void GetTendonList(std::set<int>& out) const;
    // What each end holds for the tendon; an end without it leaves its
    // output untouched.
    void GetTendonResult(int tendon, TendonPointRst& left, TendonPointRst& right) const;
    void Print() const;

    // Tendon id to its stresses.
    std::map<int, TendonPointRst> m_mapLeft;
    std::map<int, TendonPointRst> m_mapRight;
};

// Stored per element as its left and its right tendons, each with σp0 and
// the effective prestress.
class TendonStageRst : public DataBlock {
public:
    static CVnDataBlock* createTendonStageRst() { return new TendonStageRst; }

    void GetDataType(CString& type) const override { type = "TendonStageRst"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // False, out untouched, for an element or tendon the block lacks.
    bool GetStress(unsigned element, bool left, unsigned tendon, TendonPointRst& out) const;

    std::map<int, TendonElementRst> m_mapElement;
};

}  // namespace VnData
