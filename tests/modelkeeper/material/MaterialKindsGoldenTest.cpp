// The stored forms of a material and of each of its seven kinds, of a
// material definition and of a material reference, against the files
// written by the code before their fields were tables: the archive (a
// material in the object form the material table writes), the reference's
// block, the JSON document, and what the readers make of the older archive
// versions they still accept.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/material/CVND_MaterialDefine.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectGoldenBytes;
using golden_files::ExpectJsonGolden;

// Every base field a value of its own, so that two fields changing places
// shows.
void GoldenFillBase(CVND_Material& material, VND_MatType type) {
    material.m_MatInfo = VND_MatInfo("主梁材料", type);
    material.m_MatInfo.set_id(11);
    material.m_strCodeName = "牌号A";
    material.m_strRemarks = "备注B";
    material.m_fE = 101.5;
    material.m_fG = 102.5;
    material.m_fAlfa = 103.5;
    material.m_fPossion = 104.5;
    material.m_fGama = 105.5;
    material.set_id(106);
    material.m_fExtraValue = 107.5;
    material.m_nFactorSwitch = 108;
    material.m_fFactor1 = 109.5;
    material.m_fFactor2 = 110.5;
}

CVND_Material GoldenBase() {
    CVND_Material material;
    GoldenFillBase(material, VND_MAT_CONCRETE);
    return material;
}

CVND_Concrete GoldenConcrete() {
    CVND_Concrete concrete;
    GoldenFillBase(concrete, VND_MAT_CONCRETE);
    concrete.m_fR = 201;
    concrete.m_fFck = 202.5;
    concrete.m_fFtk = 203.5;
    concrete.m_fFcd = 204.5;
    concrete.m_fFtd = 205.5;
    concrete.m_fckpco = 206.5;
    concrete.m_ftkpco = 207.5;
    concrete.m_fSigma_c = 208.5;
    concrete.m_fSigma_b = 209.5;
    concrete.m_fSigma_tp1 = 210.5;
    concrete.m_fSigma_tp2 = 211.5;
    concrete.m_fSigma_tp3 = 212.5;
    concrete.m_fTau_c = 213.5;
    concrete.m_fC = 214.5;
    concrete.m_fSigma_c1 = 215.5;
    concrete.m_fCodeValue1 = 216.5;
    concrete.m_fCodeValue2 = 217.5;
    concrete.m_strCodeText1 = "文字一";
    concrete.m_strCodeText2 = "文字二";
    concrete.m_fCt = 218.5;
    return concrete;
}

CVND_BarSteel GoldenBar() {
    CVND_BarSteel bar;
    GoldenFillBase(bar, VND_MAT_BAR);
    bar.m_fFSk = 301.5;
    bar.m_fFSd = 302.5;
    bar.m_fFSdp = 303.5;
    bar.sigma_sZ = 304.5;
    bar.sigma_sF = 305.5;
    bar.m_bEpoxyResin = 306;
    bar.m_nCodeFlag = 307;
    bar.m_fCodeValue1 = 308.5;
    bar.m_fCodeValue2 = 309.5;
    bar.m_fCodeValue3 = 310.5;
    bar.m_fCodeValue4 = 311.5;
    bar.m_fFsRail = 312.5;
    bar.m_fFspRail = 313.5;
    return bar;
}

CVND_PreStressSteel GoldenStrand() {
    CVND_PreStressSteel strand;
    GoldenFillBase(strand, VND_MAT_PRESTRESS);
    strand.m_fPk = 401.5;
    strand.m_fPd = 402.5;
    strand.m_fPdp = 403.5;
    strand.m_fNorminalArea = 404.5;
    strand.m_dDiameter = 405.5;
    strand.m_fS = 406.5;
    strand.m_nType = 407;
    strand.m_bEpoxyResin = 408;
    return strand;
}

CVND_PlateSteel GoldenPlate() {
    CVND_PlateSteel plate;
    GoldenFillBase(plate, VND_MAT_STEEL);
    plate.m_fSigma = 501.5;
    plate.m_fSigma_w = 502.5;
    plate.m_fTau = 503.5;
    plate.m_fCodeValue1 = 504.5;
    plate.m_fCodeValue2 = 505.5;
    plate.m_fCodeValue3 = 506.5;
    plate.m_fFy = 507.5;
    return plate;
}

