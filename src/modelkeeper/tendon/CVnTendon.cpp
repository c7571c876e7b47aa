#include "modelkeeper/tendon/CVnTendon.h"

void CVnTendon::AddInstance(unsigned id, const CString& name) { m_vecInstance.push_back({id, name, std::nullopt}); }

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
