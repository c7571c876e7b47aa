// The stored forms of the folded-plate sub-section: the project archive
// and JSON, each after the base's.
#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"

namespace {
constexpr int FoldedPlateArchiveVersion = 1;
}  // namespace

// Every count, the edges' included, goes through the stored-count rule: a
// damaged count fails the load instead of reading as an empty list. The
// polygon lists are rebuilt by instancing and not stored.
void CVND_SubSection_FoldedPlate::Serialize(CArchive& ar) {
    CVND_SubSection::Serialize(ar);
    SerializeKnownVersion(ar, FoldedPlateArchiveVersion);
    SerializeRecordList(ar, m_vecMasterPlate);
    SerializeRecordList(ar, m_vecGeometry);
    SerializeRecordList(ar, m_vecSectionCoor);
    SerializeObjectList(ar, m_vecSectionEdge);
    SerializeRecordList(ar, m_vecValidGeometry);
}

// The master plates follow the base's keys, so that a template saved as
// JSON keeps its plates; the geometries, outline and edges are rebuilt by
// instancing and not written.
void CVND_SubSection_FoldedPlate::ToJsonValue(Json::Value& value) const {
    CVND_SubSection::ToJsonValue(value);
    RecordListMemberToJson(value, "m_vecMasterPlate", m_vecMasterPlate);
}

// JSON written without the plates leaves them as they are. The plates are
// read in full before they replace the held ones, so a damaged entry fails
// the read without a half-read plate list.
void CVND_SubSection_FoldedPlate::FromJsonValue(const Json::Value& value) {
    CVND_SubSection::FromJsonValue(value);
    RecordListMemberFromJson(value, "m_vecMasterPlate", m_vecMasterPlate);
}
