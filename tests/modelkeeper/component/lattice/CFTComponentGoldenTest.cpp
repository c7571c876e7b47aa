// The stored forms of a lattice component's own records and span, against
// the files written by the code before they were a table: its archive and
// its JSON document (the curve component's fields with their defaults
// around them), and what its copy and comparison take.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "support/bytes/GoldenFiles.h"
#include "support/models/LatticeModel.h"

namespace {

using namespace lattice_model;

// Every list of its own with an entry, the span away from 0, the cache
// empty (its form is written by hand and stays so).
void Fill(CVND_CFTComponent& lattice) {
    lattice.m_strName = "拱肋G";
    lattice.m_vecLayoutItem1 = {Layout({0, 5000, 10000})};
    lattice.m_vecLayoutItem2 = {Layout({2500, 7500}, 2)};
    lattice.m_vecBranchPipe = {Pipe("斜腹杆", "T1.1,2", "B1.1,2", 100, 1)};
    CVND_CFTCheckingSectionItem checks;
    checks.m_vecPos = {2500, 5000};
    lattice.m_vecCheckingSection = {checks};
    lattice.m_vecCableNode = {CableNode("M1", "斜腹杆", 2, 0.25)};
    lattice.m_dSpanLength = 120000.5;
}

Bytes Store(CVND_CFTComponent& lattice) {
    return StoreBytes([&](CArchive& ar) { lattice.Serialize(ar); });
}

TEST(CFTComponentGolden, ArchiveAndDocumentAsWrittenBefore) {
    CVND_CFTComponent lattice;
    Fill(lattice);
    golden_files::ExpectArchiveGolden("cftcomponent/lattice.archive", lattice);
    golden_files::ExpectJsonGolden("cftcomponent/lattice.json", lattice);
}

TEST(CFTComponentGolden, CopyKeepsEveryStoredField) {
    CVND_CFTComponent lattice;
    Fill(lattice);
    CVND_CFTComponent copy;
    copy.m_vecBranchPipe = {Pipe("X", "T1.1,2", "B1.1,2", 50, 2)};
    copy.Copy(lattice);
    EXPECT_EQ(Store(copy), Store(lattice));
    EXPECT_EQ(golden_files::DocumentText(stored_forms::JsonOf(copy)),
              golden_files::DocumentText(stored_forms::JsonOf(lattice)));
}

// Each own field counts; the span within 1e-6 mm counts as the same:
// 120000.5000005 - 120000.5 = 5e-7 <= 1e-6.
TEST(CFTComponentGolden, ComparisonTakesEveryOwnField) {
    CVND_CFTComponent lattice;
    Fill(lattice);
    const std::vector<std::function<void(CVND_CFTComponent&)>> changes = {
        [](CVND_CFTComponent& c) { c.m_vecLayoutItem1.clear(); },
        [](CVND_CFTComponent& c) { c.m_vecLayoutItem2 = {Layout({2500, 7600}, 2)}; },
        [](CVND_CFTComponent& c) { c.m_vecBranchPipe = {Pipe("斜腹杆", "T1.1,2", "B1.1,3", 100, 1)}; },
        [](CVND_CFTComponent& c) { c.m_vecCheckingSection[0].m_vecPos = {2500}; },
        [](CVND_CFTComponent& c) { c.m_vecCableNode = {CableNode("M1", "斜腹杆", 3, 0.25)}; },
        [](CVND_CFTComponent& c) { c.m_dSpanLength = 120000.6; }};
    for (std::size_t index = 0; index < changes.size(); ++index) {
        CVND_CFTComponent other;
        Fill(other);
        changes[index](other);
        EXPECT_FALSE(other.IsDataSame(lattice)) << "change " << index;
    }
    CVND_CFTComponent near;
    Fill(near);
    near.m_dSpanLength = 120000.5000005;
    EXPECT_TRUE(near.IsDataSame(lattice));
}

// A document whose list is no array, or whose entry is damaged, fails the
// read and leaves every own field as it was.
TEST(CFTComponentGolden, ADamagedDocumentLeavesTheOwnFieldsAsTheyWere) {
    CVND_CFTComponent source;
    Fill(source);
    source.m_dSpanLength = 5;
    source.m_vecLayoutItem1.clear();
    for (const char* key : {"m_vecLayoutItem2", "m_vecBranchPipe", "m_vecCheckingSection", "m_vecCableNode"}) {
        Json::Value document = stored_forms::JsonOf(source);
        document[key] = "损坏";
        CVND_CFTComponent held;
        Fill(held);
        const Bytes before = Store(held);
        EXPECT_THROW(held.FromJsonValue(document), Json::LogicError) << key;
        EXPECT_EQ(Store(held), before) << key;
    }
}

}  // namespace
