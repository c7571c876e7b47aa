// The stored forms of the links between the analysis model and the design
// components, against the files written by the code before their fields
// were tables.
#include <gtest/gtest.h>

#include "modelkeeper/fem/links/CVND_FemLinks.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectJsonGolden;

CVND_FemElement GoldenElement() {
    CVND_FemElement element;
    element.m_nFemID = 101;
    element.m_strComponent = "主梁";
    element.m_nCompElementID = 7;
    element.m_nFemLeftNode = 11;
    element.m_nFemRightNode = 12;
    element.m_nElementType = 3;
    return element;
}

CVND_FemNode GoldenNode() {
    CVND_FemNode node;
    node.m_nFemID = 11;
    node.m_strJointFlag = "J";
    node.m_strComponent = "主梁";
    node.m_nCompNodeID = 5;
    node.m_point = CDblPoint3(1250.5, -300.25, 42.125);
    return node;
}

TEST(FemLinksGolden, StoredFormsAsWrittenBefore) {
    CVND_FemElement element = GoldenElement();
    ExpectArchiveGolden("femlinks/element.archive", element);
    ExpectJsonGolden("femlinks/element.json", element);
    CVND_FemNode node = GoldenNode();
    ExpectArchiveGolden("femlinks/node.archive", node);
    ExpectJsonGolden("femlinks/node.json", node);
}

// A key the document lacks reads as from null (0, an empty text, the
// origin); a number where a text belongs reads as its text.
TEST(FemLinksGolden, DocumentsLackingKeysReadAsBefore) {
    CVND_FemElement element = GoldenElement();
    Json::Value part;
    part["m_strComponent"] = 25;
    element.FromJsonValue(part);
    CVND_FemElement expected;
    expected.m_strComponent = "25";
    stored_forms::ExpectSameStoredForms(expected, element);
    CVND_FemNode node = GoldenNode();
    node.FromJsonValue(Json::Value());
    stored_forms::ExpectSameStoredForms(CVND_FemNode(), node);
}

}  // namespace