CVND_Masonry GoldenMasonry() {
    CVND_Masonry masonry;
    GoldenFillBase(masonry, VND_MAT_MASONRY);
    masonry.m_nType = 601;
    masonry.m_fSha = 602.5;
    masonry.m_fRaj = 603.5;
    masonry.m_fRlj = 604.5;
    masonry.m_fRwlj = 605.5;
    masonry.m_fRjj = 606.5;
    masonry.m_fRc = 607.5;
    masonry.m_fSigma_c = 608.5;
    masonry.m_fSigma_b = 609.5;
    masonry.m_fSigma_bl = 610.5;
    masonry.m_fTau_c = 611.5;
    masonry.m_fSigma_c1 = 612.5;
    masonry.m_strCodeText1 = "砌体一";
    masonry.m_strCodeText2 = "砌体二";
    return masonry;
}

CVND_LanSuo GoldenCable() {
    CVND_LanSuo cable;
    GoldenFillBase(cable, VND_MAT_CABLE);
    cable.m_fCodeValue1 = 701.5;
    cable.m_fCodeValue2 = 702.5;
    return cable;
}

CVND_XianWei GoldenFibre() {
    CVND_XianWei fibre;
    GoldenFillBase(fibre, VND_MAT_FIBRE);
    fibre.m_fCodeValue1 = 801.5;
    fibre.m_fCodeValue2 = 802.5;
    fibre.m_fCodeValue3 = 803.5;
    fibre.m_nFiberKind = 804;
    return fibre;
}

Bytes ObjectBytes(const CVND_Material& material) {
    return StoreBytes([&](CArchive& ar) { ar.WriteObject(&material); });
}

// The material writes the object form kept under name, as the material
// table writes it; the bytes read back into a material of the same class,
// which writes them again byte for byte and writes the document of the
// material written.
void ExpectObjectGolden(const std::string& name, const CVND_Material& filled) {
    ExpectGoldenBytes(name, ObjectBytes(filled));
    if (golden_files::Writing()) return;
    const Bytes kept = golden_files::Golden(name);
    std::unique_ptr<CObject> object;
    EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { object.reset(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_Material))); }),
              0u)
        << name << ": bytes left unread";
    ASSERT_NE(object, nullptr) << name;
    ASSERT_EQ(object->GetRuntimeClass(), filled.GetRuntimeClass()) << name;
    const auto& back = static_cast<const CVND_Material&>(*object);
    const Bytes again = ObjectBytes(back);
    EXPECT_TRUE(again == kept) << name << " read and written again: " << stored_forms::DescribeBytes(kept, again);
    stored_forms::ExpectSameJsonForm(filled, back);
}

TEST(MaterialKindsGolden, ArchivesAsWrittenBefore) {
    CVND_Material base = GoldenBase();
    golden_files::ExpectArchiveGolden("materialkinds/material.archive", base);
    ExpectObjectGolden("materialkinds/concrete.archive", GoldenConcrete());
    ExpectObjectGolden("materialkinds/bar.archive", GoldenBar());
    ExpectObjectGolden("materialkinds/strand.archive", GoldenStrand());
    ExpectObjectGolden("materialkinds/plate.archive", GoldenPlate());
    ExpectObjectGolden("materialkinds/masonry.archive", GoldenMasonry());
    ExpectObjectGolden("materialkinds/cable.archive", GoldenCable());
    ExpectObjectGolden("materialkinds/fibre.archive", GoldenFibre());
}

TEST(MaterialKindsGolden, DocumentsAsWrittenBefore) {
    ExpectJsonGolden("materialkinds/material.json", GoldenBase());
    ExpectJsonGolden("materialkinds/concrete.json", GoldenConcrete());
    ExpectJsonGolden("materialkinds/bar.json", GoldenBar());
    ExpectJsonGolden("materialkinds/strand.json", GoldenStrand());
    ExpectJsonGolden("materialkinds/plate.json", GoldenPlate());
    ExpectJsonGolden("materialkinds/masonry.json", GoldenMasonry());
    ExpectJsonGolden("materialkinds/cable.json", GoldenCable());
    ExpectJsonGolden("materialkinds/fibre.json", GoldenFibre());
}

// The base fields as an archive of the given version lays them out: the
// version, the reference (version 2: name, type, id), the two texts, the
// five values and the id; then the extra value from version 2, the switch
// from 3 and the two factors from 4.
ByteBuilder OlderBaseBytes(int version, int factorSwitch, double factor1, double factor2) {
    ByteBuilder bytes;
    bytes.Int32(version).Int32(2).Text("M7").Int32(VND_MAT_CONCRETE).Int32(21);
    bytes.Text("C40").Text("R7").F64s({31.5, 32.5, 33.5, 34.5, 35.5}).Int32(36);
    if (version >= 2) bytes.Double(37.5);
    if (version >= 3) bytes.Int32(factorSwitch);
    if (version >= 4) bytes.Double(factor1).Double(factor2);
    return bytes;
}

