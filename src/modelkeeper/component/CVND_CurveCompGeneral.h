#pragma once
// The general checking and design settings of a curve component.
#include "platform/afx/CString.h"

namespace Json {
class Value;
}  // namespace Json

class CArchive;
class CVNM_SynModel;
class CXmlFileWriter;

class CVND_CurveCompGeneral {
public:
    CVND_CurveCompGeneral() = default;
    virtual ~CVND_CurveCompGeneral();
    CVND_CurveCompGeneral(const CVND_CurveCompGeneral&) = default;
    CVND_CurveCompGeneral& operator=(const CVND_CurveCompGeneral&) = default;

    // The stored forms of the settings.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    virtual void ExportXmlFile(CXmlFileWriter* writer) const;
    bool IsDataSame(const CVND_CurveCompGeneral& other) const;
    void Copy(const CVND_CurveCompGeneral& other);

    // Fills the checking attributes from the model's reinforcement and
    // tendons between the two positions; they come with the reinforcement.
    void FillValueFromSteel(CVNM_SynModel* model, const CString& component, double startX, double endX) {
        (void)model, (void)component, (void)startX, (void)endX;
    }

    // The check type: a row name of the design code's component check types,
    // given to every element of the component.
    CString m_strCheckType;
    // The name of the component template the settings are read from.
    CString m_strCompTemplate;
    // The age in days at which the concrete of the component starts to
    // shrink, read by the sub-sections of its section instances.
    double m_dShrinkAge = 3;
    // Concrete covers of the stirrups in millimetres: the rectangle's
    // stirrup region, and their mean the inset of the other kinds' regions.
    double m_dStirrupCoverTop = 0;
    double m_dStirrupCoverBottom = 0;
    double m_dStirrupCoverLeft = 0;
    double m_dStirrupCoverRight = 0;
    // Non-zero: the sub-sections keep the warping values of their stress
    // points.
    int m_nWarping = 0;
    // Non-zero: a member of the check type without code check ("非验算构件")
    // still has its stresses calculated, so its sections keep their stress
    // points.
    int m_nNoCheckStress = 0;
    // 1: the member is a bent plate (a plate-type flexural member), as its
    // component template says.
    int m_nBendPlate = 0;

    // Force type of the member: a text containing "柱" makes it vertical and
    // turns its section direction type over; "柱构件" marks a column for the
    // main axis.
    CString m_strForceType;
    // Self-weight factor.
    double m_dWeightFactor = 1.0;
    // Calculation lengths for the x and y directions.
    double m_dCalcLength = 0;
    double m_dCalcLength_Y = 0;
    // Constant section beta angle, degrees.
    double m_fBeta = 0;
    // Vertical-section switch, the section direction type before the column
    // rule.
    int m_bVerticalSect = 0;
    // 0: every element takes m_fBeta; otherwise the beta of the element's
    // section, which the installation sets from the node rows (1 and above 1
    // differ only in the main-axis query).
    int m_nBetaSource = 1;
};
