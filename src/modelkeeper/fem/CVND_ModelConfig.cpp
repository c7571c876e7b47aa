#include "modelkeeper/fem/CVND_ModelConfig.h"

#include <atomic>

namespace {

std::atomic<unsigned> g_sectionPropCalc{0};

}  // namespace

void CVND_ModelConfig::InitPropCalc() { g_sectionPropCalc.store(0); }

unsigned CVND_ModelConfig::GetPropCalc() { return g_sectionPropCalc.fetch_add(1) + 1; }
