#pragma once
// The general checking and design settings of a curve component.
#include <memory>
#include <vector>

#include "modelkeeper/component/curve/CConcreteAttribute.h"
#include "modelkeeper/component/curve/CCrossCut.h"
#include "modelkeeper/component/curve/CMasonryAttribute.h"
#include "modelkeeper/component/base/CVND_Coeff.h"
#include "modelkeeper/component/curve/CVND_Scope.h"
#include "modelkeeper/component/curve/CVND_ShearConnector.h"
#include "modelkeeper/component/curve/CVND_TransRibsLay.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/steel/sets/CVnKangJianItem.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}  // namespace Json

class CArchive;
class CVNM_SynModel;
class CXmlFileWriter;

class CVND_CurveCompGeneral {
public:
    // The defaults, with one bending-moment influence row (0, 1.0), one
    // prestress increase row (0, 0.9) and one row (0, 1.0) in each of the
    // stability lists 3 to 6.
    CVND_CurveCompGeneral();
    virtual ~CVND_CurveCompGeneral();
    // Copies what Copy copies; the volumetric hoop ratios and the template
    // integer start empty.
    CVND_CurveCompGeneral(const CVND_CurveCompGeneral& other);
    CVND_CurveCompGeneral& operator=(const CVND_CurveCompGeneral& other);

    // The stored forms of the settings.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The items of the settings, each a child element of the element the
    // caller has opened.
    virtual void ExportXmlFile(CXmlFileWriter* writer) const;
    // Every stored member and the volumetric hoop ratios, numbers by
    // IsEqualEps; the ribs by their classes, fields and dimensions.
    bool IsDataSame(const CVND_CurveCompGeneral& other) const;
    // Clears, then takes every stored member of the other settings; its ribs
    // are cloned, null ones left out.
    void Copy(const CVND_CurveCompGeneral& other);

    // Deletes the ribs and empties every record list but the volumetric
    // hoop ratios; scalars, texts and the two attributes stay.
    void Clear();
    // The first rib of that name (case-sensitive); null when none has it.
    const CVND_Rib* GetRibStruct(const CString& name) const;
    void GetBendingMomentInfluCoeff(std::vector<CVND_Coeff>& out) const { out = m_vecBendingMomentInfluCoeff; }
    void GetPrestressIncCoeff(std::vector<CVND_Coeff>& out) const { out = m_vecPrestressIncCoeff; }
    // Replace the lists; an empty list is warned about.
    void SetBendingMomentInfluCoeff(const std::vector<CVND_Coeff>& in);
    void SetPrestressIncCoeff(const std::vector<CVND_Coeff>& in);

    // Takes the element type, the switches, the bending plane and the
    // strength-check mode from the component template the settings name;
    // nothing without a model or a template (the template table reports a
    // missing one).
    void FillValue(CVNM_SynModel* model, const CString& component);
    // Takes the covers, shear connectors, ribs, transverse rib layouts and
    // hoop ratios from the reinforcement of the component, which runs from
    // startX to endX (mm); nothing without a model or the component's bar
    // set.
    void FillValueFromSteel(CVNM_SynModel* model, const CString& component, double startX, double endX);
    // Appends the runs of one shear-connector set, its items in increasing
    // start, to the shear-connector list: one run per item, with a filling
    // run wherever the set leaves a gap of at most two spacings before its
    // first item (from startX), between two items or after its last item
    // (to endX). The model gives a perforated plate its strengths; it may
    // be null.
    void AppendShearConnectorSet(CVNM_SynModel* model, const std::vector<CVnKangJianItem>& items,
                                 double startX, double endX);

