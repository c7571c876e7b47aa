#pragma once
// The exhaustive method's crack widths: the cracks of every enumerated
// (frequent) combination, the governing crack of each side with its
// combination index, and the quasi-permanent forces parallel to the
// combination forces. It draws nothing.
#include <array>
#include <vector>

#include "resulthub/records/strengths/Crack.h"
#include "resulthub/records/strengths/EnumCheckRes.h"

namespace VnData {

class EnumCrackWidth : public EnumCheckRes {
public:
    // The governing crack of one side.
    struct Envelope {
        int m_nComb = 0;
        Crack m_Crack;
    };

    static CVnDataBlock* createEnumCrackWidth() { return new EnumCrackWidth; }

    void GetDataType(CString& type) const override { type = "EnumCrackWidth"; }
    void OnDraw(const CString&) override {}
    void AppendDraw(CGEBody*) override {}
    // Without a crack there is nothing to keep.
    bool IsDataValid() const override { return !m_vecCrack.empty(); }

    std::vector<Crack> m_vecCrack;
    // Top, bottom, left, right.
    std::array<Envelope, 4> m_Envelope;
    std::vector<Force> m_vecQuasiForce;
};

}  // namespace VnData
