#include "modelkeeper/component/base/CVNM_CompTemplate.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_CompTemplate, CVNMObject, 1)

namespace {

constexpr int kCompTemplateVersion = 2;
constexpr int kCsvColumns = 13;

// The template's own fields in the archive's order (its name and basic data
// go first, by hand): the element kind, four switches, the check plane and
// the governing force, then the other switches, the last from version 2. A
// key the document lacks keeps its field as it was, so that a JSON form
// that holds only the name still reads.
const auto& TemplateFields() {
    using record_fields::Field;
    using Template = CVNM_CompTemplate;
    static const auto table = record_fields::Fields(
        Field("m_strElementKind", &Template::m_strElementKind), Field("m_bShearArea", &Template::m_bShearArea),
        Field("m_nSwitch2", &Template::m_nSwitch2), Field("m_nSwitch3", &Template::m_nSwitch3),
        Field("m_bTempGradient", &Template::m_bTempGradient), Field("m_strCheckPlane", &Template::m_strCheckPlane),
        Field("m_strGoverningForce", &Template::m_strGoverningForce), Field("m_nSwitch5", &Template::m_nSwitch5),
        Field("m_nSwitch6", &Template::m_nSwitch6), Field("m_nSwitch7", &Template::m_nSwitch7),
        Field("m_bCompositeBeam", &Template::m_bCompositeBeam), Field("m_nSwitch9", &Template::m_nSwitch9),
        Field("m_nSwitch10", &Template::m_nSwitch10).Since(2));
    return table;
}

// The switches in the order of the table file's columns.
constexpr int CVNM_CompTemplate::*kCsvSwitches[] = {
    &CVNM_CompTemplate::m_bShearArea, &CVNM_CompTemplate::m_nSwitch2,       &CVNM_CompTemplate::m_nSwitch3,
    &CVNM_CompTemplate::m_bTempGradient, &CVNM_CompTemplate::m_nSwitch5,    &CVNM_CompTemplate::m_nSwitch6,
    &CVNM_CompTemplate::m_nSwitch7,   &CVNM_CompTemplate::m_bCompositeBeam, &CVNM_CompTemplate::m_nSwitch9,
};

int SwitchOfCell(const CString& cell) { return cell == "否" ? 0 : 1; }

}  // namespace

CVNM_CompTemplate::CVNM_CompTemplate() { m_Basic.AttachTo(this); }

void CVNM_CompTemplate::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeKnownVersion(ar, kCompTemplateVersion);
    m_Basic.Serialize(ar);
    record_fields::ArchiveFields(ar, *this, TemplateFields(), version);
}

bool CVNM_CompTemplate::IsDataSame(const CVNMObject* other) const {
    const auto* item = dynamic_cast<const CVNM_CompTemplate*>(other);
    return item && m_Basic.IsDataSame(&item->m_Basic) && record_fields::SameFields(*this, *item, TemplateFields());
}

void CVNM_CompTemplate::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* item = dynamic_cast<const CVNM_CompTemplate*>(&other);
    if (!item || item == this) return;
    m_Basic.Copy(item->m_Basic);
    record_fields::CopyFields(*this, *item, TemplateFields());
}

void CVNM_CompTemplate::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    record_fields::WriteJsonFields(value, *this, TemplateFields());
}

void CVNM_CompTemplate::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    record_fields::ReadJsonFields(value, *this, TemplateFields());
}

void CVNM_CompTemplate::FromCsvRow(const std::vector<CString>& row) {
    std::vector<CString> cells(row.begin(), row.begin() + std::min<std::size_t>(row.size(), kCsvColumns));
    cells.resize(kCsvColumns);
    m_Basic.SetName(cells[0]);
    m_strElementKind = cells[1];
    for (int position = 0; position < 4; ++position) this->*kCsvSwitches[position] = SwitchOfCell(cells[2 + position]);
    m_strCheckPlane = cells[6];
    m_strGoverningForce = cells[7];
    for (int position = 4; position < 9; ++position) this->*kCsvSwitches[position] = SwitchOfCell(cells[4 + position]);
}
