// The section items of an elevation bar: matching them to a list of
// instances, their count, and the items of a copy.
#include <algorithm>

#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"

namespace {

CString LMSteelItemsNewName(CP0DataBase* document) {
    auto* steel = dynamic_cast<CGeneralSteelP0Data*>(document);
    return steel ? steel->GetNamer().NewSectionItemName() : CString();
}

}  // namespace

void CLMSteelRefDataObject::ApplyInstances(const std::vector<SteelBarInstance>& instances, int notify) {
    CP0DataBase* document = GetP0Data();
    if (!document) return;
    const SectionItemsBusy busy;
    std::map<unsigned, SteelBarInstance> current;
    GetItemInstanceMap(current);
    std::vector<unsigned> aside;
    for (unsigned id : m_vecSectionItemID) {
        if (current.contains(id)) aside.push_back(id);
    }
    m_vecSectionItemID.clear();
    std::vector<const SteelBarInstance*> unmatched;
    for (const SteelBarInstance& instance : instances) {
        const int id = InstanceListContains(current, instance);
        if (id < 0) {
            unmatched.push_back(&instance);
            continue;
        }
        m_vecSectionItemID.push_back(static_cast<unsigned>(id));
        current.erase(static_cast<unsigned>(id));
        std::erase(aside, static_cast<unsigned>(id));
    }
    const auto fill = [this](CSteelSectionItemRefObject& item, const SteelBarInstance& instance, const CString& name) {
        item.SetName(name);
        item.m_Instance = instance;
        item.m_Instance.SetItemName(name);
        item.m_Instance.SetOwnerName(GetName());
        item.m_Instance.SetLayoutFlag(m_nItemTag);
        item.m_strOwner = GetName();
    };
    const size_t reused = std::min(aside.size(), unmatched.size());
    for (size_t i = 0; i < reused; ++i) {
        auto* item = dynamic_cast<CSteelSectionItemRefObject*>(document->Open(aside[i]));
        if (!item) continue;
        CString name = unmatched[i]->GetItemName();
        if (name.IsEmpty()) name = LMSteelItemsNewName(document);
        fill(*item, *unmatched[i], name);
        document->Close(nullptr, item, notify != 0);
        m_vecSectionItemID.push_back(aside[i]);
    }
    for (size_t i = reused; i < unmatched.size(); ++i) {
        auto* item = new CSteelSectionItemRefObject;
        item->SetRefPlaneKey(GetRefPlaneKey());
        fill(*item, *unmatched[i], LMSteelItemsNewName(document));
        if (const unsigned id = document->Add(item, notify != 0)) m_vecSectionItemID.push_back(id);
    }
    for (size_t i = reused; i < aside.size(); ++i) document->Delete(nullptr, aside[i], notify != 0);
}

void CLMSteelRefDataObject::ApplyInstancesInTransaction(const std::vector<SteelBarInstance>& instances) {
    CP0DataBase* document = GetP0Data();
    if (!document) return;
    document->BeginTransaction();
    ApplyInstances(instances, 1);
    document->Commit();
}

void CLMSteelRefDataObject::SetTransverseBarCount(int count) {
    if (m_nIgnore != 0 || count < 0) return;
    std::vector<SteelBarInstance> instances;
    GetSectionInstances(instances);
    const int current = static_cast<int>(instances.size());
    if (count < current) {
        instances.resize(static_cast<size_t>(count));
        for (SteelBarInstance& instance : instances) instance.SetInstanceKey(CString());
    } else if (count > current) {
        const int added = count - current;
        CString text = "0";
        if (added != 1) text.Format("%d*0", added);
        const CString key = MakeSteelInstanceKey(text, CString());
        for (int i = 0; i < added; ++i) {
            SteelBarInstance instance;
            instance.SetItemName(LMSteelItemsNewName(GetP0Data()));
            instance.SetRefLineCode("PCL");
            instance.SetOffset(0);
            instance.SetLayoutFlag(m_nItemTag);
            instance.SetInstanceKey(key);
            instances.push_back(instance);
        }
    }
    ApplyInstancesInTransaction(instances);
}

void CLMSteelRefDataObject::DisposePostCopy(CP0DataBase* document) {
    const bool straight = IsStraightXieJin();
    for (CRefLinePoint& point : m_vecControlPoint) {
        point.SetOwner(Document(), GetRefPlaneKey());
        if (straight) {
            SnapToVertical(point);
            continue;
        }
        point.BindRefLines(true, CString(), false, CString());
    }
    auto* steel = dynamic_cast<CGeneralSteelP0Data*>(document ? document : GetP0Data());
    if (!steel) return;
    const SectionItemsBusy busy;
    std::vector<unsigned> copies;
    for (unsigned id : m_vecSectionItemID) {
        const auto* item = dynamic_cast<const CSteelSectionItemRefObject*>(steel->Find(id));
        if (!item) continue;
        auto* copy = new CSteelSectionItemRefObject;
        copy->Copy(item);
        if (const unsigned added = steel->Add(copy, true)) copies.push_back(added);
    }
    m_vecSectionItemID = std::move(copies);
}
