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
    // The previous stage's stress section is a block of the file too: a
    // release must not leave it dangling.
    for (DataBlock** slot : {&m_pBufferSection, &m_pBufferStressSection, &m_pBufferBlock, &m_pBufferTendonStageRst,
                             &m_pBufferVerticalSection, &m_pPreStageStressSection}) {
        if (*slot == block) {
            *slot = nullptr;
            held = true;
        }
    }
    return held;
}

int CVnResultHub::IsXmlFormat() {
    const CString settings = file_tools::get_app_path_with_xg() + kSettingsFile;
    return static_cast<int>(GetPrivateProfileInt(kSettingsSection, "输出文本格式", 1, settings.GetString()));
}
