// Connection objects of a finite-element model.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/fem/CVNF_LinkElements.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/fem/CVNF_Restrain.h"
#include "modelkeeper/query/CQueryDictionaryX.h"
#include "support/FemParts.h"

namespace {

using ConnectionPairs = std::vector<std::pair<int, CString>>;

// Node connection "NC1" as element 5, the user's constraint "MS1" as
// restraint 3, a restraint that ties a bearing seat (4) and damper "D1" as
// element 9.
struct QueryConnectionsModel {
    QueryConnectionsModel() {
        auto connection = FemPartsElement<CVNF_NodeConnectionElement>(5, 1, 2);
        connection->m_Link.m_Design.m_sName = "NC1";
        FemPartsAddElement(model, std::move(connection));
        auto damper = FemPartsElement<CVNF_DamperElement>(9, 2, 3);
        damper->m_Link.m_Design.m_name = "D1";
        FemPartsAddElement(model, std::move(damper));
        FemPartsAddElement(model, FemPartsElement(7, 3, 4));
        auto constraint = std::make_unique<CVNF_Restrain>();
        constraint->m_Restrain.m_name = "MS1";
        model.AddRestrain(3, std::move(constraint));
        auto seat = std::make_unique<CVNF_Restrain>();
        seat->m_Restrain.m_name = "座";
        seat->m_nSource = CVNF_Restrain::kFromSupportSeat;
        model.AddRestrain(4, std::move(seat));
    }

    CVNF_Model model;
};

}  // namespace

TEST(QueryDictionaryConnections, AllKindsListConnectionsConstraintsThenDampersAndSeatsAreLeftOut) {
    QueryConnectionsModel fem;
    EXPECT_EQ(CQueryDictionaryX::GetConnectObjIdName(&fem.model, CONNECT_NONE),
              (ConnectionPairs{{5, "NC1"}, {-3, "MS1"}, {9, "D1"}}));
    EXPECT_EQ(CQueryDictionaryX::GetConnectObjIdName(&fem.model, CONNECT_MASTER_SLAVE), (ConnectionPairs{{-3, "MS1"}}));
    EXPECT_EQ(CQueryDictionaryX::GetConnectObjIdName(&fem.model, CONNECT_DAMPER), (ConnectionPairs{{9, "D1"}}));
    EXPECT_TRUE(CQueryDictionaryX::GetConnectObjIdName(&fem.model, static_cast<CONNECTELETYPE>(7)).empty());
    EXPECT_TRUE(CQueryDictionaryX::GetConnectObjIdName(nullptr, CONNECT_NONE).empty());
    EXPECT_TRUE(CQueryDictionaryX::GetSystemSpringEles(&fem.model).empty());
}
