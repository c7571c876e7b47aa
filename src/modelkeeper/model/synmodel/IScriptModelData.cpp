#include "modelkeeper/model/synmodel/IScriptModelData.h"

#include <atomic>

namespace {
std::atomic<IScriptModelData*> g_scriptModelData{nullptr};
}

IScriptModelData* IScriptModelData::Instance() { return g_scriptModelData.load(); }

void IScriptModelData::SetInstance(IScriptModelData* instance) { g_scriptModelData.store(instance); }
