#include "modelkeeper/tendon/VnWayTendonItem.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const unsigned VnWayTendonItem::m_sVersion = 3;

namespace {

// In the archive's order; the anchor data came with the second version,
// the elements with the third.
const auto& WayTendonItemFields() {
    using record_fields::Field;
    using Item = VnWayTendonItem;
    static const auto table = record_fields::Fields(
        Field("m_nTendonID", &Item::m_nTendonID), Field("m_dArea", &Item::m_dArea),
        Field("m_nStrandCount", &Item::m_nStrandCount), Field("m_nTendonCount", &Item::m_nTendonCount),
        Field("m_strStartComp", &Item::m_strStartComp), Field("m_dStartDist", &Item::m_dStartDist),
        Field("m_strEndComp", &Item::m_strEndComp), Field("m_dEndDist", &Item::m_dEndDist),
        Field("m_nPieceIndex", &Item::m_nPieceIndex), Field("m_strName", &Item::m_strName),
        Field("m_dStartAngle", &Item::m_dStartAngle).Since(2), Field("m_dEndAngle", &Item::m_dEndAngle).Since(2),
        Field("m_strStartSubSection", &Item::m_strStartSubSection).Since(2),
        Field("m_strEndSubSection", &Item::m_strEndSubSection).Since(2),
        Field("m_dStartHeight", &Item::m_dStartHeight).Since(2), Field("m_dEndHeight", &Item::m_dEndHeight).Since(2),
        Field("m_nStartSectionInst", &Item::m_nStartSectionInst).Since(2),
        Field("m_nEndSectionInst", &Item::m_nEndSectionInst).Since(2),
        Field("m_nStartElement", &Item::m_nStartElement).Since(3),
        Field("m_nEndElement", &Item::m_nEndElement).Since(3));
    return table;
}

}  // namespace

void VnWayTendonItem::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, static_cast<int>(m_sVersion));
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, WayTendonItemFields(), version);
}
