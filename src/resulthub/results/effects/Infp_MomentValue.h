#pragma once
// The influence values of an overturning moment.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/effects/Infp_SectValue.h"

namespace VnData {

class Infp_MomentValue : public DataBlock {
public:
    Infp_MomentValue() = default;
    Infp_MomentValue(const Infp_MomentValue&) = default;
    Infp_MomentValue(Infp_MomentValue&&) = default;
    Infp_MomentValue& operator=(const Infp_MomentValue&) = default;
    Infp_MomentValue& operator=(Infp_MomentValue&&) = default;

    // A 64-bit count, then the values.
    void Write(CVnBlockFile* file) const override { WriteNodeValues(file, m_vecValue); }
    void Read(CVnBlockFile* file) override { ReadNodeValues(file, m_vecValue); }
    void GetDataType(CString& type) const override { type = "Infp_MomentValue"; }
    using DataBlock::Print;
    void Print() const override { PrintNodeValues(m_vecValue); }

    static CVnDataBlock* createInfp_MomentValue() { return new Infp_MomentValue; }

    std::vector<Infp_NodeValue> m_vecValue;
};

}  // namespace VnData
