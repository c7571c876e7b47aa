#include <gtest/gtest.h>

#include "platform/rules/CVLGuiFanRule.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The design-code library loads once, from the application folder of its
    // first use. Loading it here, as the host does at its start, keeps a test
    // that runs first under a temporary application folder from leaving the
    // codes out for every later test of the same process.
    GetVLGuiFanRule();
    return RUN_ALL_TESTS();
}
