// The library's lifetime. Its classes register themselves through their
// static class records when the library is loaded; the message functions
// learn here how to reach a model's post-processor. The working database is
// created by its first use and destroyed when the library is unloaded,
// after a background save still running has finished.
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/VnModelLink.h"

namespace {

// The post-processor that receives the log lines of the current model:
// none while the working database holds no project.
CVnResultHubBase* ModelResultHub(CVNM_SynModel* model) {
    const CVNDataBase* dataBase = GetWorkingDataBase();
    if (!dataBase || !dataBase->DirectGetProject()) return nullptr;
    return model->GetResultHubBase();
}

struct ModelKeeperModule {
    ModelKeeperModule() { VnSetResultHubAccessor(&ModelResultHub); }
    ~ModelKeeperModule() {
        VnSetResultHubAccessor(nullptr);
        CVNDataBase::DestroyInstance();
    }
    ModelKeeperModule(const ModelKeeperModule&) = delete;
    ModelKeeperModule& operator=(const ModelKeeperModule&) = delete;
};

ModelKeeperModule g_module;

}  // namespace
