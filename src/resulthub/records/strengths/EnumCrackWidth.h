#pragma once
// The exhaustive method's crack widths: the cracks of every enumerated
// (frequent) combination, the widest crack of each edge with its position,
// and the quasi-permanent forces beside the combination forces. It draws
// nothing.
#include <array>
#include <vector>

#include "resulthub/records/strengths/Crack.h"
#include "resulthub/records/strengths/EnumCheckRes.h"

namespace VnData {

class EnumCrackWidth : public EnumCheckRes {
public:
    using EnumCheckRes::Print;
    // The widest crack of one edge and its position in the crack list.
    struct Envelope {
        // The position, then the crack.
        void Write(CVnBlockFile* file) const;
        bool Read(CVnBlockFile* file);

        int m_nIndex = 0;
        Crack m_Crack;
    };

    static CVnDataBlock* createEnumCrackWidth() { return new EnumCrackWidth; }

    void GetDataType(CString& type) const override { type = "EnumCrackWidth"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // The single cases and the frequent forces with the quasi-permanent
    // ones beside; no hull, no cracks.
    void Print(CString& text) const override;
    // Single cases, forces, cracks and their envelope as report tags.
    void Print() const override;
    void OnDraw(const CString&) override {}
    // Without a crack there is nothing to keep.
    bool IsDataValid() const override { return !m_vecCrack.empty(); }

    // The envelope of the cracks, edge by edge (top, bottom, left, right):
    // the first of the widest. Without cracks it stays as it was.
    void GetSorted();
    void GetFrequentCombFore(std::vector<Force>& out) const { out = m_vecCombForce; }
    void GetQuasiPermanentCombFore(std::vector<Force>& out) const { out = m_vecQuasiForce; }

    std::vector<Crack> m_vecCrack;
    // Top, bottom, left, right.
    std::array<Envelope, 4> m_CrackEnvelope;
    std::vector<Force> m_vecQuasiForce;
};

}  // namespace VnData
