// The stored forms of the records whose JSON form writes an empty list as
// null: a seismic wave, a mesh setting, the seismic properties and a
// bending-rigidity adjustment, at the newest archive version and at each
// older one the readers know, against the files written by the code before
// their fields were tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SeismicGoldenFills.h"
#include "modelkeeper/fem/design/CVND_MeshInfo.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeProperty.h"
#include "support/bytes/GoldenFiles.h"

// A named namespace, so that the file-local names meet no other test's in
// a batch of the unity build.
namespace seismic_lists_golden {

using namespace seismic_golden;

// The golden records are filled from base 100; the records that older files
// and sparse documents are read into hold base 500, so that a field they
// leave alone shows as 5xx.
constexpr int kGolden = 100;
constexpr int kHeld = 500;

CVND_MeshInfo FilledMesh(int base) {
    CVND_MeshInfo mesh;
    mesh.m_nNum = base + 4;
    mesh.m_dEqualLen = base + 250.5;
    mesh.m_Lens = {base + 100.0, 200.25};
    mesh.m_Mode = CVND_MeshInfo::kByLengthList;
    return mesh;
}

CVND_EarthQuakeProperty FilledProperty(int base) {
    CVND_EarthQuakeProperty property;
    property.m_sDuctile = {FilledConstructSet(base), FilledConstructSet(base + 10)};
    property.m_sCapacityProtection = {FilledConstructSet(base + 20)};
    property.m_bPermanentStiffness = 1;
    property.m_dDampRatio = 0.035;
    return property;
}

template <class Record>
Bytes Archive(Record record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

Bytes AsVersion(Bytes bytes, int version) {
    bytes.replace(0, 4, ByteBuilder().Int32(version).bytes());
    return bytes;
}

// The older bytes kept under stem-older.archive, read into a copy of held;
// what that leaves is stored at the newest version and kept under
// stem-older-read.archive.
template <class Record>
void ExpectOlderVersion(const std::string& stem, const Bytes& older, Record held) {
    golden_files::ExpectGoldenBytes(stem + "-older.archive", older);
    if (golden_files::Writing()) {
        LoadBytes(older, [&](CArchive& ar) { held.Serialize(ar); });
    } else {
        EXPECT_EQ(LoadBytes(golden_files::Golden(stem + "-older.archive"), [&](CArchive& ar) { held.Serialize(ar); }),
                  0u)
            << stem << ": bytes left unread";
    }
    golden_files::ExpectGoldenBytes(stem + "-older-read.archive", Archive(held));
}

TEST(SeismicListRecordsGolden, ArchivesAsWrittenBefore) {
    CVND_SeismicWave wave = FilledWave(kGolden);
    golden_files::ExpectArchiveGolden("seismiclists/wave.archive", wave);
    CVND_MeshInfo mesh = FilledMesh(kGolden);
    golden_files::ExpectArchiveGolden("seismiclists/mesh.archive", mesh);
    CVND_EarthQuakeProperty property = FilledProperty(kGolden);
    golden_files::ExpectArchiveGolden("seismiclists/property.archive", property);
    CVND_BendRigiRdjust adjust = FilledBendRigiRdjust(kGolden);
    golden_files::ExpectArchiveGolden("seismiclists/bend.archive", adjust);
}

// Version 1 of the wave ends before its sample times, version 1 of the
// adjustment before its host node set: both keep what the record held.
TEST(SeismicListRecordsGolden, OlderVersionsReadAsBefore) {
    const CVND_SeismicWave wave = FilledWave(kGolden);
    const Bytes waveBytes = Archive(wave);
    const std::size_t timesSize = 4 + 8 * wave.m_vecTime.size();
    ExpectOlderVersion("seismiclists/wave", AsVersion(waveBytes.substr(0, waveBytes.size() - timesSize), 1),
                       FilledWave(kHeld));
    const CVND_BendRigiRdjust adjust = FilledBendRigiRdjust(kGolden);
    const Bytes adjustBytes = Archive(adjust);
    const std::size_t nodeSetSize = Archive(adjust.m_AuxNodeSet).size();
    ExpectOlderVersion("seismiclists/bend", AsVersion(adjustBytes.substr(0, adjustBytes.size() - nodeSetSize), 1),
                       FilledBendRigiRdjust(kHeld));
}

// Filled, and as new records: an empty list is written as null.
TEST(SeismicListRecordsGolden, DocumentsAsWrittenBefore) {
    golden_files::ExpectJsonGolden("seismiclists/wave.json", FilledWave(kGolden));
    golden_files::ExpectJsonGolden("seismiclists/wave-empty.json", CVND_SeismicWave());
    golden_files::ExpectJsonGolden("seismiclists/mesh.json", FilledMesh(kGolden));
    golden_files::ExpectJsonGolden("seismiclists/mesh-empty.json", CVND_MeshInfo());
    golden_files::ExpectJsonGolden("seismiclists/property.json", FilledProperty(kGolden));
    golden_files::ExpectJsonGolden("seismiclists/property-empty.json", CVND_EarthQuakeProperty());
    golden_files::ExpectJsonGolden("seismiclists/bend.json", FilledBendRigiRdjust(kGolden));
    golden_files::ExpectJsonGolden("seismiclists/bend-empty.json", CVND_BendRigiRdjust());
}

// A document without the keys, and one of a new record (its lists null),
// read into a filled record: the archive of what is left, which holds every
// member, the ones without a JSON form too.
TEST(SeismicListRecordsGolden, SparseDocumentsReadAsBefore) {
    const auto expectRead = [](const std::string& stem, auto held, const auto& fresh) {
        auto fromNothing = held;
        fromNothing.FromJsonValue(Json::Value(Json::objectValue));
        golden_files::ExpectGoldenBytes("seismiclists/" + stem + "-absent-read.archive", Archive(fromNothing));
        auto fromNulls = held;
        fromNulls.FromJsonValue(stored_forms::JsonOf(fresh));
        golden_files::ExpectGoldenBytes("seismiclists/" + stem + "-nulls-read.archive", Archive(fromNulls));
    };
    expectRead("wave", FilledWave(kHeld), CVND_SeismicWave());
    expectRead("mesh", FilledMesh(kHeld), CVND_MeshInfo());
    expectRead("property", FilledProperty(kHeld), CVND_EarthQuakeProperty());
    expectRead("bend", FilledBendRigiRdjust(kHeld), CVND_BendRigiRdjust());
}

// What each comparison tells apart: the host members and a number within
// its tolerance are not told apart, everything else is.
TEST(SeismicListRecordsGolden, ComparisonsTellTheirMembersApart) {
    struct Case {
        const char* what;
        std::function<bool()> differs;
        bool expected;
    };
    const auto waveDiffers = [](std::function<void(CVND_SeismicWave&)> change) {
        return [change] {
            CVND_SeismicWave wave = FilledWave(kGolden);
            change(wave);
            return !wave.IsDataSame(FilledWave(kGolden));
        };
    };
    const auto meshDiffers = [](std::function<void(CVND_MeshInfo&)> change) {
        return [change] {
            CVND_MeshInfo mesh = FilledMesh(kGolden);
            change(mesh);
            return !mesh.IsDataSame(FilledMesh(kGolden));
        };
    };
    const auto bendDiffers = [](std::function<void(CVND_BendRigiRdjust&)> change) {
        return [change] {
            CVND_BendRigiRdjust adjust = FilledBendRigiRdjust(kGolden);
            change(adjust);
            return !adjust.IsDataSame(FilledBendRigiRdjust(kGolden));
        };
    };
    const Case cases[] = {
        {"wave name", waveDiffers([](auto& w) { w.m_strName = "别的"; }), true},
        {"wave interval by 1e-6", waveDiffers([](auto& w) { w.m_dInterval += 0.9e-6; }), false},
        {"wave interval by 2e-6", waveDiffers([](auto& w) { w.m_dInterval += 2e-6; }), true},
        {"wave value", waveDiffers([](auto& w) { w.m_vecFrequency[2] += 1e-9; }), true},
        {"wave time", waveDiffers([](auto& w) { w.m_vecTime.pop_back(); }), true},
        {"wave host option", waveDiffers([](auto& w) { w.m_nAuxOption = 0; }), false},
        {"mesh count", meshDiffers([](auto& m) { m.m_nNum = 0; }), true},
        {"mesh length by 1e-7", meshDiffers([](auto& m) { m.m_dEqualLen += 1e-7; }), false},
        {"mesh length by 1e-5", meshDiffers([](auto& m) { m.m_dEqualLen += 1e-5; }), true},
        {"mesh list value", meshDiffers([](auto& m) { m.m_Lens[1] += 1e-9; }), true},
        {"mesh mode", meshDiffers([](auto& m) { m.m_Mode = 0; }), true},
        {"bend set", bendDiffers([](auto& b) { b.m_sComponent.m_strComponentName = "别的"; }), true},
        {"bend Iy point", bendDiffers([](auto& b) { b.m_IyFinitePointFunc[1].m_dvalue += 1e-3; }), true},
        {"bend Iy point within 1e-6", bendDiffers([](auto& b) { b.m_IyFinitePointFunc[1].m_dvalue += 1e-7; }),
         false},
        {"bend Iz list", bendDiffers([](auto& b) { b.m_IzFinitePointFunc.clear(); }), true},
        {"bend host node set", bendDiffers([](auto& b) { b.m_AuxNodeSet = CVND_NodeSet(); }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.differs(), c.expected) << c.what;
}

}  // namespace seismic_lists_golden