    // The force type; a text holding "柱" makes the member vertical, "柱构件"
    // marks a column.
    CString m_strForceType;
    CString m_strHNTConstructType;
    // The check type: a row name of the design code's component check types,
    // given to every element of the component.
    CString m_strCheckType;
    // The name of the component template the settings are read from.
    CString m_strCompTemplate;
    double m_dWeightFactor = 1.0;
    // The concrete's loading age in days.
    double m_dLoadAge = 28.0;
    double m_dCalcLength = 0;
    double m_dCalcLength_Y = 0;
    // The constant section beta angle in degrees.
    double m_fBeta = 0;
    int m_bVerticalSect = 0;
    // 0: every element takes m_fBeta; otherwise the beta of the element's
    // node rows (1 and the values above 1 differ in the main axis only).
    int m_nBetaType = 1;
    // Longitudinal shear transfer at the two ends, with its lengths in mm.
    int m_bStartShearTransfer = 1;
    int m_bEndShearTransfer = 1;
    double m_dStartShearTransferLength = 0;
    double m_dEndShearTransferLength = 0;
    // The stability parameters 1 to 8 of the member (7 and 8 the
    // calculation lengths of a row in the two directions).
    std::vector<CVND_Coeff> m_vecStabilityCoeff1;
    std::vector<CVND_Coeff> m_vecStabilityCoeff2;
    std::vector<CVND_Coeff> m_vecStabilityCoeff3;
    std::vector<CVND_Coeff> m_vecStabilityCoeff4;
    std::vector<CVND_Coeff> m_vecStabilityCoeff5;
    std::vector<CVND_Coeff> m_vecStabilityCoeff6;
    std::vector<CVND_Coeff> m_vecStabilityCoeff7;
    std::vector<CVND_Coeff> m_vecStabilityCoeff8;
    // The cracked ranges of a composite beam.
    std::vector<CVND_Scope> m_vecCrackScope;
    std::vector<CVND_Coeff> m_vecShearCoeff;
    // Compared only: neither stored, copied, cleared nor exported.
    std::vector<CVND_Coeff> m_vecVolumeHoopingRate;
    // Non-zero: a member of the check type without code check ("非验算构件")
    // still has its stresses calculated, so its sections keep their stress
    // points.
    int m_nNoCheckStress = 0;
    // Non-zero: every section instance of the member is mirrored about its
    // vertical axis.
    int m_nMirror = 0;
    // The age in days at which the concrete of the component starts to
    // shrink, read by the sub-sections of its section instances.
    double m_dShrinkAge = 3;
    int m_bShearArea = 0;
    int m_bN = 0;
    int m_bMx = 0;
    int m_bMy = 0;
    // 0 bending moment at constant axial force, 1 axial force at constant
    // eccentricity, 2 other.
    int m_nStrengthCheckMode = 0;
    // The bending plane of the normal-section check: 0 XOZ, 1 XOY, 2
    // coupled biaxial, 3 independent biaxial, 4 other.
    int m_CheckMethod = 0;
    int m_nSwitch1 = 0;
    // Non-zero (or m_nWarping non-zero): the warping shear-stress query is
    // offered for the member.
    int m_nWarpingShear = 0;
    double m_dSpare1 = 15.0;
    CString m_strSpare;
    // Influence coefficients of moments of opposite sign, and prestress
    // increase coefficients, along the member.
    std::vector<CVND_Coeff> m_vecBendingMomentInfluCoeff;
    std::vector<CVND_Coeff> m_vecPrestressIncCoeff;
    // Influence coefficients of the compressed top and bottom flanges.
    double m_dTopFlangeCoeff = 1.1;
    double m_dBottomFlangeCoeff = 1.0;
    // Concrete covers of the stirrups in millimetres: the rectangle's
    // stirrup region, and their mean the inset of the other kinds' regions.
    double m_dStirrupCoverTop = 30.0;
    double m_dStirrupCoverBottom = 30.0;
    double m_dStirrupCoverLeft = 30.0;
    double m_dStirrupCoverRight = 30.0;
    // The member's rib cross-sections; null entries are skipped by every
    // reader.
    std::vector<std::unique_ptr<CVND_Rib>> m_vecRib;
    // Transverse stiffener layouts per master plate.
    std::vector<CVND_TransRibsLay> m_vecTransRibsLay;
    double m_dSpare2 = 0.5;
    double m_dSpare3 = 0;
    double m_dSpare4 = 0;
    double m_dSpare5 = 0;
    // 1: the member is a bent plate (a plate-type flexural member), as its
    // component template says.
    int m_nBendPlate = 0;
    // "桁架" makes every element a truss element.
    CString m_strElementType = "梁单元";
    // 0: the crack-stress check drops the Mz component of its force.
    int m_bMz = 0;
    std::vector<CVND_ShearConnector> m_vecShearConnector;
    // Non-zero: the sub-sections keep the warping values of their stress
    // points.
    int m_nWarping = 0;
    // Set from the component template; neither stored, copied nor compared.
    int m_nTemplateInt = 0;
    // The shear-span zones of a composite girder's longitudinal-shear check.
    std::vector<CCrossCut> m_vecCrossCut;
    CMasonryAttribute m_MasonryAttribute;
    CConcreteAttribute m_ConcreteAttribute;
    int m_nTemplateInt1 = 0;
    int m_nTemplateInt2 = 0;
    int m_nTemplateInt3 = 0;
    int m_nTemplateInt4 = 0;
    // Non-zero: the member's sub-sections are marked and the finite-element
    // generation leaves the member out of its beam components.
    int m_nExclude = 0;
};
