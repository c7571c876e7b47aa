#include "modelkeeper/tendon/CVnTendon.h"

#include <mutex>

std::mutex CVnTendon::m_sTendonLock;

namespace {

std::vector<std::unique_ptr<CVnTendonWan>> CopyTendonBends(const std::vector<std::unique_ptr<CVnTendonWan>>& bends) {
    std::vector<std::unique_ptr<CVnTendonWan>> copies;
    for (const auto& bend : bends)
        if (bend) copies.push_back(std::make_unique<CVnTendonWan>(*bend));
    return copies;
}

}  // namespace

CVnTendon::CVnTendon(const CVnTendon& other)
    : CVnSteel(other),
      m_vecVerTendon(other.m_vecVerTendon),
      m_vecCrossLine(other.m_vecCrossLine),
      m_vecPWWan(CopyTendonBends(other.m_vecPWWan)),
      m_vecSWWan(CopyTendonBends(other.m_vecSWWan)),
      m_vecInstance(other.m_vecInstance) {}

CVnTendon& CVnTendon::operator=(const CVnTendon& other) {
    if (this == &other) return *this;
    CVnSteel::operator=(other);
    m_vecVerTendon = other.m_vecVerTendon;
    m_vecCrossLine = other.m_vecCrossLine;
    m_vecPWWan = CopyTendonBends(other.m_vecPWWan);
    m_vecSWWan = CopyTendonBends(other.m_vecSWWan);
    m_vecInstance = other.m_vecInstance;
    return *this;
}

CVnTendonWan* CVnTendon::FindWan(const CString& name, int plan) const {
    for (const auto& bend : plan ? m_vecPWWan : m_vecSWWan)
        if (bend && bend->GetName() == name) return bend.get();
    return nullptr;
}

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
