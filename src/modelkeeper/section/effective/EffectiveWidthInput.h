#pragma once
// What the design code's effective-width rule needs of one web line: the
// span chain, the sub-section's height, the rule (the effective-width mode),
// the position along the chain, the web width of the flange in hand and the
// T-beam data of the lines left and right of the web.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVND_SectionValidWidth;
class CVND_SubSection;
class VnEffectiveWidthParameters;
class CGuiFanPTIn;
struct MutiCompSpanInfo;

class EffectiveWidthInput {
public:
    EffectiveWidthInput() = default;
    // The input of the web line at index, between entries index - 1 and
    // index + 1, which must exist.
    EffectiveWidthInput(const MutiCompSpanInfo& spans, double height, const CString& mode, double position,
                        const std::vector<CVND_SectionValidWidth>& entries, int index);

    // The effective width of a flange of full width fullWidth on the left or
    // right of the web. Sets the coefficient (0 when none was decided) and
    // appends (full width, coefficient) to pairs when one was. Results are
    // shared between sub-sections through the model's cache.
    double CalcEffectiveWidth(double fullWidth, double& coefficient, std::vector<std::pair<double, double>>& pairs,
                              CVND_SubSection* subSection, bool leftSide) const;

    std::vector<double> m_vecSpanLength;
    std::vector<int> m_vecXBSpan;
    double m_dHeight = 0.0;
    CString m_strMode;
    double m_dPos = 0.0;
    double m_dWebWidth = 0.0;
    double m_dLeftHaunchLength = 0.0;
    double m_dLeftHaunchHeight = 0.0;
    double m_dLeftSlabThickness = 0.0;
    int m_nLeftIn = 0;
    double m_dRightHaunchLength = 0.0;
    double m_dRightHaunchHeight = 0.0;
    double m_dRightSlabThickness = 0.0;
    int m_nRightIn = 0;

private:
    // Hands the named inputs to the rule and builds the matching cache key.
    void AddRuleInputs(double fullWidth, bool leftSide, CGuiFanPTIn& input, VnEffectiveWidthParameters& key) const;
};
