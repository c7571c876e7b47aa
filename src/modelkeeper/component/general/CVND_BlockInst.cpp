#include "modelkeeper/component/general/CVND_BlockInst.h"

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/ComponentPartMembers.h"
#include "modelkeeper/component/general/CVND_Block.h"
#include "modelkeeper/core/CVND_MathFunction.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/CVNM_BlockTable.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kBlockInstArchiveVersion = 1;
constexpr double kBlockInstSameTolerance = 1e-6;
// The origin formula is in metres, distances along components in millimetres.
constexpr double kOriginScale = 1000.0;

// An int flag: in the archive as an int, in the JSON document as true or
// false.
struct FlagForm {
    static void Archive(CArchive& ar, int& flag) { record_fields::ArchiveValue(ar, flag); }
    static void WriteJson(Json::Value& value, const int& flag) { value = flag != 0; }
    static void ReadJson(const Json::Value& value, int& flag) { flag = value.asBool() ? 1 : 0; }
};

// In the archive's order. The keys of the first JSON form read as empty or
// 0 when the document lacks them; the later keys, from the origin on, leave
// their fields as they are. The owner is in no stored form.
const auto& BlockInstFields() {
    using record_fields::Field;
    using Instance = CVND_BlockInst;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Instance::m_strName).AbsentReadsNull(), Field("m_strOrigin", &Instance::m_strOrigin),
        Field("m_dAngle", &Instance::m_dAngle).AbsentReadsNull(),
        Field("m_BlockName", &Instance::m_BlockName).AbsentReadsNull(),
        Field("m_bMirror", &Instance::m_bMirror).StoredAs<FlagForm>().AbsentReadsNull(),
        Field("m_nExtraFlag", &Instance::m_nExtraFlag), Field("m_dStartPos", &Instance::m_dStartPos),
        Field("m_dEndPos", &Instance::m_dEndPos), Field("m_NodeList", &Instance::m_NodeList).AbsentReadsNull(),
        Field("m_ElemList", &Instance::m_ElemList).AbsentReadsNull());
    return table;
}

// The block of the owner's model named by the instance; null without an
// owner or model, and null, reported, when the model has no such block.
CVND_Block* FindPlacedBlock(const CVND_BlockInst& instance) {
    CVND_Component* owner = instance.GetComponent();
    CVNM_SynModel* model = owner ? owner->GetModel() : nullptr;
    if (!model) return nullptr;
    CVNM_Block* entry = model->m_BlockTable.GetBlock(instance.m_BlockName);
    if (!entry) {
        VnHostMessage(hostlink::kMessageError, "块\"%s\"未定义。", instance.m_BlockName.GetString());
        return nullptr;
    }
    return &entry->m_Block;
}

}  // namespace

void CVND_BlockInst::Copy(const CVND_BlockInst& other) {
    if (&other == this) return;
    *this = other;
}

bool CVND_BlockInst::IsDataSame(const CVND_BlockInst& other) const {
    return record_fields::SameFields(*this, other, BlockInstFields(),
                                     record_fields::RecordsAtMost{kBlockInstSameTolerance});
}

CVND_Component* CVND_BlockInst::GetBlockComp() const {
    CVND_Block* block = FindPlacedBlock(*this);
    return block ? block->GetComponent() : nullptr;
}

int CVND_BlockInst::GetOriginNodeList(double& origin, double& refPos, CString& componentName,
                                      std::vector<VnCompNodeData>& rows) const {
    origin = 0;
    refPos = 0;
    rows.clear();
    CVND_Block* block = FindPlacedBlock(*this);
    if (!block) return 0;
    CVND_Component* source = nullptr;
    if (!block->GetNodeInfo(source, refPos, rows) || !source) return 0;
    componentName = source->m_strName;
    CVND_MathFunction formula;
    formula["L"] = m_pComponent->GetLength(COMP_LENGTH_CONTROL_LINE);
    formula.m_strExpression = m_strOrigin;
    formula.m_bConstant = false;
    origin = formula.Value() * kOriginScale;
    return 1;
}

void CVND_BlockInst::GetNodeDist(std::vector<VnCompNodeData>& rows) const {
    rows.clear();
    if (!m_pComponent) return;
    std::vector<VnCompNodeData> all;
    m_pComponent->GetNodeDist(all);
    SelectRowsBetween(all, m_dStartPos, m_dEndPos, rows);
}

void CVND_BlockInst::GetNodeList(std::vector<CVND_CompNode*>& nodes) const {
    SelectListedNodes(m_pComponent, m_NodeList, nodes);
}

void CVND_BlockInst::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kBlockInstArchiveVersion);
    record_fields::ArchiveFields(ar, *this, BlockInstFields());
}

void CVND_BlockInst::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BlockInstFields());
}

// Everything is read before anything held is replaced.
void CVND_BlockInst::FromJsonValue(const Json::Value& value) {
    CVND_BlockInst read(*this);
    record_fields::ReadJsonFields(value, read, BlockInstFields());
    *this = std::move(read);
}
