#include "modelkeeper/model/stages/VNM_SeismicWaveModel.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/StageEntryFields.h"

IMPLEMENT_SERIAL(VNM_SeismicWaveModel, CVNMObject, 1)

namespace {

// The name, then the data record; neither has a JSON form here.
const auto& SeismicWaveModelFields() {
    using record_fields::Field;
    using M = VNM_SeismicWaveModel;
    static const auto table =
        record_fields::Fields(Field("m_Basic", &M::m_Basic).StoredAs<stage_entry_fields::OwnObject>(),
                              Field("m_SeismicWaveModel", &M::m_SeismicWaveModel));
    return table;
}

}  // namespace

void VND_SeismicWaveModel::Serialize(CArchive& ar) { SerializeVersion(ar, 1); }

VNM_SeismicWaveModel::VNM_SeismicWaveModel() { m_Basic.AttachTo(this); }

void VNM_SeismicWaveModel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, SeismicWaveModelFields());
}

void VNM_SeismicWaveModel::Copy(const CVNMObject& other) {
    const auto* model = dynamic_cast<const VNM_SeismicWaveModel*>(&other);
    if (!model || model == this) return;
    CVNMObject::Copy(other);
    record_fields::CopyFields(*this, *model, SeismicWaveModelFields());
}
