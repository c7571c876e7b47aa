#include "modelkeeper/loads/operation/CVND_Overturning.h"

#include <map>

#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/operation/CVND_ConcurrentReaction.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kOverturningVersion = 2;
constexpr int kOverturningItemVersion = 3;
constexpr int kOverturningRecordVersion = 1;
constexpr unsigned kOverturningNoId = 4294967295u;

// The records of one layout read their version and pass over it.
void OverturningSingleLayoutVersion(CArchive& ar) {
    int version = kOverturningRecordVersion;
    SerializeField(ar, version);
}

// The reference lines: a count, then name and id of each; loading empties
// the list first.
void OverturningRefLines(CArchive& ar, std::vector<std::pair<CString, unsigned>>& lines) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(lines.size());
        for (auto& [name, id] : lines) ar << name << id;
        return;
    }
    lines.clear();
    const int count = ReadStoredCount(ar);
    for (int line = 0; line < count; ++line) {
        std::pair<CString, unsigned> read;
        ar >> read.first >> read.second;
        lines.push_back(read);
    }
}

}  // namespace

void CVND_OverturningPoint::Serialize(CArchive& ar) {
    OverturningSingleLayoutVersion(ar);
    SerializeFields(ar, m_strName, m_nObjectID, m_bElasticLink);
}

bool CVND_OverturningPoint::IsDataSame(const CVND_OverturningPoint& other) const {
    return m_strName == other.m_strName && m_nObjectID == other.m_nObjectID && m_bElasticLink == other.m_bElasticLink;
}

void CVND_OverturningAxis::Serialize(CArchive& ar) {
    OverturningSingleLayoutVersion(ar);
    SerializeFields(ar, m_strName, m_strSupport1, m_strSupport2);
    SerializeTextList(ar, m_vecName);
    SerializeField(ar, m_nID);
}

bool CVND_OverturningAxis::IsDataSame(const CVND_OverturningAxis& other) const {
    return m_strName == other.m_strName && m_strSupport1 == other.m_strSupport1 &&
           m_strSupport2 == other.m_strSupport2 && m_vecName == other.m_vecName && m_nID == other.m_nID;
}

void CVND_OverturningItem::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kOverturningItemVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    SerializeFields(ar, m_strName, m_vecElementSet);
    SerializeTextList(ar, m_vecSupport);
    SerializeFields(ar, m_vecAxis, m_nID);
    if (version >= 2) SerializeFields(ar, m_strPierName, m_vecPoint);
    if (version >= 3) OverturningRefLines(ar, m_vecRefLine);
}

bool CVND_OverturningItem::IsDataSame(const CVND_OverturningItem& other) const {
    return m_strName == other.m_strName && m_strPierName == other.m_strPierName &&
           IsSameRecordList(m_vecPoint, other.m_vecPoint) && IsSameRecordList(m_vecElementSet, other.m_vecElementSet) &&
           IsSameRecordList(m_vecAxis, other.m_vecAxis) && m_nID == other.m_nID &&
           m_vecSupport == other.m_vecSupport && m_vecRefLine == other.m_vecRefLine;
}

void CVND_Overturning::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kOverturningVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    SerializeField(ar, m_vecItem);
    if (version >= 2) SerializeField(ar, m_nCheckMethod);
}

bool CVND_Overturning::IsDataSame(const CVND_Overturning& other) const {
    return IsSameRecordList(m_vecItem, other.m_vecItem);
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
