#include "platform/pierbase/Result.h"

#include <tuple>

#include "platform/common/FileNameTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/pierbase/ResultJson.h"

namespace vn_substructure {

CString ResultFileName(const CString& component, int stageType, int stageID, const CString& subName) {
    CString name;
    name.Format("%d%s%d", stageType, SanitizeFileName(component).GetString(), stageID);
    if (!subName.IsEmpty()) name += "-" + SanitizeFileName(subName);
    return name + ".vn2";
}

void Result::New() { m_vecComponent.clear(); }

void Result::Clear() { m_vecComponent.clear(); }

void Result::Delete() { m_vecComponent.clear(); }

bool Result::Open(const CString& file) {
    std::vector<Component> components;
    CString fault;
    if (!ReadSubstructureFile(file, components, fault)) {
        vn_print_info(hostlink::kMessageWarning, "下部结构文件[%s]无法读取: %s", file.GetString(), fault.GetString());
        return false;
    }
    m_vecComponent = std::move(components);
    return true;
}

void Result::Append(const Result& other) {
    m_vecComponent.insert(m_vecComponent.end(), other.m_vecComponent.begin(), other.m_vecComponent.end());
}

void Result::GetQicheImpactLoads(LoadGroups& out) {
    for (Component& component : m_vecComponent)
        for (vn_substructure::Load& group : component.m_vecVehicleLoad) out[component.m_strName].push_back(&group);
}

void Result::GetSeismicStageLoads(LoadGroups& out) {
    for (Component& component : m_vecComponent)
        for (vn_substructure::Load& group : component.m_vecStageLoad) out[component.m_strName].push_back(&group);
}

namespace {

// The stage key of a stored result file.
using StageKey = std::tuple<int, int, CString>;

StageKey KeyOf(const vn_substructure::Load& group) {
    return {group.m_nStageType, group.m_nStageID, group.m_strSubName};
}

// One component's groups split into one stored result per stage key.
std::map<StageKey, Component> SplitByStage(const Component& component) {
    std::map<StageKey, Component> parts;
    const auto part = [&](const vn_substructure::Load& group) -> Component& {
        Component& stored = parts[KeyOf(group)];
        stored.m_strName = component.m_strName;
        return stored;
    };
    for (const vn_substructure::Load& group : component.m_vecVehicleLoad) part(group).m_vecVehicleLoad.push_back(group);
    for (const vn_substructure::Load& group : component.m_vecStageLoad) part(group).m_vecStageLoad.push_back(group);
    return parts;
}

}  // namespace

bool Result::DoCheck(const CString& folder) {
    int stored = 0;
    for (const Component& component : m_vecComponent) {
        for (const auto& [key, part] : SplitByStage(component)) {
            const auto& [stageType, stageID, subName] = key;
            const CString file = folder + ResultFileName(component.m_strName, stageType, stageID, subName);
            if (!WriteStoredResult(file, part, stageType, stageID, subName)) {
                vn_print_info(hostlink::kMessageError, "下部结构计算结果文件[%s]写入失败", file.GetString());
                continue;
            }
            ++stored;
        }
    }
    vn_print_info(hostlink::kMessageWarning,
                  "本系统未提供下部结构验算: 已保存%d个下部结构计算结果文件中的荷载, 未作验算, 没有验算结论", stored);
    return false;
}

bool Result::Load(const CString& file, const CString& component, int stageType, int stageID, const CString& subName) {
    return Load(std::map<CString, CString>{{file, component}}, stageType, stageID, subName);
}

bool Result::Load(const std::map<CString, CString>& files, int stageType, int stageID, const CString& subName) {
    std::vector<Component> components;
    for (const auto& [file, name] : files) {
        Component component;
        CString fault;
        if (!ReadStoredResult(file, name, stageType, stageID, subName, component, fault)) {
            vn_print_info(hostlink::kMessageWarning, "下部结构计算结果文件[%s]无法读取: %s", file.GetString(),
                          fault.GetString());
            return false;
        }
        components.push_back(std::move(component));
    }
    m_vecComponent = std::move(components);
    return true;
}

}  // namespace vn_substructure
