#pragma once
// The mechanics result reader: the base of the post-processor, which reads
// every block of a model's result file through the one file it embeds.
#include "resulthub/results/CVnResultFile.h"

class CMechanicsResult {
public:
    CMechanicsResult() = default;
    virtual ~CMechanicsResult();
    // The embedded file is a database connection with its own buffer; a
    // reader is never copied.
    CMechanicsResult(const CMechanicsResult&) = delete;
    CMechanicsResult& operator=(const CMechanicsResult&) = delete;

    CVnResultFile& GetResultFile() { return m_ResultFile; }
    const CVnResultFile& GetResultFile() const { return m_ResultFile; }

    // Forgets the check sections cached for one stage, before the block
    // that holds them is deleted.
    virtual void DeleteSectionBuffer(int stage);

protected:
    CVnResultFile m_ResultFile;
};