// What a fresh material makes of each older archive, as it stores it again
// (in the newest version) and as its document: what a field the archive
// lacks is left at, and the factors that the switch sets when both were not
// given.
TEST(MaterialKindsGolden, OlderArchivesReadAsBefore) {
    struct Case {
        const char* name;
        int version;
        int factorSwitch;
        double factor1;
        double factor2;
    };
    const Case cases[] = {
        {"materialkinds/material-v1-read", 1, 0, 0.0, 0.0},
        {"materialkinds/material-v2-read", 2, 0, 0.0, 0.0},
        {"materialkinds/material-v3-read", 3, 0, 0.0, 0.0},
        {"materialkinds/material-v4-read", 4, 2, -1.0, -1.0},
        {"materialkinds/material-v4-given-read", 4, 0, 0.7, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVND_Material material;
        const Bytes older = OlderBaseBytes(c.version, c.factorSwitch, c.factor1, c.factor2);
        EXPECT_EQ(LoadBytes(older, [&](CArchive& ar) { material.Serialize(ar); }), 0u);
        ExpectGoldenBytes(std::string(c.name) + ".archive",
                          StoreBytes([&](CArchive& ar) { material.Serialize(ar); }));
        golden_files::ExpectGoldenDocument(std::string(c.name) + ".json", stored_forms::JsonOf(material));
    }

    // The concrete's and the masonry's first versions lack the texts.
    const Bytes base = OlderBaseBytes(5, 3, 0.7, 1.3);
    ByteBuilder concreteBytes;
    concreteBytes.Append(base).Int32(1).Int32(40);
    for (int value = 0; value < 16; ++value) concreteBytes.Double(41.5 + value);
    concreteBytes.Text("T1");
    CVND_Concrete concrete;
    EXPECT_EQ(LoadBytes(concreteBytes, [&](CArchive& ar) { concrete.Serialize(ar); }), 0u);
    ExpectGoldenBytes("materialkinds/concrete-v1-read.archive", ObjectBytes(concrete));

    ByteBuilder masonryBytes;
    masonryBytes.Append(base).Int32(1).Int32(60);
    for (int value = 0; value < 11; ++value) masonryBytes.Double(61.5 + value);
    CVND_Masonry masonry;
    EXPECT_EQ(LoadBytes(masonryBytes, [&](CArchive& ar) { masonry.Serialize(ar); }), 0u);
    ExpectGoldenBytes("materialkinds/masonry-v1-read.archive", ObjectBytes(masonry));
}

// A clone, a copy and an assignment store what the material they came from
// stores, and hold its values that no form stores; an assignment keeps the
// model of the material assigned to.
template <class Kind>
void ExpectCopiesKeepEverything(const Kind& filled, const std::function<void(const Kind&, const Kind&)>& unstored) {
    SCOPED_TRACE(filled.GetRuntimeClass()->m_lpszClassName);
    std::unique_ptr<CVND_Material> clone(filled.Clone());
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->GetRuntimeClass(), filled.GetRuntimeClass());
    EXPECT_TRUE(ObjectBytes(*clone) == ObjectBytes(filled));
    stored_forms::ExpectSameJsonForm<CVND_Material>(filled, *clone);
    unstored(filled, static_cast<const Kind&>(*clone));

    const Kind copied(filled);
    EXPECT_TRUE(ObjectBytes(copied) == ObjectBytes(filled));
    unstored(filled, copied);

    CVNM_SynModel model;
    Kind assigned;
    assigned.SetModel(&model);
    assigned = filled;
    EXPECT_TRUE(ObjectBytes(assigned) == ObjectBytes(filled));
    unstored(filled, assigned);
    EXPECT_EQ(assigned.GetModel(), &model);
}

