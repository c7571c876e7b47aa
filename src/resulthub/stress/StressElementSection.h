#pragma once
// The stress-point sections of the two ends of one element; either may be
// absent. The record owns both, and a copy has its own.
//
// Its stored form is not built yet: writing and reading fail the block.
#include <memory>

#include "resulthub/stress/CVnStressPointSection.h"

class CVnBlockFile;

namespace VnData {

class StressElementSection {
public:
    StressElementSection() = default;
    StressElementSection(const StressElementSection& other);
    StressElementSection& operator=(const StressElementSection& other);
    virtual ~StressElementSection();

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::unique_ptr<CVnStressPointSection> m_pLeft;
    std::unique_ptr<CVnStressPointSection> m_pRight;
};

}  // namespace VnData
