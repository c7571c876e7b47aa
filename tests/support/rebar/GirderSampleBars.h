#pragma once
// A reinforcement list of the sample girder "主梁" of a model, on the
// girder's frame lines, holding no bars yet.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"

namespace host_test {

inline std::unique_ptr<CVnSteelBar> NewGirderSampleBars(CVNM_SynModel* model) {
    auto bars = std::make_unique<CVnSteelBar>();
    bars->SetModel(model);
    EXPECT_TRUE(bars->GetCurComponentInfo().SetComponentList(model, {"主梁"}));
    bars->GetCurComponentInfo().UpdateFrameRefLines(model);
    return bars;
}

}  // namespace host_test
