#include "resulthub/vnresulthub/CVnResultHub.h"

#include <cstdarg>

#include "resulthub/settings/CVnIniReader.h"

int CVnResultHub::bOutputNewText = 1;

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

void CVnResultHub::LoadReportFormat() { bOutputNewText = CVnIniReader().ReadInt("输出文本格式"); }

void CVnResultHub::WriteLog(CVnResultHubBase::CALC_LOG_LEVEL level, const char* format, ...) {
    CVnCalcLogStream& log = m_bCalculating ? m_CalcLog : m_QueryLog;
    if (!log.IsOpen()) return;
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    switch (level) {
    case CVnResultHubBase::LOG_WARNING:
        log.WriteWarning(text);
        break;
    case CVnResultHubBase::LOG_ERROR:
        log.WriteError(text);
        break;
    case CVnResultHubBase::LOG_TRACE:
        log.WriteDebug(text);
        break;
    default:
        break;
    }
}
