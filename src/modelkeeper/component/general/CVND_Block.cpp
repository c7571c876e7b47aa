#include "modelkeeper/component/general/CVND_Block.h"

#include <json/json.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/ComponentPartMembers.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kBlockArchiveVersion = 1;

// A name that the document must hold: a document without it is refused as
// one whose name is null.
struct RequiredNameForm {
    static void Archive(CArchive& ar, CString& name) { record_fields::ArchiveValue(ar, name); }
    static void WriteJson(Json::Value& value, const CString& name) { value = name.str(); }
    static void ReadJson(const Json::Value& value, CString& name) { name = JsonText(value); }
};

// In the archive's order. A document without the segment list has none;
// one without the node set or the reference distance leaves them as they
// are. The model and its entry are in no stored form.
const auto& BlockFields() {
    using record_fields::Field;
    using Block = CVND_Block;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Block::m_strName).StoredAs<RequiredNameForm>().AbsentReadsNull(),
        Field("m_NodeSet", &Block::m_NodeSet), Field("m_SegmentList", &Block::m_SegmentList).AbsentReadsNull(),
        Field("m_dRefPos", &Block::m_dRefPos));
    return table;
}

}  // namespace

CVND_Block& CVND_Block::operator=(const CVND_Block& other) {
    record_fields::CopyFields(*this, other, BlockFields());
    return *this;
}

void CVND_Block::Copy(const CVND_Block& other) {
    if (&other == this) return;
    *this = other;
    m_pModel = other.m_pModel;
    m_pMBlock = other.m_pMBlock;
}

void CVND_Block::SetMBlock(CVNM_Block* block) {
    if (!block) return;
    m_pMBlock = block;
    m_strName = block->GetName();
}

CVND_Component* CVND_Block::GetComponent() const {
    if (!m_pModel) return nullptr;
    CString prefix;
    prefix.Format("块\"%s\"", m_strName.GetString());
    const CVNM_Component* entry = m_NodeSet.GetComponent(&m_pModel->m_ComponentTable, prefix);
    return entry ? entry->GetComponent() : nullptr;
}

int CVND_Block::GetNodeInfo(CVND_Component*& component, double& refPos, std::vector<VnCompNodeData>& rows) const {
    component = nullptr;
    refPos = 0;
    rows.clear();
    CVND_Component* source = GetComponent();
    if (!source) return 0;
    component = source;
    for (const CString& name : m_SegmentList) {
        // A missing segment is reported by the look-up and skipped.
        const CVND_Segment* segment = source->GetSegment(name, 0);
        if (!segment) continue;
        std::vector<VnCompNodeData> segmentRows;
        segment->GetNodeDefine(segmentRows);
        rows.insert(rows.end(), segmentRows.begin(), segmentRows.end());
    }
    SortRowsByDistance(rows);
    refPos = m_dRefPos;
    return 1;
}

void CVND_Block::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kBlockArchiveVersion);
    record_fields::ArchiveFields(ar, *this, BlockFields());
}

void CVND_Block::ToJsonValue(Json::Value& value) const { record_fields::WriteJsonFields(value, *this, BlockFields()); }

// Everything is read before anything held is replaced.
void CVND_Block::FromJsonValue(const Json::Value& value) {
    CVND_Block read(*this);
    record_fields::ReadJsonFields(value, read, BlockFields());
    *this = read;
}
