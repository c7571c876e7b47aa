// Following a tendon layout onto (other) components: the bends and items
// take the renamed reference lines and the mirror images, the batches the
// layout-name replacements, and the entry's vertical tendons the renamed
// elevation lines.
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVnTendon.h"

namespace {

// The layout's name without what a derivation appended after "@^".
CString TendonApplyBaseName(const CString& name) {
    const int at = name.Find("@^");
    return at < 0 ? name : name.Left(at);
}

}  // namespace

void CVnTendon::ApplyComp(CVnSteel* source, const RefComList& list, int force) {
    CVnSteel::ApplyComp(source, list, force);
    ClearElementInfo(1);
    const NameMap& elevation = m_RefComList.m_mapOldRefLineNameLM;
    const NameMap& plan = m_RefComList.m_mapOldRefLineNamePM;
    const bool alongMirror = m_RefComList.IsAlongMirror() != 0;
    const int horizontalMirror = m_RefComList.IsHorMirror();
    if (!force && elevation.empty() && plan.empty() && list.m_mapLayoutReplace.empty() && !alongMirror &&
        !horizontalMirror)
        return;
    // A layout mirrored along the components mirrors its vertical bends
    // too, whether or not any line was renamed, as it does its plan bends
    // and items.
    if (!elevation.empty() || alongMirror) {
        for (auto& bend : m_vecSWWan) {
            if (!bend) continue;
            if (!elevation.empty()) bend->ReplaceRefLine(elevation);
            if (alongMirror) bend->DisposeMirrorSW();
            bend->SetModifyFlag(1);
        }
    }
    for (auto& bend : m_vecPWWan) {
        if (!bend) continue;
        if (alongMirror) bend->DisposeMirrorPWEx();
        if (horizontalMirror) bend->DisposeMirrorPW();
        bend->SetModifyFlag(1);
    }
    for (auto& [group, table] : m_mapItemTable) {
        if (!table) continue;
        for (CVnTendonItem& item : table->m_vecItems) {
            item.ClearThroughElements();
            item.ClearCacheData();
            item.ReplaceRefLine(plan, horizontalMirror);
            if (alongMirror) item.DisposeAlongMirror();
            if (!list.m_mapLayoutReplace.empty()) {
                for (const CVnLayoutItem& layout : item.GetLayout()) {
                    const auto replaced = list.m_mapLayoutReplace.find(TendonApplyBaseName(layout.m_strName));
                    if (replaced != list.m_mapLayoutReplace.end()) item.SetStretchBatchName(replaced->second);
                }
            }
            item.SetModifyFlag(3);
        }
    }
    if (m_pModel) {
        const CVNM_TendonTable& table = m_pModel->m_TendonTable;
        const CString name = GetCurComponentName();
        for (int position = 0; position < table.size(); ++position) {
            auto* entry = dynamic_cast<CVNM_Tendon*>(table[position]);
            if (!entry || entry->GetName() != name) continue;
            entry->ReplaceRefLine(elevation);
            break;
        }
    }
    SetDirty(1);
}
