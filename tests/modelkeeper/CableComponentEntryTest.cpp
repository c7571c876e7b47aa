// A project keeps every cable component: the table entry writes its design
// object by class name, so each kind must be storable, not only creatable.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "modelkeeper/component/CVND_Derrick.h"
#include "modelkeeper/component/CVND_MainCable.h"
#include "modelkeeper/component/CVND_SpaceMainCable.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "support/ArchiveBytes.h"

namespace {

struct CableKind {
    const char* name;
    std::function<std::unique_ptr<CVND_Component>()> make;
    std::function<bool(const CVND_Component*)> isKind;
};

template <class Cable>
CableKind Kind(const char* name) {
    return {name, [] { return std::make_unique<Cable>(); },
            [](const CVND_Component* read) { return dynamic_cast<const Cable*>(read) != nullptr; }};
}

TEST(CableComponentEntry, EveryCableKindIsWrittenAndReadBackByItsClass) {
    for (const CableKind& kind : {Kind<CVND_MainCable>("main cable"), Kind<CVND_Derrick>("stay cable"),
                                  Kind<CVND_SpaceMainCable>("space main cable")}) {
        CVNM_Component entry;
        entry.SetName("索");
        entry.SetComponent(kind.make());
        Bytes bytes;
        ASSERT_NO_THROW(bytes = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); })) << kind.name;
        CVNM_Component read;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u) << kind.name;
        EXPECT_TRUE(kind.isKind(read.GetComponent())) << kind.name;
    }
}

}  // namespace
