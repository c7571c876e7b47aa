// The stored forms of a main cable (project archive, cache, JSON), its copy
// and its comparison.
#include "modelkeeper/component/cable/CVND_MainCable.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVND_MainCable, CVND_CurveComponent, 1)

namespace {

constexpr int kMainCableArchiveVersion = 2;
// From this version on the archive holds the extra values.
constexpr int kExtraValueVersion = 2;
constexpr double kMainCableSameTolerance = 1e-6;

// A cable force's keys in the cable's JSON document; a key the document
// lacks leaves its member as it is.
const auto& CableForceItemJsonFields() {
    using record_fields::Field;
    using Item = CVND_CableForceItem;
    static const auto table = record_fields::Fields(
        Field("m_strGroup", &Item::m_strGroup), Field("m_strCable", &Item::m_strCable),
        Field("m_nComponentID", &Item::m_nComponentID), Field("m_nCableIndex", &Item::m_nCableIndex),
        Field("m_nParam1", &Item::m_nParam1), Field("m_nParam2", &Item::m_nParam2),
        Field("m_MatInfo", &Item::m_MatInfo), Field("m_nParam3", &Item::m_nParam3),
        Field("m_dParam1", &Item::m_dParam1), Field("m_dParam2", &Item::m_dParam2), Field("m_dForce", &Item::m_dForce),
        Field("m_nParam4", &Item::m_nParam4), Field("m_strAdjustType", &Item::m_strAdjustType));
    return table;
}

// The cable forces: in the archive as the list of their items, without
// the list's own version; in the JSON document as the array of the items,
// which replaces the list on reading.
struct CableForceForm {
    static void Archive(CArchive& ar, CVND_CableForce& forces) {
        record_fields::ArchiveValue(ar, forces.m_vecForceItem);
    }
    static void WriteJson(Json::Value& value, const CVND_CableForce& forces) {
        value = Json::Value(Json::arrayValue);
        for (const CVND_CableForceItem& item : forces.m_vecForceItem)
            record_fields::WriteJsonFields(value.append(Json::Value(Json::objectValue)), item,
                                           CableForceItemJsonFields());
    }
    static void ReadJson(const Json::Value& value, CVND_CableForce& forces) {
        std::vector<CVND_CableForceItem> items;
        for (const Json::Value& entry : value)
            record_fields::ReadJsonFields(entry, items.emplace_back(), CableForceItemJsonFields());
        forces.m_vecForceItem = std::move(items);
    }
};

// Numbers and points coordinate by coordinate within the tolerance, lists
// of numbers exactly, records by their own comparison.
struct SameCableData : record_fields::RecordsAtMost {
    using RecordsAtMost::operator();
    bool operator()(const std::vector<CDblPoint3>& a, const std::vector<CDblPoint3>& b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!(*this)(a[i].x, b[i].x) || !(*this)(a[i].y, b[i].y) || !(*this)(a[i].z, b[i].z)) return false;
        }
        return true;
    }
};

// The cable's own fields in the archive's order; the shape-finding status
// is in no form and stays the cable's own.
const auto& MainCableFields() {
    using record_fields::Field;
    using Cable = CVND_MainCable;
    static const auto table = record_fields::Fields(
        Field("m_Material", &Cable::m_Material), Field("m_dArea", &Cable::m_dArea),
        Field("m_dInitParam", &Cable::m_dInitParam), Field("m_vecInitValue", &Cable::m_vecInitValue),
        Field("m_vecSaddleName", &Cable::m_vecSaddleName), Field("m_vecShapePoint", &Cable::m_vecShapePoint),
        Field("m_CableForce", &Cable::m_CableForce).StoredAs<CableForceForm>(),
        Field("m_strParam1", &Cable::m_strParam1), Field("m_strParam2", &Cable::m_strParam2),
        Field("m_strParam3", &Cable::m_strParam3), Field("m_strParam4", &Cable::m_strParam4),
        Field("m_nParam", &Cable::m_nParam), Field("m_dParam1", &Cable::m_dParam1),
        Field("m_dParam2", &Cable::m_dParam2), Field("m_dParam3", &Cable::m_dParam3),
        Field("m_bAutoShapeFind", &Cable::m_bAutoShapeFind),
        Field("m_vecUnstressedLength", &Cable::m_vecUnstressedLength),
        Field("m_bNodeInfoMode", &Cable::m_bNodeInfoMode), Field("m_nInitValueType", &Cable::m_nInitValueType),
        Field("m_strNodeInfoParam", &Cable::m_strNodeInfoParam), Field("m_dNodeInfoParam", &Cable::m_dNodeInfoParam),
        Field("m_vecNodeInfo", &Cable::m_vecNodeInfo), Field("m_vecDerrickInfo", &Cable::m_vecDerrickInfo),
        Field("m_vecSegmentPos", &Cable::m_vecSegmentPos), Field("m_vecArea", &Cable::m_vecArea),
        Field("m_vecMaterial", &Cable::m_vecMaterial),
        Field("m_vecExtraValue", &Cable::m_vecExtraValue).Since(kExtraValueVersion));
    return table;
}

}  // namespace

CVND_MainCable::CVND_MainCable() = default;

CVND_MainCable::~CVND_MainCable() = default;

void CVND_MainCable::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    const int version = SerializeKnownVersion(ar, kMainCableArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, MainCableFields(), version);
}

void CVND_MainCable::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_MainCable::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    const auto* source = dynamic_cast<const CVND_MainCable*>(&other);
    if (source && source != this) record_fields::CopyFields(*this, *source, MainCableFields());
}

void CVND_MainCable::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, MainCableFields());
}

// The own members are read into a copy first, so that a value of the wrong
// type leaves the cable as it was.
void CVND_MainCable::FromJsonValue(const Json::Value& value) {
    CVND_MainCable read;
    record_fields::CopyFields(read, *this, MainCableFields());
    record_fields::ReadJsonFields(value, read, MainCableFields());
    CVND_CurveComponent::FromJsonValue(value);
    record_fields::MoveFields(*this, read, MainCableFields());
}

bool CVND_MainCable::IsDataSame(const CVND_Component& other) const {
    const auto* cable = dynamic_cast<const CVND_MainCable*>(&other);
    if (cable && !record_fields::SameFields(*this, *cable, MainCableFields(), SameCableData{{kMainCableSameTolerance}}))
        return false;
    return CVND_Component::IsDataSame(other);
}
