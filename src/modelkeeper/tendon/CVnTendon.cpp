#include "modelkeeper/tendon/CVnTendon.h"

#include <mutex>

void CVnTendon::AddInstance(unsigned id, const CString& name) {
    m_vecInstance.push_back({id, name, std::nullopt, std::nullopt, CVnLayoutItem()});
}

void CVnTendon::SetShapeLength(unsigned id, double length) {
    for (Instance& instance : m_vecInstance) {
        if (instance.id == id) instance.length = length;
    }
}

void CVnTendon::GetTendonIDMap(std::map<unsigned, CString>& out) const {
    for (const Instance& instance : m_vecInstance) out.emplace(instance.id, instance.name);
}

bool CVnTendon::FindTendonLength(unsigned id, double& length) const {
    for (const Instance& instance : m_vecInstance) {
        if (instance.id != id || !instance.length) continue;
        length = *instance.length;
        return true;
    }
    return false;
}

void CVnTendon::SetInstanceProp(unsigned id, const CVND_TendonMaterial& material, const CVnLayoutItem& layout) {
    for (Instance& instance : m_vecInstance) {
        if (instance.id != id) continue;
        instance.material = material;
        instance.layout = layout;
    }
}

bool CVnTendon::FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const {
    for (const Instance& instance : m_vecInstance) {
        if (instance.id != id || !instance.material) continue;
        material = *instance.material;
        layout = instance.layout;
        return true;
    }
    return false;
}

void CVnTendon::GetCrossTendons(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& line,
                                const CQVCurve& reference, bool elevation) const {
    (void)out, (void)reference, (void)elevation;
    // The checks ask from several threads at once.
    static std::mutex recording;
    std::lock_guard lock(recording);
    m_vecCrossLine.push_back(line);
}
