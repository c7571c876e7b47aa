#pragma once
// The post-processor of a model. It keeps references to the blocks of the
// current calculation (the blocks themselves belong to the result file)
// and forgets them when the file releases a block.
#include "platform/afx/CString.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"

class CGuiFanP0;
class DataBlock;

class CVnResultHub : public CMechanicsResult {
public:
    // The post-processing settings, in the application folder.
    static constexpr const char* kSettingsFile = "config\\VnResultHub.ini";
    static constexpr const char* kSettingsSection = "文件标记";

    CVnResultHub();
    ~CVnResultHub() override;

    // Clears every buffer slot that refers to the block; true when any did.
    bool RemoveBuffer(const DataBlock* block);
    // The report-format switch "输出文本格式": non-zero for the XML-like
    // report, 1 when the settings do not say.
    static int IsXmlFormat();

    CGuiFanP0* GetGuiFan() const { return m_pGuiFan; }
    void ResetGuiFan(CGuiFanP0* code) { m_pGuiFan = code; }
    void GetModelFolder(CString& folder) const { folder = m_strModelFolder; }

    DataBlock* GetBufferSection() const { return m_pBufferSection; }
    DataBlock* GetBufferStressSection() const { return m_pBufferStressSection; }
    DataBlock* GetBufferVerticalSection() const { return m_pBufferVerticalSection; }
    DataBlock* GetBufferTendonStageRst() const { return m_pBufferTendonStageRst; }
    DataBlock* GetPresStageStressSection() const { return m_pPreStageStressSection; }

    void SetBufferSection(DataBlock* block) { m_pBufferSection = block; }
    void SetBufferStressSection(DataBlock* block) { m_pBufferStressSection = block; }
    void SetBufferVerticalSection(DataBlock* block) { m_pBufferVerticalSection = block; }
    void SetBufferTendonStageRst(DataBlock* block) { m_pBufferTendonStageRst = block; }
    void SetPresStageStressSection(DataBlock* block) { m_pPreStageStressSection = block; }
    void SetBufferBlock(DataBlock* block) { m_pBufferBlock = block; }

protected:
    CGuiFanP0* m_pGuiFan = nullptr;
    CString m_strModelFolder;

private:
    DataBlock* m_pBufferSection = nullptr;
    DataBlock* m_pBufferStressSection = nullptr;
    DataBlock* m_pBufferVerticalSection = nullptr;
    DataBlock* m_pBufferBlock = nullptr;
    DataBlock* m_pBufferTendonStageRst = nullptr;
    DataBlock* m_pPreStageStressSection = nullptr;
};
