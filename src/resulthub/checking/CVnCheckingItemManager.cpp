#include "resulthub/checking/CVnCheckingItemManager.h"

#include "modelkeeper/model/CVNM_SynModel.h"
#include "resulthub/checking/CVnCheckingItemBase.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

CVnCheckingItemManager::CVnCheckingItemManager(CVNM_SynModel* model) : m_pModel(model) {
    if (m_pModel) m_pHub = dynamic_cast<CVnResultHub*>(m_pModel->GetResultHubBase());
}

CVnCheckingItemManager::~CVnCheckingItemManager() {
    for (CVnCheckingItemBase* item : m_vecItems) delete item;
    g_pCurrentCheckingItem = nullptr;
}

void CVnCheckingItemManager::Register(CVnCheckingItemBase* item) {
    item->m_pHub = m_pHub;
    item->m_pModel = m_pModel;
    m_vecItems.push_back(item);
}

void CVnCheckingItemManager::Run() {
    if (!m_pModel || !m_pHub) return;
}