TEST(MaterialKindsGolden, CopiesKeepEveryField) {
    ExpectCopiesKeepEverything<CVND_Concrete>(GoldenConcrete(), [](const CVND_Concrete& from, const CVND_Concrete& to) {
        EXPECT_EQ(to.m_fCt, from.m_fCt);
    });
    ExpectCopiesKeepEverything<CVND_BarSteel>(GoldenBar(), [](const CVND_BarSteel& from, const CVND_BarSteel& to) {
        EXPECT_EQ(to.m_fFsRail, from.m_fFsRail);
        EXPECT_EQ(to.m_fFspRail, from.m_fFspRail);
    });
    ExpectCopiesKeepEverything<CVND_PlateSteel>(GoldenPlate(), [](const CVND_PlateSteel& from, const CVND_PlateSteel& to) {
        EXPECT_EQ(to.m_fFy, from.m_fFy);
    });
    const auto storedOnly = [](const auto&, const auto&) {};
    ExpectCopiesKeepEverything<CVND_PreStressSteel>(GoldenStrand(), storedOnly);
    ExpectCopiesKeepEverything<CVND_Masonry>(GoldenMasonry(), storedOnly);
    ExpectCopiesKeepEverything<CVND_LanSuo>(GoldenCable(), storedOnly);
    ExpectCopiesKeepEverything<CVND_XianWei>(GoldenFibre(), storedOnly);
}

VND_MatInfo GoldenReference() {
    VND_MatInfo reference("边梁钢材", VND_MAT_STEEL);
    reference.set_id(901);
    return reference;
}

CVND_MaterialDefine GoldenDefine() {
    CVND_MaterialDefine define("主梁混凝土", VND_MAT_CONCRETE, "C50", "备注D");
    define.m_MatInfo.set_id(902);
    define.set_id(903);
    define.m_fExtraValue = 904.5;
    define.m_nFactorSwitch = 905;
    define.m_fFactor1 = 906.5;
    define.m_fFactor2 = 907.5;
    return define;
}

TEST(MaterialKindsGolden, DefinitionAndReferenceAsWrittenBefore) {
    VND_MatInfo reference = GoldenReference();
    golden_files::ExpectArchiveGolden("materialkinds/reference.archive", reference);
    // The block holds the name and the type, not the id.
    ExpectGoldenBytes("materialkinds/reference.block", BlockOf(reference));
    if (!golden_files::Writing()) {
        VND_MatInfo back;
        CVnBlockFile file = BlockFileOf(golden_files::Golden("materialkinds/reference.block"));
        back.Read(&file);
        EXPECT_FALSE(file.IsFailed());
        EXPECT_EQ(file.GetRemaining(), 0u);
        EXPECT_TRUE(BlockOf(back) == BlockOf(reference));
    }
    ExpectJsonGolden("materialkinds/reference.json", reference);
    CVND_MaterialDefine define = GoldenDefine();
    golden_files::ExpectArchiveGolden("materialkinds/define.archive", define);
    ExpectJsonGolden("materialkinds/define.json", define);
}

// What a fresh reference makes of the first version (without the id), and
// a fresh definition of each older version: the version, the reference,
// the two texts and the id, then the extra value from version 2, the switch
// from 3 and the two factors from 4 (both still at -1 before version 5 take
// the switch's value).
TEST(MaterialKindsGolden, OlderDefinitionsAndReferencesReadAsBefore) {
    VND_MatInfo reference;
    reference.set_id(77);
    const Bytes referenceV1 = ByteBuilder().Int32(1).Text("R1").Int32(VND_MAT_BAR);
    EXPECT_EQ(LoadBytes(referenceV1, [&](CArchive& ar) { reference.Serialize(ar); }), 0u);
    ExpectGoldenBytes("materialkinds/reference-v1-read.archive",
                      StoreBytes([&](CArchive& ar) { reference.Serialize(ar); }));

    struct Case {
        const char* name;
        int version;
        int factorSwitch;
        double factor1;
        double factor2;
    };
    const Case cases[] = {
        {"materialkinds/define-v1-read", 1, 0, 0.0, 0.0},
        {"materialkinds/define-v2-read", 2, 0, 0.0, 0.0},
        {"materialkinds/define-v3-read", 3, 0, 0.0, 0.0},
        {"materialkinds/define-v4-read", 4, 0, -1.0, -1.0},
        {"materialkinds/define-v4-given-read", 4, 2, 0.7, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuilder bytes;
        bytes.Int32(c.version).Int32(2).Text("D7").Int32(VND_MAT_PRESTRESS).Int32(41);
        bytes.Text("1860").Text("R8").Int32(42);
        if (c.version >= 2) bytes.Double(43.5);
        if (c.version >= 3) bytes.Int32(c.factorSwitch);
        if (c.version >= 4) bytes.Double(c.factor1).Double(c.factor2);
        CVND_MaterialDefine define;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { define.Serialize(ar); }), 0u);
        ExpectGoldenBytes(std::string(c.name) + ".archive", StoreBytes([&](CArchive& ar) { define.Serialize(ar); }));
    }
}

}  // namespace
