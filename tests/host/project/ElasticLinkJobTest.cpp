// An elastic link added to a project through the host from its JSON form,
// then listed with its spring values and polyline.
#include <gtest/gtest.h>

#include <json/json.h>

#include "host/HostRun.h"
#include "modelkeeper/component/cable/CVND_ElasticLink.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

TEST(ElasticLinkJob, ListsTheSpringValuesOfALinkAddedFromItsJson) {
    TempFolder folder;
    auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_EQ(run({"new", "p.vnr"}).status, kDone);
    ASSERT_EQ(run({"add-model", "p.vnr", Utf8(u8"主桥"), Utf8(u8"2018公路规范")}).status, kDone);

    CVND_ElasticLink link;
    link.m_strName = "支座弹簧";
    link.m_kDx = 1.5e6;
    link.m_kDz = 2e9;
    link.m_kRy = 0.25;
    link.m_L2 = 300;
    link.m_3dcurve.AddPoint(CDblPoint3(0, 0, 0));
    link.m_3dcurve.AddPoint(CDblPoint3(0, 0, -1200));
    Json::Value value;
    ObjectPointer2Json(value, static_cast<const CVND_Component*>(&link));
    WriteBytes(folder / "link.json", Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value)));
    const HostRun added = run({"add-component", "p.vnr", Utf8(u8"主桥"), "link.json"});
    ASSERT_EQ(added.status, kDone) << added.err;

    const HostRun listing = run({"components", "p.vnr", Utf8(u8"主桥"), Utf8(u8"支座弹簧")});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_NE(listing.out.find(Utf8(u8"支座弹簧 [弹性连接]")), std::string::npos) << listing.out;
    EXPECT_NE(listing.out.find(Utf8(u8"弹簧刚度 kDx 1500000  kDy 0  kDz 2000000000  kRx 0  kRy 0.25  kRz 0")),
              std::string::npos)
        << listing.out;
    EXPECT_NE(listing.out.find(Utf8(u8"L1 0  L2 300  折线点 2  折线长度 1200 mm")), std::string::npos) << listing.out;
}

}  // namespace
