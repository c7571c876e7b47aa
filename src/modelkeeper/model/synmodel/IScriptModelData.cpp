#include "modelkeeper/model/synmodel/IScriptModelData.h"

#include <atomic>

namespace {
std::atomic<IScriptModelData*> g_instance{nullptr};
}

IScriptModelData* IScriptModelData::Instance() { return g_instance.load(); }

void IScriptModelData::SetInstance(IScriptModelData* instance) { g_instance.store(instance); }
