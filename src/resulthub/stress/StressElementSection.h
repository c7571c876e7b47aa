#pragma once
// The stress-point sections of the two ends of one element; either may be
// absent. The record owns both, and a copy has its own.
//
// Stored form: per side, left first, one byte 1 and the side's section, or
// one byte 0 when the side is absent.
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

    // A new empty section as the left (flag set) or the right side,
    // replacing what was there.
    CVnStressPointSection* Init(bool left);
    // The left side when asked or when it serves for both ends; otherwise
    // the right one, possibly null.
    CVnStressPointSection* GetElementSection(bool left);
    const CVnStressPointSection* GetElementSection(bool left) const;
    // Only the left side exists, so it serves for both ends.
    bool IsBothSideSameSection() const { return m_pLeft && !m_pRight; }

    void Write(CVnBlockFile* file) const;
    // Replaces both sides; false, the block failed, for a damaged block.
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::unique_ptr<CVnStressPointSection> m_pLeft;
    std::unique_ptr<CVnStressPointSection> m_pRight;
};

}  // namespace VnData
