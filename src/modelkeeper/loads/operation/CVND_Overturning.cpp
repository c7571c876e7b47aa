#include "modelkeeper/loads/operation/CVND_Overturning.h"

#include <map>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/operation/CVND_ConcurrentReaction.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

namespace {

constexpr int kOverturningVersion = 2;
constexpr int kOverturningItemVersion = 3;
constexpr int kOverturningRecordVersion = 1;
constexpr unsigned kOverturningNoId = 4294967295u;

// The records of one layout read their version and pass over it.
void OverturningSingleLayoutVersion(CArchive& ar) {
    int version = kOverturningRecordVersion;
    record_fields::ArchiveValue(ar, version);
}

using record_fields::Field;
using record_fields::Fields;

// The overturning records have an archive and a comparison, no JSON form.
const auto& OverturningPointFields() {
    using Point = CVND_OverturningPoint;
    static const auto table = Fields(Field("m_strName", &Point::m_strName), Field("m_nObjectID", &Point::m_nObjectID),
                                     Field("m_bElasticLink", &Point::m_bElasticLink));
    return table;
}

const auto& OverturningAxisFields() {
    using Axis = CVND_OverturningAxis;
    static const auto table = Fields(Field("m_strName", &Axis::m_strName), Field("m_strSupport1", &Axis::m_strSupport1),
                                     Field("m_strSupport2", &Axis::m_strSupport2), Field("m_vecName", &Axis::m_vecName),
                                     Field("m_nID", &Axis::m_nID));
    return table;
}

// The archive's order, the pier and its points added by version 2, the
// reference lines by version 3.
const auto& OverturningItemFields() {
    using Item = CVND_OverturningItem;
    static const auto table =
        Fields(Field("m_strName", &Item::m_strName), Field("m_vecElementSet", &Item::m_vecElementSet),
               Field("m_vecSupport", &Item::m_vecSupport), Field("m_vecAxis", &Item::m_vecAxis),
               Field("m_nID", &Item::m_nID), Field("m_strPierName", &Item::m_strPierName).Since(2),
               Field("m_vecPoint", &Item::m_vecPoint).Since(2), Field("m_vecRefLine", &Item::m_vecRefLine).Since(3));
    return table;
}

// The check method came with version 2; the comparison looks at the items
// only.
const auto& OverturningFields() {
    using Overturning = CVND_Overturning;
    static const auto table =
        Fields(Field("m_vecItem", &Overturning::m_vecItem),
               Field("m_nCheckMethod", &Overturning::m_nCheckMethod).Since(2).Without(record_fields::kCompare));
    return table;
}

}  // namespace

void CVND_OverturningPoint::Serialize(CArchive& ar) {
    OverturningSingleLayoutVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, OverturningPointFields());
}

bool CVND_OverturningPoint::IsDataSame(const CVND_OverturningPoint& other) const {
    return record_fields::SameFields(*this, other, OverturningPointFields());
}

void CVND_OverturningAxis::Serialize(CArchive& ar) {
    OverturningSingleLayoutVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, OverturningAxisFields());
}

bool CVND_OverturningAxis::IsDataSame(const CVND_OverturningAxis& other) const {
    return record_fields::SameFields(*this, other, OverturningAxisFields());
}

void CVND_OverturningItem::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kOverturningItemVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, OverturningItemFields(), version);
}

bool CVND_OverturningItem::IsDataSame(const CVND_OverturningItem& other) const {
    return record_fields::SameFields(*this, other, OverturningItemFields(), record_fields::RecordsAtMost{});
}

void CVND_Overturning::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kOverturningVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, OverturningFields(), version);
}

bool CVND_Overturning::IsDataSame(const CVND_Overturning& other) const {
    return record_fields::SameFields(*this, other, OverturningFields(), record_fields::RecordsAtMost{});
}

std::vector<std::pair<CString, std::vector<const CVND_OverturningItem*>>> CVND_Overturning::GroupBodies() const {
    std::map<CString, std::vector<const CVND_OverturningItem*>> bodies;
    CString current;
    for (const CVND_OverturningItem& item : m_vecItem) {
        if (!item.m_strName.IsEmpty()) current = item.m_strName;
        bodies[current].push_back(&item);
    }
    return {bodies.begin(), bodies.end()};
}

void CVND_Overturning::GetConcurrentReactionGroup(std::vector<CVND_ConcurrentReaction>& groups) const {
    groups.clear();
    for (const auto& [name, rows] : GroupBodies()) {
        CVND_ConcurrentReaction group;
        group.m_strName = name;
        for (const CVND_OverturningItem* row : rows) {
            for (const CVND_OverturningPoint& point : row->m_vecPoint) {
                if (point.m_bElasticLink != 0) {
                    group.m_vecElasticLinkName.push_back(point.m_strName);
                    group.m_vecElasticLinkID.push_back(point.m_nObjectID);
                } else {
                    group.m_vecSupportName.push_back(point.m_strName);
                    group.m_vecSupportID.push_back(point.m_nObjectID);
                }
            }
        }
        groups.push_back(group);
    }
}

const CVND_OverturningItem* CVND_Overturning::Find(const CString& name) const {
    for (const CVND_OverturningItem& item : m_vecItem) {
        if (item.m_strName == name) return &item;
    }
    return nullptr;
}

const CVND_OverturningItem* CVND_Overturning::FindById(const CString& name, unsigned id) const {
    if (id != 0 && id != kOverturningNoId) {
        for (const CVND_OverturningItem& item : m_vecItem) {
            if (item.m_nID == id) return &item;
        }
    }
    return Find(name);
}

void CVND_Overturning::ReplaceStageComponentName(const CString& oldName, const CString& newName, unsigned id) {
    for (CVND_OverturningItem& item : m_vecItem) {
        for (CVND_ConstructSet& set : item.m_vecElementSet) set.ReplaceComponentName(oldName, newName, id);
    }
}

void CVND_Overturning::ReplaceStageComponentConsNames(const CVNM_SynModel* model, const CString& component,
                                                      const CString& oldName, const CString& newName, unsigned id) {
    const CVNM_ComponentTable* table = model ? &model->m_ComponentTable : nullptr;
    for (CVND_OverturningItem& item : m_vecItem) {
        for (CVND_ConstructSet& set : item.m_vecElementSet)
            set.ReplaceStageComponentConsNames(table, component, oldName, newName, id);
    }
}
