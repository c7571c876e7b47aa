#include "modelkeeper/component/base/CVNM_CompTemplate.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"

IMPLEMENT_SERIAL(CVNM_CompTemplate, CVNMObject, 1)

namespace {

constexpr int kCompTemplateVersion = 2;
constexpr int kCsvColumns = 13;

struct SwitchField {
    const char* key;
    int CVNM_CompTemplate::*field;
};

// The switches in their stored order, with their JSON keys.
constexpr SwitchField kSwitches[] = {
    {"m_bShearArea", &CVNM_CompTemplate::m_bShearArea},       {"m_nSwitch2", &CVNM_CompTemplate::m_nSwitch2},
    {"m_nSwitch3", &CVNM_CompTemplate::m_nSwitch3},           {"m_bTempGradient", &CVNM_CompTemplate::m_bTempGradient},
    {"m_nSwitch5", &CVNM_CompTemplate::m_nSwitch5},           {"m_nSwitch6", &CVNM_CompTemplate::m_nSwitch6},
    {"m_nSwitch7", &CVNM_CompTemplate::m_nSwitch7},           {"m_bCompositeBeam", &CVNM_CompTemplate::m_bCompositeBeam},
    {"m_nSwitch9", &CVNM_CompTemplate::m_nSwitch9},           {"m_nSwitch10", &CVNM_CompTemplate::m_nSwitch10},
};

void SerializeSwitches(CArchive& ar, CVNM_CompTemplate& item, int first, int last) {
    for (int position = first; position <= last; ++position) {
        int& value = item.*kSwitches[position].field;
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
}

void SerializeText(CArchive& ar, CString& text) {
    if (ar.IsStoring())
        ar << text;
    else
        ar >> text;
}

int SwitchOfCell(const CString& cell) { return cell == "否" ? 0 : 1; }

}  // namespace

CVNM_CompTemplate::CVNM_CompTemplate() { m_Basic.AttachTo(this); }

void CVNM_CompTemplate::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeKnownVersion(ar, kCompTemplateVersion);
    m_Basic.Serialize(ar);
    SerializeText(ar, m_strElementKind);
    SerializeSwitches(ar, *this, 0, 3);
    SerializeText(ar, m_strCheckPlane);
    SerializeText(ar, m_strGoverningForce);
    SerializeSwitches(ar, *this, 4, 8);
    if (version >= 2) SerializeSwitches(ar, *this, 9, 9);
}

bool CVNM_CompTemplate::IsDataSame(const CVNMObject* other) const {
    const auto* item = dynamic_cast<const CVNM_CompTemplate*>(other);
    if (!item) return false;
    if (!m_Basic.IsDataSame(&item->m_Basic) || m_strElementKind != item->m_strElementKind ||
        m_strCheckPlane != item->m_strCheckPlane || m_strGoverningForce != item->m_strGoverningForce)
        return false;
    for (const SwitchField& entry : kSwitches) {
        if (this->*entry.field != item->*entry.field) return false;
    }
    return true;
}

void CVNM_CompTemplate::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* item = dynamic_cast<const CVNM_CompTemplate*>(&other);
    if (!item || item == this) return;
    m_Basic.Copy(item->m_Basic);
    m_strElementKind = item->m_strElementKind;
    m_strCheckPlane = item->m_strCheckPlane;
    m_strGoverningForce = item->m_strGoverningForce;
    for (const SwitchField& entry : kSwitches) this->*entry.field = item->*entry.field;
}

void CVNM_CompTemplate::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    value["m_strElementKind"] = m_strElementKind.str();
    value["m_strCheckPlane"] = m_strCheckPlane.str();
    value["m_strGoverningForce"] = m_strGoverningForce.str();
    for (const SwitchField& entry : kSwitches) value[entry.key] = this->*entry.field;
}

// A key that is missing keeps the field as it was, so that a JSON form that
// holds only the name still reads.
void CVNM_CompTemplate::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    if (value.isMember("m_strElementKind")) m_strElementKind = JsonText(value["m_strElementKind"]);
    if (value.isMember("m_strCheckPlane")) m_strCheckPlane = JsonText(value["m_strCheckPlane"]);
    if (value.isMember("m_strGoverningForce")) m_strGoverningForce = JsonText(value["m_strGoverningForce"]);
    for (const SwitchField& entry : kSwitches) {
        if (value.isMember(entry.key)) this->*entry.field = value[entry.key].asInt();
    }
}

void CVNM_CompTemplate::FromCsvRow(const std::vector<CString>& row) {
    std::vector<CString> cells(row.begin(), row.begin() + std::min<std::size_t>(row.size(), kCsvColumns));
    cells.resize(kCsvColumns);
    m_Basic.SetName(cells[0]);
    m_strElementKind = cells[1];
    for (int position = 0; position < 4; ++position) this->*kSwitches[position].field = SwitchOfCell(cells[2 + position]);
    m_strCheckPlane = cells[6];
    m_strGoverningForce = cells[7];
    for (int position = 4; position < 9; ++position) this->*kSwitches[position].field = SwitchOfCell(cells[4 + position]);
}
