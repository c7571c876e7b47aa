// The library's lifetime. Its classes register themselves through their
// static class records when the library is loaded; the working database is
// created by its first use and destroyed when the library is unloaded,
// after a background save still running has finished.
#include "modelkeeper/core/CVNDataBase.h"

namespace {

struct ModelKeeperModule {
    ModelKeeperModule() = default;
    ~ModelKeeperModule() { CVNDataBase::DestroyInstance(); }
    ModelKeeperModule(const ModelKeeperModule&) = delete;
    ModelKeeperModule& operator=(const ModelKeeperModule&) = delete;
};

ModelKeeperModule g_module;

}  // namespace
