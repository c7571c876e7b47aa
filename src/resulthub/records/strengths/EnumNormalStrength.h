#pragma once
// The exhaustive method's normal strengths: per enumerated combination a
// second force and the strength, the strengths sorted so that the first
// governs, and the grid of the section's yield surface.
#include <vector>

#include "resulthub/records/strengths/EnumCheckRes.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/results/structure/VnSphere.h"

namespace VnData {

class EnumSummaryStrength {
public:
    virtual ~EnumSummaryStrength() = default;
    // Stored with the block it belongs to, which is not built yet.
    virtual void Write(CVnBlockFile* file) const;
    virtual void Read(CVnBlockFile* file);

    // By the safety factor x, smallest first.
    bool operator<(const EnumSummaryStrength& other) const {
        return m_Strength.m_dSafetyX < other.m_Strength.m_dSafetyX;
    }

    int m_nCombID = 0;
    NormalStrength m_Strength;
};

class EnumNormalStrength : public EnumCheckRes {
public:
    static CVnDataBlock* createEnumNormalStrength() { return new EnumNormalStrength; }

    void GetDataType(CString& type) const override { type = "EnumNormalStrength"; }
    void AppendDraw(CGEBody* body) override;
    // Without a strength there is nothing to keep.
    bool IsDataValid() const override { return !m_vecResult.empty(); }

    std::vector<Force> m_vecSecondForce;
    std::vector<EnumSummaryStrength> m_vecResult;
    VnSphere m_YieldSurface;
};

}  // namespace VnData
