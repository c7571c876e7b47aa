#include "modelkeeper/model/synmodel/IModifyModelData.h"

#include <atomic>

namespace {
std::atomic<IModifyModelData*> g_instance{nullptr};
}

IModifyModelData* IModifyModelData::Instance() { return g_instance.load(); }

void IModifyModelData::SetInstance(IModifyModelData* instance) { g_instance.store(instance); }
