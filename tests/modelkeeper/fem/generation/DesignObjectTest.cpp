// The root design object: created by its class name, it stores its version
// alone in both the project and the cache archive.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/fem/generation/CVND_Object.h"
#include "platform/afx/CRuntimeClass.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"

TEST(DesignObject, IsCreatedByNameAndStoresItsVersionInBothArchives) {
    CRuntimeClass* kind = CRuntimeClass::FromName("CVND_Object");
    ASSERT_NE(kind, nullptr);
    std::unique_ptr<CObject> made(kind->CreateObject());
    ASSERT_NE(dynamic_cast<CVND_Object*>(made.get()), nullptr);
    EXPECT_EQ(kind->m_wSchema, 1u);

    CVND_Object object;
    const Bytes version = ByteBuilder().Int32(1);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { object.Serialize(ar); }), version);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { object.SerializeCacheData(ar); }), version);
    EXPECT_EQ(LoadBytes(version, [&](CArchive& ar) { object.Serialize(ar); }), 0u);
    EXPECT_EQ(LoadBytes(version, [&](CArchive& ar) { object.SerializeCacheData(ar); }), 0u);
}
