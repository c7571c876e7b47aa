#include "modelkeeper/core/CVnScriptInterface.h"

bool CVnScriptInterface::OpenScriptFile(CVNDataBase* dataBase, const CString& path) {
    (void)dataBase, (void)path;
    return false;
}

bool CVnScriptInterface::RunConsStageScript(CVNM_SynModel* model) {
    (void)model;
    return false;
}

bool CVnScriptInterface::RunConsStageCycle(CVNM_SynModel* model) {
    (void)model;
    return false;
}

bool CVnScriptInterface::RunSectionScript(CVND_SectionInst* section) {
    (void)section;
    return false;
}

bool CVnScriptInterface::RunDebugScript(CVNDataBase* dataBase, const CString& path) {
    (void)dataBase, (void)path;
    return false;
}
