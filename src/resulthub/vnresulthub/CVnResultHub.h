#pragma once
// The post-processor of a model. It keeps references to the blocks of the
// current calculation (the blocks themselves belong to the result file)
// and forgets them when the file releases a block.
#include "modelkeeper/resulthubcenter/CVnResultHubBase.h"
#include "platform/afx/CString.h"
#include "resulthub/log/CVnCalcLogStream.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"

class CGuiFanP0;
class CProgressWnd;
class DataBlock;

class CVnResultHub : public CMechanicsResult {
public:
    CVnResultHub();
    ~CVnResultHub() override;

    // Clears every buffer slot that refers to the block; true when any did.
    bool RemoveBuffer(const DataBlock* block);
    // The report text form of the whole process, loaded from the settings
    // key "输出文本格式" at every reload: 1 XML-like, 0 plain text. Until
    // then XML-like, as the settings give it when they do not say.
    static int bOutputNewText;
    static int IsXmlFormat() { return bOutputNewText; }
    // Loads bOutputNewText from the default settings file.
    static void LoadReportFormat();

    // One line of the running calculation's log, else of the query log:
    // warnings, errors and debug lines; information is not logged. The
    // format is a format: the message functions double their "%".
    void WriteLog(CVnResultHubBase::CALC_LOG_LEVEL level, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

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
    CVnCalcLogStream m_CalcLog;   // "Calc.txt", during a run
    CVnCalcLogStream m_QueryLog;  // "Query.txt", outside runs
    int m_bCalculating = 0;

private:
    DataBlock* m_pBufferSection = nullptr;
    DataBlock* m_pBufferStressSection = nullptr;
    DataBlock* m_pBufferVerticalSection = nullptr;
    DataBlock* m_pBufferBlock = nullptr;
    DataBlock* m_pBufferTendonStageRst = nullptr;
    DataBlock* m_pPreStageStressSection = nullptr;

public:
    // Progress and cancel of the running stage loop. The forwarding acts
    // only while the loop's window exists and progress display is on; the
    // caption needs the window alone.
    void BeginProgress(const CString& title, int steps) const;
    void StepProgress() const;
    void EndProgress() const;
    void BeginTasks();
    void SetProgressText(const CString& text);
    // False once the host asked to stop.
    static bool IsCaculationContinue();
    // False as well when the window was cancelled or the run checks nothing.
    bool IsCaculationContinueEx() const;

    CProgressWnd* m_pProgress = nullptr;  // borrowed, set while the stage loop runs
    int m_bShowProgress = 0;              // settings key "显示进度条"
    bool m_bNoCheckRun = false;           // the run was started without structural checking
};
