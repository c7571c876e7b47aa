// The applied copies of a source entry: made new on a target list, or
// refreshed from the source, laid onto the list's components and marked
// read-only.
#include <memory>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVNP1Obj.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"

namespace {

void CopiesTakeAttachment(CVNMObject& copy, const CVNMObject& source) {
    copy.SetP1Obj(source.GetP1Obj() ? source.GetP1Obj()->Clone() : nullptr);
}

// A clone of the source's bar object, kept only when it is a bar object.
std::unique_ptr<CVnSteel> CopiesCloneBars(const CVnSteel& source) {
    std::unique_ptr<CVnSteel> clone(source.Clone());
    if (!dynamic_cast<CVnSteelBar*>(clone.get())) return nullptr;
    return clone;
}

// An empty object of the kind on the list's components.
template <class Object>
std::unique_ptr<CVnSteel> CopiesEmptyOn(CVNM_SynModel* model, const RefComList& list) {
    auto object = std::make_unique<Object>();
    object->SetModel(model);
    object->SetComponentList(list.GetComponentNames());
    return object;
}

void CopiesAddStirrups(CVNM_Steel& copy, const CVNM_Steel& source, const RefComList& list) {
    if (!source.FindGuJin() || !copy.GetSteel()) return;
    CVnGuJin stirrups = *source.FindGuJin();
    RefComponentManager::UpdateGJLocation(&stirrups, copy.GetSteel()->GetCurComponentInfo(), list.IsAlongMirror());
    stirrups.m_bReadOnly = 1;
    copy.AddGuJin(stirrups);
}

// Connectors, then stiffeners whose parent plates the list renames.
void CopiesAddStiffeners(CVNM_Steel& copy, const CVNM_Steel& source, const RefComList& list) {
    if (!copy.GetSteel()) return;
    const RefComList& placed = copy.GetSteel()->GetCurComponentInfo();
    if (source.FindKangJian()) {
        CVnKangJian connectors = *source.FindKangJian();
        RefComponentManager::UpdateKJLocation(&connectors, placed, list.IsAlongMirror());
        connectors.m_bReadOnly = 1;
        copy.AddKangJian(connectors);
    }
    if (source.FindJiaJinLei()) {
        CVnJiaJinLei stiffeners = *source.FindJiaJinLei();
        RefComponentManager::UpdateJJLLocation(&stiffeners, placed, list.IsAlongMirror());
        stiffeners.m_bReadOnly = 1;
        for (CVnJiaJinLeiItem& item : stiffeners.m_vecItem)
            for (JJLData& row : item.m_vecJJLData) {
                const auto renamed = list.m_mapStiffenerReplace.find(row.m_masterName.m_strName);
                if (renamed != list.m_mapStiffenerReplace.end()) row.m_masterName.m_strName = renamed->second;
            }
        copy.AddJiaJinLei(stiffeners);
    }
}

void CopiesAddVerticalTendons(CVNM_Tendon& copy, const CVNM_Tendon& source, const RefComList& list) {
    if (!source.FindVerTendon() || !copy.GetTendon()) return;
    CVnVerticalTendon tendons = *source.FindVerTendon();
    RefComponentManager::UpdateVerTendonLocation(&tendons, copy.GetTendon()->GetCurComponentInfo(),
                                                 list.IsAlongMirror());
    tendons.m_bReadOnly = 1;
    copy.AddVerTendon(tendons);
}

// The source's bars applied to the list, read-only.
void CopiesApplyBars(CVNM_Steel& copy, CVNM_Steel& source, const RefComList& list) {
    copy.m_strAttachText = source.m_strAttachText;
    copy.m_pSteelBar = CopiesCloneBars(*source.GetSteel());
    CopiesTakeAttachment(copy, source);
    if (!copy.GetSteel()) return;
    copy.GetSteel()->ApplyComp(source.GetSteel(), list, 1);
    copy.GetSteel()->SetReadOnly(1);
}

void CopiesApplyTendons(CVNM_Tendon& copy, CVNM_Tendon& source, const RefComList& list) {
    copy.m_strAttachText = source.m_strAttachText;
    copy.SetTendon(std::unique_ptr<CVnTendon>(static_cast<CVnTendon*>(source.GetTendon()->Clone())));
    CopiesTakeAttachment(copy, source);
    copy.GetTendon()->ApplyComp(source.GetTendon(), list, 1);
    copy.GetTendon()->SetReadOnly(1);
}

template <class Entry, class Table>
Entry* CopiesAppend(Table& table, std::unique_ptr<Entry> entry) {
    Entry* added = entry.release();
    table.push_back(added);
    added->SetRelationPointer();
    return added;
}

}  // namespace

