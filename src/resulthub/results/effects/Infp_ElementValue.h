#pragma once
// The influence values of an element's two end sections (or of a support).
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/effects/Infp_SectValue.h"

namespace VnData {

class Infp_ElementValue : public DataBlock {
public:
    Infp_ElementValue() = default;
    Infp_ElementValue(const Infp_ElementValue&) = default;
    Infp_ElementValue(Infp_ElementValue&&) = default;
    Infp_ElementValue& operator=(const Infp_ElementValue&) = default;
    Infp_ElementValue& operator=(Infp_ElementValue&&) = default;

    // The value of the left section when left is true, else of the right.
    bool Find(bool left, int component, unsigned int element, unsigned int node, Infp_NodeValue& value) const;
    // The left section first, then the right.
    bool Find(int component, unsigned int element, unsigned int node, Infp_NodeValue& value) const;

    // The left section, then the right.
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void GetDataType(CString& type) const override { type = "Infp_ElementValue"; }
    using DataBlock::Print;
    void Print() const override;

    static CVnDataBlock* createInfp_ElementValue() { return new Infp_ElementValue; }

    Infp_SectValue m_leftSection;
    Infp_SectValue m_rightSection;
};

}  // namespace VnData
