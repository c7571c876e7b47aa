#include "rebardesk/objects/CLMSteelRefDataObject.h"

#include <algorithm>

#include "platform/inputdesk/CP0Data.h"
#include "platform/inputshell/PrintEx.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"

IMPLEMENT_SERIAL(CLMSteelRefDataObject, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CLMSteelRefDataObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(source);
    if (!bar || bar == this) return;
    m_vecControlPoint = bar->m_vecControlPoint;
    m_vecSectionItemID = bar->m_vecSectionItemID;
    m_dDiameter = bar->m_dDiameter;
    m_strGrade = bar->m_strGrade;
    m_nItemTag = bar->m_nItemTag;
    m_nFirstAttribute = bar->m_nFirstAttribute;
    m_nSecondAttribute = bar->m_nSecondAttribute;
    m_nXieJin = bar->m_nXieJin;
    m_nSide = bar->m_nSide;
    m_nControlPointIndex = bar->m_nControlPointIndex;
    m_nIgnore = bar->m_nIgnore;
    m_nBentUp = bar->m_nBentUp;
    m_strTemplateName = bar->m_strTemplateName;
    m_nLinkState = bar->m_nLinkState;
    m_vecSpacing = bar->m_vecSpacing;
    m_nCircleLayout = bar->m_nCircleLayout;
    m_dCircleSpacing = bar->m_dCircleSpacing;
    m_nCircleCount = bar->m_nCircleCount;
}

void CLMSteelRefDataObject::SetControlPoints(const std::vector<CRefLinePoint>& points) {
    m_vecControlPoint = points;
    auto* document = dynamic_cast<CP0Data*>(GetP0Data());
    for (CRefLinePoint& point : m_vecControlPoint) {
        point.SetOwner(document, GetRefPlaneKey());
        point.Update();
    }
}

void CLMSteelRefDataObject::SetControlPointsFromPoints(const std::vector<CDblPoint>& points) {
    auto* document = dynamic_cast<CP0Data*>(GetP0Data());
    m_vecControlPoint.clear();
    for (const CDblPoint& at : points) {
        CRefLinePoint point;
        point.SetOwner(document, GetRefPlaneKey());
        point.SetPoint(at, CString(), CString());
        m_vecControlPoint.push_back(point);
    }
}

void CLMSteelRefDataObject::SetItemTag(int tag) {
    m_nItemTag = tag;
    CP0DataBase* document = GetP0Data();
    if (!document || m_vecSectionItemID.empty()) return;
    document->BeginTransaction();
    for (unsigned id : m_vecSectionItemID) {
        auto* item = dynamic_cast<CSteelSectionItemRefObject*>(document->Open(id));
        if (!item) continue;
        item->m_Instance.SetLayoutFlag(tag);
        document->Close(nullptr, item, true);
    }
    document->Commit();
}

void CLMSteelRefDataObject::GetXRange(double& left, double& right) const {
    left = right = 0;
    if (m_vecControlPoint.empty()) {
        printEx(0, "查询钢筋 %s 曲线X坐标范围失败", GetName().GetString());
        return;
    }
    const auto [low, high] = std::minmax_element(
        m_vecControlPoint.begin(), m_vecControlPoint.end(),
        [](const CRefLinePoint& a, const CRefLinePoint& b) { return a.GetPoint().x < b.GetPoint().x; });
    left = low->GetPoint().x;
    right = high->GetPoint().x;
}

void CLMSteelRefDataObject::GetItemInstanceMap(std::map<unsigned, SteelBarInstance>& instances) const {
    instances.clear();
    const CP0DataBase* document = GetP0Data();
    if (!document) return;
    for (unsigned id : m_vecSectionItemID) {
        const auto* item = dynamic_cast<const CSteelSectionItemRefObject*>(document->Find(id));
        if (!item) continue;
        SteelBarInstance instance = item->m_Instance;
        instance.SetLayoutFlag(m_nItemTag);
        instances.emplace(id, instance);
    }
}

void CLMSteelRefDataObject::GetSectionInstances(std::vector<SteelBarInstance>& instances) const {
    std::map<unsigned, SteelBarInstance> byID;
    GetItemInstanceMap(byID);
    for (unsigned id : m_vecSectionItemID) {
        const auto found = byID.find(id);
        if (found != byID.end()) instances.push_back(found->second);
    }
}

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
    const auto fill = [this](CSteelSectionItemRefObject& item, const SteelBarInstance& instance) {
        CString name = instance.GetItemName();
        // Until the object namer names section items, an unnamed one takes
        // its bar's name and its place.
        if (name.IsEmpty()) name.Format("%s_%d", GetName().GetString(), static_cast<int>(m_vecSectionItemID.size()));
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
        fill(*item, *unmatched[i]);
        document->Close(nullptr, item, notify != 0);
        m_vecSectionItemID.push_back(aside[i]);
    }
    for (size_t i = reused; i < unmatched.size(); ++i) {
        auto* item = new CSteelSectionItemRefObject;
        fill(*item, *unmatched[i]);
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