CVNM_Steel* RefComponentManager::NewSteel(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list) {
    if (!model || !GetWorkingDataBase()) return nullptr;
    auto copy = std::make_unique<CVNM_Steel>();
    if (source && source->GetSteel()) {
        CopiesApplyBars(*copy, *source, list);
        copy->SetName(list.GetName());
        CopiesAddStirrups(*copy, *source, list);
    } else {
        copy->SetName(list.GetName());
        copy->m_pSteelBar = CopiesEmptyOn<CVnSteelBar>(model, list);
    }
    return CopiesAppend(model->m_SteelTable, std::move(copy));
}

CVNM_Steel* RefComponentManager::NewJiaJin(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list) {
    if (!model || !GetWorkingDataBase()) return nullptr;
    auto copy = std::make_unique<CVNM_Steel>();
    copy->SetName(list.GetName());
    copy->m_bAppliedJiaJin = 1;
    if (source && source->GetSteel()) {
        copy->m_strAttachText = source->m_strAttachText;
        CopiesTakeAttachment(*copy, *source);
        // The bar object stands on the list's components so that the next
        // rebuild finds this copy; it carries the source's bars only where
        // the steel manager applies the source too, and is not read-only.
        copy->m_pSteelBar = CopiesCloneBars(*source->GetSteel());
        if (!copy->m_pSteelBar) copy->m_pSteelBar = std::make_unique<CVnSteelBar>();
        copy->m_pSteelBar->SetModel(model);
        copy->m_pSteelBar->SetComponentList(list.GetComponentNames());
        const CString path = source->GetPath();
        RefComponentManager* steelManager = GetSteelRefComponentManager(model);
        if (!steelManager->AppliesTo(path, list)) static_cast<CVnSteelBar&>(*copy->m_pSteelBar).Clear();
        copy->m_pSteelBar->SetReadOnly(0);
        CopiesAddStiffeners(*copy, *source, list);
    } else {
        copy->m_pSteelBar = CopiesEmptyOn<CVnSteelBar>(model, list);
    }
    return CopiesAppend(model->m_SteelTable, std::move(copy));
}

CVNM_Tendon* RefComponentManager::NewTendon(CVNM_SynModel* model, CVNM_Tendon* source, const RefComList& list) {
    if (!model || !GetWorkingDataBase()) return nullptr;
    auto copy = std::make_unique<CVNM_Tendon>();
    copy->SetName(list.GetName());
    if (source && source->GetTendon()) {
        CopiesApplyTendons(*copy, *source, list);
        CopiesAddVerticalTendons(*copy, *source, list);
    } else {
        std::unique_ptr<CVnSteel> empty = CopiesEmptyOn<CVnTendon>(model, list);
        copy->SetTendon(std::unique_ptr<CVnTendon>(static_cast<CVnTendon*>(empty.release())));
    }
    return CopiesAppend(model->m_TendonTable, std::move(copy));
}

void RefComponentManager::CopyFromApplySteel(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list,
                                             CVNM_Steel* copy) {
    if (!model || source == copy || !copy) return;
    if (source && source->GetSteel()) {
        copy->m_pSteelBar.reset();
        copy->m_pGuJin.reset();
        CopiesApplyBars(*copy, *source, list);
        CopiesAddStirrups(*copy, *source, list);
        copy->SetName(list.GetName());
        return;
    }
    if (!copy->GetSteel() || !copy->GetSteel()->IsReadOnly()) return;
    copy->SetP1Obj(nullptr);
    copy->SetName(list.GetName());
    if (auto* bars = dynamic_cast<CVnSteelBar*>(copy->GetSteel())) bars->Clear();
    copy->GetSteel()->SetReadOnly(1);
}

void RefComponentManager::CopyFromApplyJiaJin(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list,
                                              CVNM_Steel* copy) {
    if (!model || source == copy || !copy) return;
    if (source && source->GetSteel()) {
        copy->m_pKangJian.reset();
        copy->m_pJiaJinLei.reset();
        copy->m_strAttachText = source->m_strAttachText;
        CopiesTakeAttachment(*copy, *source);
        copy->m_bAppliedJiaJin = 1;
        CopiesAddStiffeners(*copy, *source, list);
        copy->SetName(list.GetName());
        return;
    }
    if (!copy->GetSteel()) return;
    copy->SetP1Obj(nullptr);
    copy->SetName(list.GetName());
    if (auto* bars = dynamic_cast<CVnSteelBar*>(copy->GetSteel())) bars->Clear();
    copy->m_bAppliedJiaJin = 1;
}

void RefComponentManager::CopyFromApplyTendon(CVNM_SynModel* model, CVNM_Tendon* source, const RefComList& list,
                                              CVNM_Tendon* copy) {
    if (!model || source == copy || !copy) return;
    if (source && source->GetTendon()) {
        copy->Clear();
        CopiesApplyTendons(*copy, *source, list);
        CopiesAddVerticalTendons(*copy, *source, list);
        copy->SetName(list.GetName());
        return;
    }
    if (!copy->GetTendon() || !copy->GetTendon()->IsReadOnly()) return;
    copy->SetP1Obj(nullptr);
    copy->GetTendon()->Clear();
    copy->GetTendon()->SetReadOnly(1);
    copy->SetName(list.GetName());
}
