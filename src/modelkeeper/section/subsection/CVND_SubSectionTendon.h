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
    CDblPoint m_Point;
    double m_dTendonPos = 0;
    int m_nMaterialIntA = 0;
    int m_nCount = 1;
    double m_dMaterialA = 0;
    int m_nMaterialIntB = 0;
    int m_nMaterialIntC = 0;
    double m_dMaterialB = 0;
    int m_nMaterialIntD = 0;
    int m_nMaterialIntE = 0;
    double m_dMaterialC = 0;
    CString m_strMaterialName;
    double m_dMaterialD = 0;
    double m_dMaterialE = 0;
    double m_dMaterialF = 0;
    double m_dMaterialG = 0;
    // The design-code material: its name, type 2 and the material's id.
    VND_MatInfo m_MatInfo;
    int m_nCodeKind = 0;
    double m_dCodeA = 0;
    double m_dCodeB = 0;
    double m_dCodeC = 0;
    double m_dMaterialH = 0;
    double m_dCodeD = 0;
    int m_nCodeInt = 0;
    double m_dCodeE = 0;
    double m_dCodeF = 0;
    double m_dCodeG = 0;
    double m_dCodeH = 0;
    double m_dCodeI = 0;
    double m_dCodeJ = 0;
    double m_dFrictionCoef = 0;
    double m_dWobbleCoef = 0;
    double m_dMaterialI = 0;
    double m_dConStress = 0;
    // m_dConStress raised by the material's over-tension percentage.
    double m_dOverStress = 0;
    CString m_strCodeName;
    double m_dCodeK = 0;
    double m_dCodeL = 0;
    double m_dCodeM = 0;
    CString m_strTendonName;
    CString m_strTendonGroup;
    int m_nMaterialIntF = 0;
    // Where the tendon lies between the component's top and bottom edge lines.
    int m_nDuctFlag = 0;
};
