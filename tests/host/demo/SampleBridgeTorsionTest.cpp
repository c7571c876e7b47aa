// The shipped box girder's torsion check: its section carries a torsion
// box in the sample's JSON, which reaches every check section, so the
// post-processing checks torsion.
#include <gtest/gtest.h>

#include <string>

#include "host/demo/SampleBridgeFixture.h"

namespace {

using namespace sample_bridge;

// The girder's torsion box (H × (Bd + 500) mm, slabs 250 mm) reaches the
// post-processor: the torsion item is checked under the basic combination
// for every check section. Its slabs are under a tenth of the box's
// 5500 mm width, outside the walls the code's box formula covers, so the
// engine gives no resistance: every section is reported as not computed,
// none passes, and each names the engine's reason in a warning.
TEST_F(SampleBridge, TheTorsionCheckReachesEverySectionOfTheGirder) {
    const HostRun& run = Run("postprocess");
    const std::size_t item = run.out.find(Utf8(u8"抗扭承载力: 基本组合"));
    ASSERT_NE(item, std::string::npos) << run.out;
    const std::size_t next = run.out.find(Utf8(u8"裂缝宽度"), item);
    const std::string torsion = run.out.substr(item, next - item);
    EXPECT_NE(torsion.find(Utf8(u8"未计算")), std::string::npos) << torsion;
    EXPECT_NE(torsion.find(Utf8(u8"共 79 个截面")), std::string::npos) << torsion;
    EXPECT_EQ(torsion.find(Utf8(u8"通过")), std::string::npos) << torsion;
    // The engine's reason comes once for all the left sections, with their
    // count and the elements from the first.
    EXPECT_NE(run.err.find(Utf8(u8"抗扭承载力计算单元=1, 2, 3, 4, 5, 6, 7, 8 …的左截面: 本规范的该项计算未收录 ×")),
              std::string::npos)
        << run.err;
}

}  // namespace
