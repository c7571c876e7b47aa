#pragma once
// The hook through which the host's script engine opens model scripts as
// projects and runs stage and section scripts. Every operation answers
// false here; the host's engine replaces them.
#include "platform/afx/CString.h"

class CVNDataBase;
class CVNM_SynModel;
class CVND_SectionInst;

class CVnScriptInterface {
public:
    virtual ~CVnScriptInterface() = default;
    virtual bool OpenScriptFile(CVNDataBase* dataBase, const CString& path);
    virtual bool RunConsStageScript(CVNM_SynModel* model);
    virtual bool RunConsStageCycle(CVNM_SynModel* model);
    virtual bool RunSectionScript(CVND_SectionInst* section);
    virtual bool RunDebugScript(CVNDataBase* dataBase, const CString& path);
};
