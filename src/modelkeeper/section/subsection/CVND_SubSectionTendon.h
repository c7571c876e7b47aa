#pragma once
// One tendon where it crosses a section: its position and a snapshot of its
// material and design-code prestressing-steel data taken when it was
// installed. The values copied from the material and the code data are
// carried unchanged for their readers, the tendon model and the
// post-processor. The members are declared in one order and archived in
// another: each order is kept as it has always been.
#include <json/forwards.h>

#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVND_SubSectionTendon {
public:
    void Serialize(CArchive& ar);
    // The record has no JSON form: these write and read nothing.
    void ToJsonValue(Json::Value&) const {}
    void FromJsonValue(const Json::Value&) {}

    int m_nInstance = 0;
    // Section point: transverse z, height y.
    CDblPoint m_Point;
    // Along the instance from its start to this section (mm).
    double m_dTendonPos = 0;
    // From the tendon material ("编束根数").
    int m_nStrandCount = 0;
    // Tendons side by side here: the layout's catenation count.
    int m_nCount = 1;
    double m_dDuctArea = 0;  // mm2
    // 0 the start, 1 the end, any other both; the vertical bend's.
    int m_nTensionSide = 0;
    int m_bPreTension = 0;
    double m_dRelaxation = 0;
    int m_bExternal = 0;
    // The material's option, handed on unchanged.
    int m_nOption = 0;
    double m_dAnchorDrawIn = 0;  // one end, m
    // The tendon material's own name.
    CString m_strMaterialName;
    double m_dExternalUltStress = 0;
    double m_dRelaxFactor = 0;
    double m_dBedLength = 0;  // pre-tensioning bed, m
    // The material's real value, handed on unchanged.
    double m_dExtValue = 0;
    // The design-code material: its name, type 2 and the material's id.
    VND_MatInfo m_MatInfo;
    // The design code's data of the prestressing steel, as the material
    // cached it.
    int m_nSteelKind = 0;
    double m_dSteelE = 0;  // MPa
    double m_dSteelFpk = 0;
    double m_dSteelFpd = 0;
    // Percent of the control stress.
    double m_dOverTension = 0;
    // Of one strand, mm2.
    double m_dStrandArea = 0;
    int m_nSteelSubKind = 0;
    double m_dStrandDiameter = 0;  // mm
    double m_dSteelFpdp = 0;
    double m_dSteelGamma = 0;
    // Not filled by the tendon items; carried as stored.
    double m_dCodeH = 0;
    double m_dCodeI = 0;
    double m_dCodeJ = 0;
    double m_dFrictionCoef = 0;
    double m_dWobbleCoef = 0;
    // Not filled by the tendon items; carried as stored.
    double m_dMaterialI = 0;
    double m_dConStress = 0;
    // m_dConStress raised by the material's over-tension percentage.
    double m_dOverStress = 0;
    // The design code's grade of the prestressing steel.
    CString m_strGradeName;
    // Not filled by the tendon items; carried as stored.
    double m_dCodeK = 0;
    double m_dCodeL = 0;
    double m_dCodeM = 0;
    // The vertical bend the instance follows.
    CString m_strTendonName;
    // The item's raw stretch-batch text.
    CString m_strTendonGroup;
    // The tendon material's id.
    int m_nMaterialID = 0;
    // 1 where the tendon runs inclined to the component's top and bottom
    // edge lines over a metre around the section.
    int m_nInclined = 0;
};
