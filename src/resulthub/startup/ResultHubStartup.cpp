#include "resulthub/startup/ResultHubStartup.h"

#include <new>

#include "modelkeeper/core/CVNDataBase.h"
#include "platform/common/OperatorPriority.h"
#include "resulthub/records/containers/BlockTypes.h"
#include "resulthub/records/containers/CDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

CVnResultHubBase* CreateResultHub() { return new (std::nothrow) CVnResultHub; }

bool StartResultHub() {
    // Creates the working database when no model exists yet.
    GetWorkingDataBase()->m_pfnCreateResultHub = CreateResultHub;
    RegisterBlockTypes();
    VnTool::InitOperatorPriority();
    CVnFileVersion::nVersion = CVnFileVersion::kCurrentVersion;
    CDataIndex::IntegerTexts();
    return true;
}

namespace {

[[maybe_unused]] const bool g_started = StartResultHub();

}  // namespace
