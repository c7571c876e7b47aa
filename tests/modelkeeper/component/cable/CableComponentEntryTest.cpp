// A project keeps every cable component: the table entry writes its design
// object by class name, so each kind must be storable, not only creatable.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/component/cable/CVND_ElasticLink.h"
#include "modelkeeper/component/cable/CVND_MainCable.h"
#include "modelkeeper/component/cable/CVND_SpaceMainCable.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/model/submodels/CVNM_CableShapeFindModel.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/models/LatticeModel.h"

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

namespace {

// A project file cut short anywhere inside a cable, lattice or link raises the
// archive's error: no prefix reads as a whole component.
TEST(CableComponentEntry, AnEntryCutShortAnywhereRaisesTheArchiveError) {
    auto mainCable = std::make_unique<CVND_MainCable>();
    mainCable->m_vecInitValue = {10, 20};
    mainCable->m_vecArea = {10000};
    auto stayCable = std::make_unique<CVND_Derrick>();
    stayCable->m_DerrickNumber.m_strNumber = "S1,S2";
    stayCable->m_DerrickNumber.m_mapArea = {{0, 2000}, {1, 3000}};
    stayCable->m_DerrickNumber.m_vecStartDist = {0, 500};
    auto spaceCable = std::make_unique<CVND_SpaceMainCable>();
    spaceCable->m_vecNodeInfo.resize(2);
    spaceCable->m_vecDerrickInfo.resize(1);
    auto lattice = std::make_unique<CVND_CFTComponent>();
    lattice->m_vecLayoutItem1 = {lattice_model::Layout({0, 5000, 10000})};
    lattice->m_vecBranchPipe = {lattice_model::Pipe("腹杆", "T1.1,2", "B1.1,2", 100, 1)};
    auto link = std::make_unique<CVND_ElasticLink>();
    link->m_3dcurve.m_vecPoint3D = {CDblPoint3(0, 0, 0), CDblPoint3(6, 8, 0)};
    std::vector<std::pair<const char*, std::unique_ptr<CVND_Component>>> kinds;
    kinds.emplace_back("main cable", std::move(mainCable));
    kinds.emplace_back("stay cable", std::move(stayCable));
    kinds.emplace_back("space main cable", std::move(spaceCable));
    kinds.emplace_back("lattice", std::move(lattice));
    kinds.emplace_back("elastic link", std::move(link));
    for (auto& [name, design] : kinds) {
        CVNM_Component entry;
        entry.SetName("构件");
        entry.SetComponent(std::move(design));
        const Bytes bytes = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
        for (size_t length = 0; length < bytes.size(); ++length) {
            CVNM_Component read;
            ASSERT_TRUE(RaisesArchiveError(bytes.substr(0, length), [&](CArchive& ar) { read.Serialize(ar); }))
                << name << " cut at " << length << " of " << bytes.size();
        }
    }
}

TEST(CableComponentEntry, AShapeFindingModelCutShortAnywhereRaisesTheArchiveError) {
    CVNM_CableShapeFindModel model;
    model.AddSpan(0, 1, 2, 3, true, {});
    model.AddSpan(100, 1, 2, 3, false, {});
    model.AddHanger(50, 1, 2, 3, 4, 5, 6, true, 0);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { model.Serialize(ar); });
    for (size_t length = 0; length < bytes.size(); ++length) {
        CVNM_CableShapeFindModel read;
        ASSERT_TRUE(RaisesArchiveError(bytes.substr(0, length), [&](CArchive& ar) { read.Serialize(ar); }))
            << "cut at " << length << " of " << bytes.size();
    }
}

}  // namespace
