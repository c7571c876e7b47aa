#include "resulthub/vnresulthub/CVnResultHub.h"

#include "platform/common/FileTools.h"
#include "platform/win32/Profile.h"

CVnResultHub::CVnResultHub() { m_ResultFile.AttachDataCenter(this); }

CVnResultHub::~CVnResultHub() {
    // The file's releases call back into this object: they happen while it
    // is still whole.
    m_ResultFile.Close();
    m_ResultFile.AttachDataCenter(nullptr);
}

bool CVnResultHub::RemoveBuffer(const DataBlock* block) {
    if (!block) return false;
    bool held = false;
    for (DataBlock** slot : {&m_pBufferSection, &m_pBufferStressSection, &m_pBufferVerticalSection,
                             &m_pBufferSteelStage, &m_pBufferTendonStageRst, &m_pPresStageStressSection}) {
        if (*slot == block) {
            *slot = nullptr;
            held = true;
        }
    }
    for (auto it = m_mapStageSection.begin(); it != m_mapStageSection.end();) {
        if (it->second == block) {
            it = m_mapStageSection.erase(it);
            held = true;
        } else {
            ++it;
        }
    }
    return held;
}

int CVnResultHub::IsXmlFormat() {
    const CString settings = file_tools::get_app_path_with_xg() + kSettingsFile;
    return static_cast<int>(GetPrivateProfileInt(kSettingsSection, "输出文本格式", 1, settings.GetString()));
}

DataBlock* CVnResultHub::GetStageSection(int stage) const {
    const auto found = m_mapStageSection.find(stage);
    return found == m_mapStageSection.end() ? nullptr : found->second;
}
