#pragma once
// The general settings ("总体信息") of a model: its design code, importance
// factor and environment, the global constraints, the analysis switches, the
// rule by which creep is subdivided over a stage, component groups and a
// few numeric parameters.
#include <utility>
#include <vector>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/fem/design/CVND_ComponentGroup.h"
#include "modelkeeper/fem/design/CVND_SubDivItem.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_SynModel;
class CXmlFileWriter;

class CVND_SynModelGeneral {
public:
    CVND_SynModelGeneral() = default;
    virtual ~CVND_SynModelGeneral() = default;
    CVND_SynModelGeneral(const CVND_SynModelGeneral&) = default;
    CVND_SynModelGeneral& operator=(const CVND_SynModelGeneral&) = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    virtual void ExportXml(CXmlFileWriter* writer) const;

    // The settings of a new model: the library's current road code in place
    // of the old default, its first environment class, and the creep
    // subdivision table.
    void Init();
    // 0 without a model or with a rigid stiffness factor not above 0
    // (reported); 1 otherwise.
    int Check() const;
    // The group holding the component, the first one when several do: its
    // name and members; both empty when no group holds it.
    void GetComponentGroup(CString& groupName, std::vector<CString>& members, const CString& component) const;
    bool IsDataSame(const CVND_SynModelGeneral& other) const;

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    CString m_strDescription;
    CString m_strCurCode = "2004公路桥梁规范";
    double m_dGama0 = 1.1;
    double m_dRH = 0.8;
    CString m_corrosion = "Ⅰ类环境";
    CString m_modeType = "空间杆系";
    CString m_strExtra;
    int m_bFx = 0;
    int m_bFy = 0;
    int m_bFz = 0;
    int m_bMx = 0;
    int m_bMy = 0;
    int m_bMz = 0;
    int m_bPreStress = 1;
    int m_bShrink = 1;
    int m_bCreep = 1;
    int m_bLiveLoad = 1;
    int m_bStable = 1;
    int m_bVibration = 1;
    int m_bCheck = 1;
    int m_bAdjustTendon = 0;
    int m_bAdjustCable = 0;
    int m_bLongForce = 0;
    int m_bSeismic = 0;
    CString m_strDefaultGroup;
    std::vector<CString> m_vecNameList;
    int m_bMomentReduce = 0;
    int m_bOverturn = 0;
    int m_nExtSwitch = 0;
    double m_dVerticalStep = 0.0;
    double m_dHorizontalStep = 0.0;
    int m_nMaxLostMode = 2;
    int m_nMaxVibrationMode = 2;
    int m_bInitPos = 0;
    int m_bGeoNolinear = 0;
    int m_bGeoRigid = 0;
    // 0 equal, 1 arithmetic, 2 no subdivision.
    int m_nSubDivMode = 1;
    std::vector<CVND_SubDivItem> m_vecSubDiv;
    std::vector<CVND_ComponentGroup> m_vecComponentGroup;
    // Groups of node sets whose nodes are joined rigidly: the finite-element
    // numbering gives every node of one group one node id.
    std::vector<std::vector<CVND_NodeSet>> m_vecRigidConnect;
    int m_nBarStressPointLimit = 2;
    int m_bLiveLoadNonlinear = 0;
    double m_dExtFactor = 1.0;
    double m_dRigidStiffFactor = 1.0;
    double m_dExtLimit1 = 500.0;
    double m_dExtLimit2 = 1000.0;
    double m_dExtTolerance = 0.0001;
    int m_nCalcSwitch = 0;
    std::vector<std::pair<CString, int>> m_vecNamedValues;

private:
    CVNM_SynModel* m_pModel = nullptr;
};
