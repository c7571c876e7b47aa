#include "modelkeeper/stage/records/CVND_TendonGroup.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/VnWayTendonItem.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kTendonGroupVersion = 2;

// The JSON form holds the two names; a document without one keeps its
// member.
const auto& TendonGroupFields() {
    using record_fields::Field;
    using record_fields::kJson;
    using T = CVND_TendonGroup;
    static const auto table = record_fields::Fields(
        Field("m_strTendon", &T::m_strTendon), Field("m_strTendonGroup", &T::m_strTendonGroup),
        Field("m_nValue1", &T::m_nValue1).Without(kJson), Field("m_nValue2", &T::m_nValue2).Since(2).Without(kJson),
        Field("m_nValue3", &T::m_nValue3).Since(2).Without(kJson));
    return table;
}

bool TendonGroupIsAll(const CString& tendon) { return tendon.CompareNoCase("all") == 0; }

const CVNM_Tendon* TendonGroupEntry(const CVNMObject* object) {
    return object && object->IsKindOf(RUNTIME_CLASS(CVNM_Tendon)) ? static_cast<const CVNM_Tendon*>(object)
                                                                   : nullptr;
}

void TendonGroupReportWrong(const CString& tendon, const CString& batch) {
    vn_print_info(hostlink::kMessageError, "施工分析中钢束\"%s\"张拉批次\"%s\"在钢束编辑器中定义有误。",
                  tendon.GetString(), batch.GetString());
}

void TendonGroupReportMissing(const CString& tendon) {
    vn_print_info(hostlink::kMessageError, "施工分析中钢束\"%s\"在钢束编辑器中不存在。", tendon.GetString());
}

// The lookup of both result kinds: every entry for "all", else the named one.
template <class Item>
bool TendonGroupFind(const CVND_TendonGroup& group, const CVNM_SynModel* model, std::vector<Item>& out, int piece) {
    out.clear();
    if (!model) return false;
    const CVNM_TendonTable& table = model->m_TendonTable;
    if (TendonGroupIsAll(group.m_strTendon)) {
        for (int position = 0; position < table.size(); ++position) {
            const CVNM_Tendon* entry = TendonGroupEntry(table[position]);
            if (!entry) continue;
            const CVnTendon* tendon = entry->GetTendon();
            if (!tendon) {
                TendonGroupReportWrong(entry->GetName(), group.m_strTendonGroup);
                continue;
            }
            std::vector<Item> found;
            if (tendon->FindTendonIDList(group.m_strTendonGroup, found, piece))
                out.insert(out.end(), found.begin(), found.end());
        }
        if (!out.empty()) return true;
        vn_print_info(hostlink::kMessageError, "张拉批次\"%s\"在钢束编辑器中的任何钢束中都不存在。",
                      group.m_strTendonGroup.GetString());
        return false;
    }
    const CVNM_Tendon* entry = table.GetTendon(group.m_strTendon);
    if (!entry) {
        TendonGroupReportMissing(group.m_strTendon);
        return false;
    }
    const CVnTendon* tendon = entry->GetTendon();
    if (!tendon) {
        TendonGroupReportWrong(group.m_strTendon, group.m_strTendonGroup);
        return false;
    }
    if (tendon->FindTendonIDList(group.m_strTendonGroup, out, piece)) return true;
    vn_print_info(hostlink::kMessageError, "施工分析中钢束\"%s\"张拉批次\"%s\"在钢束编辑器中不存在。",
                  group.m_strTendon.GetString(), group.m_strTendonGroup.GetString());
    return false;
}

}  // namespace

void CVND_TendonGroup::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kTendonGroupVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, TendonGroupFields(), version);
}

void CVND_TendonGroup::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, TendonGroupFields());
}

void CVND_TendonGroup::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, TendonGroupFields());
}

bool CVND_TendonGroup::IsDataSame(const CVND_TendonGroup& other) const {
    return record_fields::SameFields(*this, other, TendonGroupFields());
}

bool CVND_TendonGroup::FindTendonIDList(const CVNM_SynModel* model, std::vector<VnWayTendonItem>& out,
                                        int piece) const {
    return TendonGroupFind(*this, model, out, piece);
}

bool CVND_TendonGroup::GetTendonInfo(const CVNM_SynModel* model, std::vector<unsigned>& out, int piece) const {
    return TendonGroupFind(*this, model, out, piece);
}

int CVND_TendonGroup::GetNeedTensionCount(const CVNM_SynModel* model) const {
    if (!model) return 1;
    const CVNM_Tendon* entry = model->m_TendonTable.GetTendon(m_strTendon);
    if (!entry) {
        TendonGroupReportMissing(m_strTendon);
        return 1;
    }
    const CVnTendon* tendon = entry->GetTendon();
    if (!tendon) {
        TendonGroupReportWrong(m_strTendon, m_strTendonGroup);
        return 1;
    }
    std::vector<double> values;
    return tendon->FindTendonTensileList(m_strTendonGroup, values);
}

int CVND_TendonGroup::IsValidComponent(const CVNM_ComponentTable* table) const {
    if (!table) return 0;
    for (int position = 0; position < table->size(); ++position) {
        const CVNMObject* object = (*table)[position];
        if (object && object->GetName() == m_strTendon) return 1;
    }
    return 0;
}

void CVND_TendonGroup::ReplaceComponentName(const CString& oldName, const CString& newName, unsigned id) {
    (void)id;
    if (m_strTendon == oldName) m_strTendon = newName;
}
