#pragma once
// The exhaustive method's normal strengths: the amplified combination
// forces, one strength per checked point, sorted so that the first governs,
// and the grid of the section's ultimate interaction surface.
#include <vector>

#include "resulthub/records/strengths/EnumCheckRes.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/results/structure/VnSphere.h"

namespace VnData {

class EnumSummaryStrength {
public:
    virtual ~EnumSummaryStrength() = default;
    // The point number, then the strength.
    virtual void Write(CVnBlockFile* file) const;
    virtual bool Read(CVnBlockFile* file);

    // By the safety factor x, smallest first.
    bool operator<(const EnumSummaryStrength& other) const {
        return m_Strength.m_dSafetyX < other.m_Strength.m_dSafetyX;
    }

    // The point number from 1.
    int m_nCombID = 0;
    NormalStrength m_Strength;
};

class EnumNormalStrength : public EnumCheckRes {
public:
    using EnumCheckRes::Print;
    static CVnDataBlock* createEnumNormalStrength() { return new EnumNormalStrength; }

    void GetDataType(CString& type) const override { type = "EnumNormalStrength"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // The combination table shows the amplified forces beside.
    void Print(CString& text) const override;
    // The common tags, then the strengths and the surface.
    void Print() const override;
    // Without a strength there is nothing to keep.
    bool IsDataValid() const override { return !m_vecStrength.empty(); }
    // The surface's latitudes and longitudes.
    void AppendDraw(CGEBody* body) override;

    // The first strength (after Sort the governing one); out stays as it
    // was for a block without strengths.
    void GetResult(EnumSummaryStrength& out) const;
    // Smallest safety factor first.
    void Sort();
    // A copy of the strengths in point order.
    void SortbyCombID(std::vector<EnumSummaryStrength>& out) const;

    std::vector<Force> m_vecAmplifyForce;
    std::vector<EnumSummaryStrength> m_vecStrength;
    VnSphere m_Surface;
};

}  // namespace VnData
