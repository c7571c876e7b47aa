#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"

namespace {

using Strings = std::vector<CString>;

// A curve component whose axis has a given length.
class FixedLengthCurve : public CVND_CurveComponent {
public:
    explicit FixedLengthCurve(double length) : m_dLength(length) {}
    double GetLength(COMP_LENGTH_TYPE lengthKind) const override {
        return lengthKind == COMP_LENGTH_CONTROL_LINE ? m_dLength : -1.0;
    }

private:
    double m_dLength;
};

class ComponentTableTest : public ::testing::Test {
protected:
    ComponentTableTest() {
        Add("甲", 1, std::make_unique<FixedLengthCurve>(30));
        Add("空", 2, nullptr);
        Add("乙", 3, std::make_unique<FixedLengthCurve>(40));
        Add("丙", 4, std::make_unique<CVND_Component>());
    }

    void Add(const CString& name, unsigned id, std::unique_ptr<CVND_Component> design) {
        auto* entry = new CVNM_Component;
        entry->SetName(name);
        entry->set_id(id);
        // Without a model the entry does not pass its name on.
        if (design) design->SetName(name);
        entry->SetComponent(std::move(design));
        m_table.push_back(entry);
    }

    static Strings Names(const std::vector<CVNM_Component*>& entries) {
        Strings names;
        for (const CVNM_Component* entry : entries) names.push_back(entry->GetName());
        return names;
    }

    CVNM_ComponentTable m_table;
};

TEST_F(ComponentTableTest, ListsKeepTableOrderAndSkipEntriesWithoutDesignObject) {
    struct Case {
        Strings names;
        Strings expected;
    } const cases[] = {
        {{}, {"甲", "乙", "丙"}},
        {{"丙", "甲", "丙"}, {"甲", "丙"}},  // table order, each once
        {{"空"}, {}},
        // As many names as entries take every entry, unknown names or not.
        {{"无", "无", "无", "无"}, {"甲", "乙", "丙"}},
    };
    for (const Case& row : cases) {
        std::vector<CVNM_Component*> found{nullptr};
        m_table.GetComponentList(found, row.names);
        EXPECT_EQ(Names(found), row.expected) << row.names.size();
    }
}

TEST_F(ComponentTableTest, StationOnAChainFindsTheComponentThatHoldsIt) {
    struct Case {
        double station;
        const char* expected;  // null: beyond the chain
    } const cases[] = {
        {-5, "甲"}, {0, "甲"}, {30, "甲"}, {30.5, "乙"}, {70, "乙"}, {70 + 1e-7, "乙"}, {70.01, nullptr},
    };
    for (const Case& row : cases) {
        const CVNM_Component* found = m_table.GetComponent(Strings{"甲", "乙"}, row.station);
        if (!row.expected) {
            EXPECT_EQ(found, nullptr) << row.station;
        } else {
            ASSERT_NE(found, nullptr) << row.station;
            EXPECT_EQ(found->GetName(), row.expected) << row.station;
        }
    }
}

TEST_F(ComponentTableTest, AllComponentsByNameTheLaterWins) {
    Add("甲", 5, std::make_unique<CVND_Component>());
    std::unordered_map<std::string, CVNM_Component*> all{{"旧", nullptr}};
    m_table.GetAllComponents(all);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at(CString("甲").str())->id(), 5u);
    EXPECT_EQ(all.count(CString("空").str()), 0u);
}

TEST_F(ComponentTableTest, IdsZeroAndAllBitsGoByName) {
    struct Case {
        const char* name;
        unsigned id;
        unsigned expected;  // 0: none
    } const cases[] = {
        {"乙", 0, 3}, {"乙", 0xFFFFFFFFu, 3}, {"乙", 1, 1}, {"乙", 99, 3}, {"无", 0, 0}, {"无", 4, 4},
    };
    for (const Case& row : cases) {
        const CVNM_Component* found = m_table.GetComponent(row.name, row.id);
        EXPECT_EQ(found ? found->id() : 0u, row.expected) << row.name << " " << row.id;
    }
}

}  // namespace
