#include "platform/blockstore/CVnBlockObjectManager.h"

#include <mutex>

CVnBlockObjectManager& CVnBlockObjectManager::Inst() {
    static CVnBlockObjectManager manager;
    return manager;
}

bool CVnBlockObjectManager::Register(const CString& key, Factory factory) {
    std::unique_lock lock(m_mutex);
    if (!m_factories.emplace(key, factory).second) return false;
    m_order.push_back(key);
    return true;
}

bool CVnBlockObjectManager::IsRegistered(const CString& key) const {
    std::shared_lock lock(m_mutex);
    return m_factories.count(key) != 0;
}

CVnDataBlock* CVnBlockObjectManager::Create(const CString& key) const {
    Factory factory = nullptr;
    {
        std::shared_lock lock(m_mutex);
        const auto found = m_factories.find(key);
        if (found != m_factories.end()) factory = found->second;
    }
    return factory ? factory() : nullptr;
}

std::vector<CString> CVnBlockObjectManager::GetKeys() const {
    std::shared_lock lock(m_mutex);
    return m_order;
}
