#include "modelkeeper/material/VND_MatInfo.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"
#include "platform/blockstore/CVnBlockFile.h"

namespace {

struct TypeText {
    VND_MatType type;
    const char* written;  // what GetTypeName gives
    const char* parsed;   // what SetMatType accepts
};

// Structural steel is written as "钢材" but parsed from "钢板".
constexpr TypeText kTypeTexts[] = {
    {VND_MAT_CONCRETE, "混凝土", "混凝土"},  {VND_MAT_PRESTRESS, "预应力", "预应力"},
    {VND_MAT_BAR, "钢筋", "钢筋"},           {VND_MAT_MASONRY, "圬工", "圬工"},
    {VND_MAT_STEEL, "钢材", "钢板"},         {VND_MAT_SEISMIC, "抗震", "抗震"},
    {VND_MAT_CABLE, "缆索", "缆索"},         {VND_MAT_FILLED_TUBE, "钢管混凝土", "钢管混凝土"},
    {VND_MAT_FIBRE, "纤维材料", "纤维材料"},
};

constexpr int MatInfoArchiveVersion = 2;

}  // namespace

// The id came in version 2; an older archive leaves it as the reference
// holds it. The block holds the name and the type only.
const auto& VND_MatInfo::FieldTable() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_strName", &VND_MatInfo::m_strName), Field("m_MatType", &VND_MatInfo::m_MatType).StoredAs<int>(),
        Field("m_nID", &VND_MatInfo::m_nID).StoredAs<int>().Since(2).Without(record_fields::kBlock));
    return table;
}

bool VND_MatInfo::operator==(const VND_MatInfo& other) const {
    return m_strName == other.m_strName &&
           (m_MatType == other.m_MatType || m_MatType == VND_MAT_NONE || other.m_MatType == VND_MAT_NONE);
}

bool VND_MatInfo::IsDataSame(const VND_MatInfo& other) const {
    return record_fields::SameFields(*this, other, FieldTable());
}

void VND_MatInfo::GetTypeName(CString& text) const {
    for (const TypeText& entry : kTypeTexts) {
        if (entry.type == m_MatType) text = entry.written;
    }
}

void VND_MatInfo::SetMatType(const CString& text) {
    m_MatType = VND_MAT_NONE;
    for (const TypeText& entry : kTypeTexts) {
        if (text == entry.parsed) {
            m_MatType = entry.type;
            return;
        }
    }
}

void VND_MatInfo::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, MatInfoArchiveVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void VND_MatInfo::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, FieldTable()); }

// A block that fails is reported by the block itself.
void VND_MatInfo::Read(CVnBlockFile* file) { record_fields::ReadBlockFields(file, *this, FieldTable()); }

void VND_MatInfo::ToJsonValue(Json::Value& value) const { record_fields::WriteJsonFields(value, *this, FieldTable()); }

// Read into a copy, so that a refused document leaves the reference as it
// was. The name and the type are read whether the document holds them or
// not, as they always were: a missing name is refused as the JSON library
// refuses a null text, a missing type reads as 0. A document without the id
// keeps the id held.
void VND_MatInfo::FromJsonValue(const Json::Value& value) {
    VND_MatInfo read = *this;
    record_fields::ReadJsonValue(value["m_strName"], read.m_strName);
    record_fields::ReadJsonValue(value["m_MatType"], read.m_MatType);
    record_fields::ReadJsonFields(value, read, FieldTable());
    *this = read;
}
