#include "modelkeeper/component/cable/CVND_SpaceMainCable.h"

#include <json/value.h>

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVND_SpaceMainCable, CVND_CurveComponent, 1)

namespace {

constexpr int kSpaceMainCableArchiveVersion = 1;
constexpr double kSpaceMainCableSameTolerance = 1e-6;

// The cable's own fields in the archive's order.
const auto& SpaceMainCableFields() {
    using record_fields::Field;
    using Cable = CVND_SpaceMainCable;
    static const auto table = record_fields::Fields(
        Field("m_CableMatInfo", &Cable::m_CableMatInfo), Field("m_dParam1", &Cable::m_dParam1),
        Field("m_nParam1", &Cable::m_nParam1), Field("m_nParam2", &Cable::m_nParam2),
        Field("m_strParam", &Cable::m_strParam), Field("m_dParam2", &Cable::m_dParam2),
        Field("m_vecNodeInfo", &Cable::m_vecNodeInfo), Field("m_vecDerrickInfo", &Cable::m_vecDerrickInfo));
    return table;
}

}  // namespace

CVND_SpaceMainCable::CVND_SpaceMainCable() = default;

CVND_SpaceMainCable::~CVND_SpaceMainCable() = default;

void CVND_SpaceMainCable::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    // Nothing depends on the stored value.
    SerializeVersion(ar, kSpaceMainCableArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, SpaceMainCableFields());
}

void CVND_SpaceMainCable::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_SpaceMainCable::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    const auto* source = dynamic_cast<const CVND_SpaceMainCable*>(&other);
    if (source && source != this) record_fields::CopyFields(*this, *source, SpaceMainCableFields());
}

bool CVND_SpaceMainCable::IsDataSame(const CVND_Component& other) const {
    const auto* cable = dynamic_cast<const CVND_SpaceMainCable*>(&other);
    if (cable && !record_fields::SameFields(*this, *cable, SpaceMainCableFields(),
                                            record_fields::RecordsAtMost{kSpaceMainCableSameTolerance}))
        return false;
    return CVND_Component::IsDataSame(other);
}

void CVND_SpaceMainCable::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, SpaceMainCableFields());
}

// The cable's own members are read before anything is replaced, so that a
// value of the wrong type leaves them as they were.
void CVND_SpaceMainCable::FromJsonValue(const Json::Value& value) {
    CVND_SpaceMainCable read;
    record_fields::CopyFields(read, *this, SpaceMainCableFields());
    curve_fields::ReadJsonFields(value, read, SpaceMainCableFields());
    CVND_CurveComponent::FromJsonValue(value);
    record_fields::MoveFields(*this, read, SpaceMainCableFields());
}

void CVND_SpaceMainCable::Install(const VnModelPreprocessingOptions& options) { (void)options; }
