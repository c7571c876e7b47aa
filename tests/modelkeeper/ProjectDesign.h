#pragma once
// A project's design form: its stored form as a digest writes it (see
// support/bytes/DesignForms.h), without the identity that every store gives
// the project anew, which is no part of its design.
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/core/CVnManager.h"
#include "support/bytes/DesignForms.h"

// Storing gives the project its new identity (and its cache's): compare
// after whatever the test asks of the identity it was read with.
inline Bytes ProjectDesignBytes(const CVnManager& project) {
    Bytes bytes = stored_forms::DesignBytes(project);
    const std::string guid(project.GetGuid().GetString());
    const std::size_t at = bytes.rfind(guid);
    EXPECT_FALSE(guid.empty() || at == std::string::npos) << "the project's identity is stored";
    if (!guid.empty() && at != std::string::npos) bytes.replace(at, guid.size(), std::string(guid.size(), '-'));
    return bytes;
}

inline void ExpectSameProjectDesign(const CVnManager& expected, const CVnManager& actual) {
    const Bytes expectedBytes = ProjectDesignBytes(expected);
    const Bytes actualBytes = ProjectDesignBytes(actual);
    EXPECT_TRUE(expectedBytes == actualBytes)
        << "the projects' design forms differ: " << stored_forms::DescribeDesignBytes(expectedBytes, actualBytes);
}
