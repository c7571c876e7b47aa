#pragma once
// One component template of the model: a named set of checking and
// modelling choices that components refer to by name. The switches are
// yes (1) / no (0) flags; their meaning is that of the component fields
// they are copied into.
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_CompTemplate : public CVNMObject {
    DECLARE_SERIAL(CVNM_CompTemplate)

public:
    CVNM_CompTemplate();
    ~CVNM_CompTemplate() override = default;

    void Serialize(CArchive& ar) override;
    // True when the other object is no template (the table compares only
    // templates with templates); else every field equal, texts exactly.
    bool IsDataSame(const CVNMObject* other) const override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    // One row of the default file (13 columns, a shorter row is padded with
    // empty cells): a switch is 0 only for a cell that is exactly "否".
    void FromCsvRow(const std::vector<CString>& row);

    CVNM_Basic m_Basic;
    // The element kind of its components, for example "梁单元".
    CString m_strElementKind;
    int m_bShearArea = 0;   // switch 1
    int m_nSwitch2 = 0;
    int m_nSwitch3 = 0;
    int m_bTempGradient = 0;  // switch 4: 0 leaves the temperature-gradient check out
    // "XOZ平面", "仅My方向", "XOY平面", "仅Mz方向", "双向耦合" or "双向独立".
    CString m_strCheckPlane;
    // "轴力" governs by the axial force, anything else by the moment.
    CString m_strGoverningForce;
    int m_nSwitch5 = 0;
    int m_nSwitch6 = 0;
    int m_nSwitch7 = 0;
    int m_bCompositeBeam = 0;  // switch 8: steel-concrete composite beams
    int m_nSwitch9 = 0;
    int m_nSwitch10 = 0;
};
