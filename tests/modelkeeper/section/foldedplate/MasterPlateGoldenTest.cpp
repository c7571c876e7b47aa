// The stored forms of a master plate, against the files written by the code
// before its fields were a table: the archive of today's version and what
// each older version reads, the JSON document, and what the copy and the
// comparison take.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectGoldenBytes;

// Every field away from its default, a thickness given by a formula and
// one point by a formula, so that the bytes show each value in its place.
CVND_MasterPlate GoldenPlate() {
    CVND_MasterPlate plate;
    plate.m_nType = 2;
    plate.m_Thickness.SetValue(CString("T1+2"));
    plate.m_vecCoor = {CVND_SectionCoor("P1", 10.5, -20.5, 1.5), CVND_SectionCoor("P2", "B/2", "-H", 0)};
    CVND_RibLayGroup group;
    group.m_Start.SetValue(150.5);
    group.m_strRibName = "U肋";
    group.m_nSide = 2;
    group.m_bForward = 0;
    CVND_RibLayGroup_Item item;
    item.m_Count.SetValue(3.0);
    item.m_Spacing.SetValue(CString("S"));
    group.m_vecItem.push_back(item);
    plate.m_vecRibLayGroup = {group};
    CVND_RibLay lay;
    lay.m_Position.SetValue(450.5);
    lay.m_strRibName = "板肋";
    lay.m_nSide = 1;
    lay.m_bForward = 0;
    plate.m_vecRibLay = {lay};
    plate.m_nAttribute = 7;
    plate.m_nLongiRibStiffType = 3;
    plate.m_bStartConstrained = 1;
    plate.m_bEndConstrained = 1;
    plate.m_strName = "腹板W1";
    plate.m_vecValidWidth.push_back({100.5, 200.5, 300.5, 40.5});
    plate.m_nStableReductionFactor = 4;
    plate.m_nAttribute2 = 5;
    plate.m_nAttribute3 = 6;
    plate.m_nOffsetSide = -1;
    plate.m_nId = 12;
    return plate;
}

Bytes Store(CVND_MasterPlate& plate) {
    return StoreBytes([&](CArchive& ar) { plate.Serialize(ar); });
}

// The bytes with another version in the plate's leading version word.
Bytes WithVersion(Bytes bytes, int version) {
    std::memcpy(bytes.data(), &version, sizeof version);
    return bytes;
}

TEST(MasterPlateGolden, ArchiveAndDocumentAsWrittenBefore) {
    CVND_MasterPlate plate = GoldenPlate();
    golden_files::ExpectArchiveGolden("masterplate/plate.archive", plate);
    golden_files::ExpectJsonGolden("masterplate/plate.json", GoldenPlate());
}

// Versions 1 and 2 end before the id and before the offset side: the
// newest bytes under the older version word, read into a plate that holds
// other values there, keep what the older file leaves them at.
TEST(MasterPlateGolden, OlderArchivesReadAsBefore) {
    CVND_MasterPlate newest = GoldenPlate();
    const Bytes bytes = Store(newest);
    for (int version = 1; version <= 2; ++version) {
        const std::string name = "masterplate/plate-v" + std::to_string(version) + "-read.archive";
        SCOPED_TRACE(name);
        CVND_MasterPlate read;
        read.m_nId = 77;
        read.m_nOffsetSide = 1;
        LoadBytes(WithVersion(bytes, version), [&](CArchive& ar) { read.Serialize(ar); });
        ExpectGoldenBytes(name, Store(read));
    }
}

// A copy stores and writes what its plate does, the effective widths, the
// stable reduction factor and the id included.
TEST(MasterPlateGolden, CopyKeepsEveryStoredField) {
    CVND_MasterPlate plate = GoldenPlate();
    CVND_MasterPlate copy;
    copy.m_vecCoor.push_back(CVND_SectionCoor("X", 1.0, 1.0, 0));
    copy = plate;
    EXPECT_EQ(Store(copy), Store(plate));
    EXPECT_EQ(golden_files::DocumentText(stored_forms::JsonOf(copy)),
              golden_files::DocumentText(stored_forms::JsonOf(plate)));
}

// Every design field counts; the effective widths, the stable reduction
// factor and the id do not.
TEST(MasterPlateGolden, ComparisonTakesTheDesignFieldsOnly) {
    const CVND_MasterPlate plate = GoldenPlate();
    const std::vector<std::function<void(CVND_MasterPlate&)>> counted = {
        [](CVND_MasterPlate& p) { p.m_nType = 1; },
        [](CVND_MasterPlate& p) { p.m_Thickness.SetValue(CString("T1+3")); },
        [](CVND_MasterPlate& p) { p.m_vecCoor[1].m_strName = "P3"; },
        [](CVND_MasterPlate& p) { p.m_vecRibLayGroup[0].m_nSide = 1; },
        [](CVND_MasterPlate& p) { p.m_vecRibLay[0].m_nSide = 2; },
        [](CVND_MasterPlate& p) { p.m_nAttribute = 8; },
        [](CVND_MasterPlate& p) { p.m_nLongiRibStiffType = 2; },
        [](CVND_MasterPlate& p) { p.m_bStartConstrained = 0; },
        [](CVND_MasterPlate& p) { p.m_bEndConstrained = 0; },
        [](CVND_MasterPlate& p) { p.m_strName = "腹板W2"; },
        [](CVND_MasterPlate& p) { p.m_nAttribute2 = 9; },
        [](CVND_MasterPlate& p) { p.m_nAttribute3 = 9; },
        [](CVND_MasterPlate& p) { p.m_nOffsetSide = 1; }};
    for (std::size_t index = 0; index < counted.size(); ++index) {
        CVND_MasterPlate other = GoldenPlate();
        counted[index](other);
        EXPECT_FALSE(other == plate) << "change " << index;
    }
    CVND_MasterPlate uncounted = GoldenPlate();
    uncounted.m_vecValidWidth.clear();
    uncounted.m_nStableReductionFactor = 2;
    uncounted.m_nId = 3;
    EXPECT_TRUE(uncounted == plate);
}

// Each list held as anything but an array or null is refused.
TEST(MasterPlateGolden, AListThatIsNoArrayIsRefused) {
    for (const char* key : {"m_vecCoor", "m_vecRibLayGroup", "m_vecRibLay", "m_vecValidWidth"}) {
        Json::Value document = stored_forms::JsonOf(GoldenPlate());
        document[key] = 1;
        CVND_MasterPlate read;
        EXPECT_THROW(read.FromJsonValue(document), Json::LogicError) << key;
        document[key] = Json::Value();
        read.FromJsonValue(document);
        EXPECT_EQ(stored_forms::JsonOf(read)[key], Json::Value(Json::arrayValue)) << key;
    }
}

}  // namespace
