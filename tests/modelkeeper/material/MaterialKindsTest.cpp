// Materials and their kinds: values from the road code of 2018, the unit
// accessors and checks, the archive and JSON forms and definitions.
#include <cmath>
#include <memory>
#include <utility>

#include <gtest/gtest.h>
#include <json/value.h>

#include "support/bytes/ArchiveBytes.h"
#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/material/CVND_MaterialDefine.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanMat.h"
#include "support/CapturingSink.h"
#include "support/bytes/StoredForms.h"

namespace {

// A material of the type bound to a model on the road code of 2018, updated
// from it.
std::unique_ptr<CVND_Material> Updated(CVNM_SynModel& model, VND_MatType type, const char* grade) {
    // CreateMaterialObject hands over a new object that the caller owns, and gives null for a type
    // that has no kind. The lines below use the pointer unchecked, so the type passed in must be
    // one of the seven kinds.
    std::unique_ptr<CVND_Material> material(CVND_Material::CreateMaterialObject(type));
    // The model has to be set before the update: a material without one reports an error and keeps
    // its constructor's values.
    material->SetModel(&model);
    material->SetGuifanName(grade);
    material->m_MatInfo.m_strName = grade;
    material->UpdateByGuiFan();
    return material;
}

// A model named and put on the road code. Materials keep a pointer to it, so a test declares it
// ahead of them and it is destroyed after them.
struct RoadModel {
    RoadModel() {
        model.SetName("主桥");
        OnRoadCode(model);
    }
    CVNM_SynModel model;
};

TEST(MaterialKinds, ConcreteBarAndStrandTakeTheRoadCodesValues) {
    RoadModel road;
    // The sink stays in place for the whole test, so the check for no messages at the end covers
    // all the updates and getters in between.
    CapturingSink sink;
    const auto concrete = Updated(road.model, VND_MAT_CONCRETE, "C50");
    // The getters return the stored figure times 1e6: a stored 34500 comes back as 3.45e10 and a
    // stored 13800 as 1.38e10.
    EXPECT_DOUBLE_EQ(concrete->GetE(), 3.45e10);
    EXPECT_DOUBLE_EQ(concrete->GetG(), 1.38e10);
    // The mass comes from the weight m_fGama: 26 * 1000 / 9.8 = 2653.06. The second check holds
    // the same result as a plain number.
    EXPECT_NEAR(concrete->GetMass(), 26 * 1000 / 9.8, 1e-9);
    EXPECT_NEAR(concrete->GetMass(), 2653.06, 0.01);
    const auto& c50 = static_cast<const CVND_Concrete&>(*concrete);
    EXPECT_EQ(c50.m_fR, 50);
    EXPECT_DOUBLE_EQ(c50.m_fFck, 32.4);
    EXPECT_DOUBLE_EQ(c50.m_fckpco, 32.4);
    EXPECT_DOUBLE_EQ(c50.m_ftkpco, 2.65);
    EXPECT_EQ(concrete->IsConcrete(), 1);

    const auto bar = Updated(road.model, VND_MAT_BAR, "HRB400");
    // A ratio is put in by hand to show that a bar's getter does not hand the field back: it
    // answers 0 even with 0.3 stored, and so does GetG.
    bar->m_fPossion = 0.3;
    EXPECT_EQ(bar->GetPossion(), 0.0);
    EXPECT_EQ(bar->GetG(), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<const CVND_BarSteel&>(*bar).m_fFSd, 330.0);
    EXPECT_EQ(bar->IsSteel(), 1);

    const auto strand = Updated(road.model, VND_MAT_PRESTRESS, "钢绞线d=15.2_fpk=1860");
    const auto& tendon = static_cast<const CVND_PreStressSteel&>(*strand);
    EXPECT_DOUBLE_EQ(tendon.m_fPk, 1860.0);
    EXPECT_DOUBLE_EQ(tendon.m_fPd, 1260.0);
    EXPECT_DOUBLE_EQ(tendon.m_dDiameter, 15.2);
    EXPECT_EQ(tendon.m_nType, 1);
    EXPECT_EQ(strand->IsPreStressTendon(), 1);
    // The diameter is 15.2 whatever the grade's.
    const auto bar32 = Updated(road.model, VND_MAT_PRESTRESS, "d=32_PSB785");
    EXPECT_DOUBLE_EQ(static_cast<const CVND_PreStressSteel&>(*bar32).m_dDiameter, 15.2);
    EXPECT_EQ(bar32->m_fG, 0.0);

    const auto plate = Updated(road.model, VND_MAT_STEEL, "Q345");
    EXPECT_DOUBLE_EQ(plate->GetE(), 2.06e11);
    // With no shear modulus stored, GetG falls back to half the elastic modulus: 206000 * 500000 =
    // 1.03e11, half of the 2.06e11 above.
    plate->m_fG = 0.0;
    EXPECT_DOUBLE_EQ(plate->GetG(), 206000 * 500000.0);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(MaterialKinds, AnUnknownGradeGivesTheKindsMessageAndKeepsTheDefaults) {
    RoadModel road;
    struct Case {
        VND_MatType type;
        const char* message;
    };
    // The same missing name is asked of all seven kinds, so the messages differ just in the word
    // for the kind, and a lookup sent to the wrong kind's table would show.
    const Case cases[] = {
        {VND_MAT_CONCRETE, "规范2018公路规范中查不到名称为X9的混凝土材料"},
        {VND_MAT_BAR, "规范2018公路规范中查不到名称为X9的钢筋材料"},
        {VND_MAT_PRESTRESS, "规范2018公路规范中查不到名称为X9的预应力钢筋材料"},
        {VND_MAT_STEEL, "规范2018公路规范中查不到名称为X9的钢材材料"},
        {VND_MAT_MASONRY, "规范2018公路规范中查不到名称为X9的圬工材料"},
        {VND_MAT_CABLE, "规范2018公路规范中查不到名称为X9的缆索材料"},
        {VND_MAT_FIBRE, "规范2018公路规范中查不到名称为X9的纤维复合材料"},
    };
    for (const Case& c : cases) {
        // A fresh sink for each case keeps the messages of earlier cases out of the comparison.
        CapturingSink sink;
        const auto material = Updated(road.model, c.type, "X9");
        // The whole list is compared, so a second message fails the test as surely as a missing or
        // wrong one.
        const std::vector<hostlink::RecordedMessage> expected{{hostlink::kMessageError, c.message}};
        EXPECT_EQ(sink.Messages(), expected) << c.type;
        EXPECT_EQ(material->m_fE, 0.0) << c.type;
    }
    // A grade of another type under that name is no grade of the kind.
    CapturingSink sink;
    // HRB400 is a bar grade in the same code. Asked for as concrete it must not match, and the
    // concrete keeps the constructor's 1.0 and 0.8.
    const auto concrete = Updated(road.model, VND_MAT_CONCRETE, "HRB400");
    EXPECT_DOUBLE_EQ(static_cast<const CVND_Concrete&>(*concrete).m_fFck, 1.0);
    EXPECT_DOUBLE_EQ(static_cast<const CVND_Concrete&>(*concrete).m_fckpco, 0.8);
}

TEST(MaterialKinds, WithoutAModelNothingIsUpdated) {
    CapturingSink sink;
    CVND_BarSteel bar;
    // The grade exists in the road code, so the missing model is the one reason for the update to
    // fail.
    bar.SetGuifanName("HRB400");
    bar.UpdateByGuiFan();
    // 335 is the value a new bar starts with; the failed update must leave it alone.
    EXPECT_EQ(bar.m_fFSk, 335.0);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "材料应属于某个模型"));
    // The lookup of the code's material also goes through the model, so without one it returns
    // null and callers have to check for that.
    EXPECT_EQ(bar.GetGuiFanMatPreSteel(), nullptr);
}

TEST(Material, ChecksReportButReturnTheValue) {
    struct Case {
        double modulus;
        double poisson;
        bool modulusReported;
        bool poissonReported;
    };
    // The modulus must be above 0, so 0.0 and -1.0 are both reported. The ratio must lie in [0,
    // 0.5): 0.0 and 0.499 pass, while 0.5 and -0.1 are reported.
    const Case cases[] = {
        {0.0, 0.2, true, false}, {-1.0, 0.0, true, false}, {34500, 0.5, false, true},
        {34500, 0.499, false, false}, {34500, -0.1, false, true},
    };
    for (const Case& c : cases) {
        CVND_Material material;
        material.m_fE = c.modulus;
        material.m_fPossion = c.poisson;
        CapturingSink sink;
        // A value out of range is still returned, scaled as usual: -1.0 gives -1e6. The check
        // reports and does not correct, so a caller can receive a zero or negative modulus.
        EXPECT_EQ(material.GetE(), c.modulus * 1e6);
        EXPECT_EQ(sink.Contains(hostlink::kMessageError, "弹性模量应大于0。"), c.modulusReported) << c.modulus;
        // Cleared so that the second half sees just what GetPossion reports, not what is left from
        // GetE.
        sink.Clear();
        EXPECT_EQ(material.GetPossion(), c.poisson);
        EXPECT_EQ(sink.Contains(hostlink::kMessageError, "泊松比应满足[0,0.5)。"), c.poissonReported) << c.poisson;
    }
    CVND_Material material;
    material.m_fE = 34500;
    // A stored shear modulus is used as it stands, whatever the elastic modulus: 80000 * 1e6 =
    // 8e10.
    material.m_fG = 80000;
    EXPECT_DOUBLE_EQ(material.GetG(), 8e10);
    // So small a modulus counts as not given, though it is not zero. GetG then takes half of E:
    // 34500 * 500000 = 1.725e10, not 5e-7 * 1e6 = 0.5.
    material.m_fG = 5e-7;
    EXPECT_DOUBLE_EQ(material.GetG(), 34500 * 500000.0);
    material.m_fGama = 25;
    EXPECT_NEAR(material.GetMass(), 2551.02, 0.01);
}

TEST(Material, KindsByTypeAndClones) {
    // These types have no class of their own, and the factory answers null instead of falling back
    // to the base material. The cast 12 stands for a number read from outside the known kinds.
    for (VND_MatType type : {VND_MAT_NONE, VND_MAT_SEISMIC, VND_MAT_FILLED_TUBE, static_cast<VND_MatType>(12)})
        EXPECT_EQ(CVND_Material::CreateMaterialObject(type), nullptr) << type;
    std::unique_ptr<CVND_Material> fibre(CVND_Material::CreateMaterialObject(VND_MAT_FIBRE));
    EXPECT_TRUE(fibre->IsKindOf(RUNTIME_CLASS(CVND_XianWei)));
    // The kind reports its type straight after creation, before a name or a reference has been
    // given to it.
    EXPECT_EQ(fibre->GetEMatType(), VND_MAT_FIBRE);

    CVND_Concrete concrete;
    concrete.m_MatInfo = VND_MatInfo("主梁", VND_MAT_CONCRETE);
    concrete.m_fckpco = 30.0;
    concrete.m_fE = 34500;
    concrete.set_id(7);
    // Clone returns a new object through a base pointer, owned by the caller. It must be of the
    // same class, or the kind's own fields such as m_fckpco would be lost.
    std::unique_ptr<CVND_Material> clone(concrete.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CVND_Concrete)));
    EXPECT_EQ(static_cast<CVND_Concrete&>(*clone).m_fckpco, 30.0);
    EXPECT_EQ(clone->id(), 7u);
    // Into another kind only the base fields go.
    CVND_BarSteel bar;
    bar.Copy(concrete);
    EXPECT_EQ(bar.m_fE, 34500);
    EXPECT_EQ(bar.m_MatInfo.m_strName, CString("主梁"));
    // The concrete has no such field, so the bar keeps its constructor's 335.
    EXPECT_EQ(bar.m_fFSk, 335.0);
}

// A base material of known fields, and its bytes.
CVND_Material SampleMaterial() {
    CVND_Material material;
    material.m_MatInfo = VND_MatInfo("M1", VND_MAT_CONCRETE);
    // The reference inside the material has an id apart from the material's own, which is set
    // further down; both are stored.
    material.m_MatInfo.set_id(9);
    material.m_strCodeName = "C50";
    material.m_strRemarks = "R";
    material.m_fE = 34500;
    material.m_fG = 13800;
    material.m_fAlfa = 1e-5;
    material.m_fPossion = 0.2;
    material.m_fGama = 26;
    material.set_id(9);
    material.m_fExtraValue = 0.5;
    // The switch is on, yet the factors are neither 0 nor 1, so a reader that wrongly derived them
    // from the switch would be caught.
    material.m_nFactorSwitch = 1;
    material.m_fFactor1 = 0.9;
    material.m_fFactor2 = 1.1;
    return material;
}

// The reference in its version 2 form: version, name, type, id. It carries its own version number,
// apart from that of the material or definition around it.
ByteBuilder MatInfoBytes(const char* name, int type, int id) { return ByteBuilder().Int32(2).Text(name).Int32(type).Int32(id); }

TEST(Material, ArchiveBytesOfAMaterialAndADefinitionDifferInOrder) {
    CVND_Material material = SampleMaterial();
    // The leading 5 is the material's version. The five values stand between the texts and the id,
    // in the order E, G, m_fAlfa, m_fPossion, m_fGama; the id, extra value, switch and two factors
    // follow.
    const Bytes materialBytes = ByteBuilder()
                                    .Int32(5)
                                    .Append(MatInfoBytes("M1", 1, 9))
                                    .Text("C50").Text("R")
                                    .Double(34500).Double(13800).Double(1e-5).Double(0.2).Double(26)
                                    .Int32(9).Double(0.5).Int32(1).Double(0.9).Double(1.1);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { material.Serialize(ar); }), materialBytes);
    CVND_Material read;
    // LoadBytes returns the number of bytes left unread, so 0 shows that the reader consumed
    // exactly what the writer produced.
    EXPECT_EQ(LoadBytes(materialBytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(material.m_MatInfo, read.m_MatInfo);
    EXPECT_EQ(read.m_fFactor2, 1.1);
    EXPECT_EQ(read.id(), 9u);
    EXPECT_EQ(read.m_fGama, 26);

    CVND_MaterialDefine define("M1", VND_MAT_CONCRETE, "C50", "R");
    define.m_MatInfo.set_id(9);
    define.set_id(9);
    define.m_fExtraValue = 0.5;
    define.m_fFactor1 = 0.9;
    define.m_fFactor2 = 1.1;
    // A definition has no five values, so its id follows the texts directly. The switch was not
    // set above: the 1 is what the constructor leaves, unlike the -1 of a new material.
    const Bytes defineBytes = ByteBuilder()
                                  .Int32(5)
                                  .Append(MatInfoBytes("M1", 1, 9))
                                  .Text("C50").Text("R")
                                  .Int32(9).Double(0.5).Int32(1).Double(0.9).Double(1.1);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { define.Serialize(ar); }), defineBytes);
    CVND_MaterialDefine readDefine;
    EXPECT_EQ(LoadBytes(defineBytes, [&](CArchive& ar) { readDefine.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(define, readDefine);
    // IsDataSame allows a small difference in a factor, here 1e-7, but a different id makes two
    // definitions differ.
    readDefine.m_fFactor1 = 0.9000001;
    EXPECT_TRUE(readDefine.IsDataSame(define));
    readDefine.set_id(10);
    EXPECT_FALSE(readDefine.IsDataSame(define));
}

TEST(Material, FactorsOfOldArchivesFollowTheSwitch) {
    struct Case {
        int version;
        int factorSwitch;  // -2: not stored
        double expected;
    };
    // A material of version 2 keeps the constructor's switch, -1: on.
    const Case cases[] = {{3, 0, 0.0}, {3, 2, 1.0}, {2, -2, 1.0}};
    for (const Case& c : cases) {
        ByteBuilder bytes;
        bytes.Int32(c.version).Append(MatInfoBytes("M", 1, 1)).Text("C50").Text("");
        for (int value = 0; value < 5; ++value) bytes.Double(1.0);
        // The id and then the extra value. Version 1 has no extra value, so a case of that version
        // would need this line split.
        bytes.Int32(1).Double(0.0);
        if (c.factorSwitch != -2) bytes.Int32(c.factorSwitch);
        CVND_Material material;
        const double expected = c.expected;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { material.Serialize(ar); }), 0u);
        EXPECT_EQ(material.m_fFactor1, expected) << c.version;
        EXPECT_EQ(material.m_fFactor2, expected) << c.version;
    }
    // Version 5 keeps a stored -1.0.
    CVND_Material material = SampleMaterial();
    // Before version 5 a pair of -1.0 meant factors not given. The sample's switch is 1, so
    // applying that old rule here would turn them into 1.0.
    material.m_fFactor1 = material.m_fFactor2 = -1.0;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { material.Serialize(ar); });
    CVND_Material read;
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_fFactor1, -1.0);
}

TEST(MaterialKinds, OldKindBlocksReadTheirFewerTexts) {
    CVND_Material base = SampleMaterial();
    const Bytes baseBytes = StoreBytes([&](CArchive& ar) { base.Serialize(ar); });
    ByteBuilder concreteBytes;
    // The kind's block follows the base bytes and has a version of its own: a base of version 5
    // can precede a concrete block of version 1. The 50 is m_fR, stored as an integer.
    concreteBytes.Append(baseBytes).Int32(1).Int32(50);
    // Each double equals its position, so a check names the slot a field is read from: m_fckpco is
    // the fifth value (4.0) and m_fCodeValue2 the last (15.0).
    for (int value = 0; value < 16; ++value) concreteBytes.Double(value);
    concreteBytes.Text("T1");
    CVND_Concrete concrete;
    // Set before reading to show that a text the old block lacks is left as it was, not emptied.
    concrete.m_strCodeText2 = "kept";
    EXPECT_EQ(LoadBytes(concreteBytes, [&](CArchive& ar) { concrete.Serialize(ar); }), 0u);
    EXPECT_EQ(concrete.m_fR, 50);
    EXPECT_EQ(concrete.m_fckpco, 4.0);
    EXPECT_EQ(concrete.m_fCodeValue2, 15.0);
    EXPECT_EQ(concrete.m_strCodeText1, CString("T1"));
    EXPECT_EQ(concrete.m_strCodeText2, CString("kept"));

    ByteBuilder masonryBytes;
    // The first masonry block holds the type, here 3, and eleven values but no text at all; the
    // last value, 10.0, is m_fSigma_c1.
    masonryBytes.Append(baseBytes).Int32(1).Int32(3);
    for (int value = 0; value < 11; ++value) masonryBytes.Double(value);
    CVND_Masonry masonry;
    EXPECT_EQ(LoadBytes(masonryBytes, [&](CArchive& ar) { masonry.Serialize(ar); }), 0u);
    EXPECT_EQ(masonry.m_nType, 3);
    EXPECT_EQ(masonry.m_fSigma_c1, 10.0);
}

// A bar's material is moved where lists of bars grow: a moved kind holds
// every stored field and the prepared bar values that a copy holds, and,
// as a copy, no model.
TEST(MaterialKinds, AMovedKindHoldsWhatACopyHolds) {
    RoadModel road;
    const auto updated = Updated(road.model, VND_MAT_BAR, "HRB400");
    auto& bar = static_cast<CVND_BarSteel&>(*updated);
    // Copy brings in the sample's base fields, so the grade is saved first and put back before the
    // bar values are prepared for it.
    const CString grade = bar.GetGuifanName();
    bar.Copy(SampleMaterial());
    bar.SetGuifanName(grade);
    // Prepared ahead of the copying below: the copy and the moved bar must carry these values
    // over, since neither prepares its own.
    bar.PrepareCacheData();
    bar.m_fCodeValue4 = 4.5;
    const auto bytesOf = [](CVND_BarSteel& material) {
        return StoreBytes([&](CArchive& ar) { material.Serialize(ar); });
    };
    CVND_BarSteel copied(bar);
    // The move takes from a copy, so bar itself stays whole, and source is not read again
    // afterwards.
    CVND_BarSteel source(bar);
    CVND_BarSteel moved(std::move(source));
    EXPECT_EQ(bytesOf(moved), bytesOf(copied));
    EXPECT_EQ(moved.GetModel(), nullptr);
    EXPECT_EQ(moved.GetCacheData().m_fFSd, 330.0);  // HRB400 of the road code
    EXPECT_EQ(moved.GetCacheData().m_fFSk, copied.GetCacheData().m_fFSk);
}

TEST(MaterialKinds, EveryKindReadsBackWhatItStored) {
    for (VND_MatType type : {VND_MAT_CONCRETE, VND_MAT_PRESTRESS, VND_MAT_BAR, VND_MAT_MASONRY, VND_MAT_STEEL,
                             VND_MAT_CABLE, VND_MAT_FIBRE}) {
        std::unique_ptr<CVND_Material> material(CVND_Material::CreateMaterialObject(type));
        // This fills the base fields; the kind's own fields stay at their defaults. The round trip
        // therefore tests the class and the layout more than the kind's values.
        material->Copy(SampleMaterial());
        // Writing through the pointer stores the class along with the fields, which lets the
        // reader create the right kind by itself. Serialize alone would need an object of that
        // kind to read into.
        const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << material.get(); });
        CObject* object = nullptr;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> object; }), 0u) << type;
        // The reader allocates the object and the caller owns it. Ownership is taken before the
        // ASSERT, which leaves the test early when it fails.
        std::unique_ptr<CObject> owned(object);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetRuntimeClass(), material->GetRuntimeClass());
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << object; }), bytes) << type;
    }
}

Json::Value Written(const CVND_Material& material) {
    Json::Value value;
    material.ToJsonValue(value);
    return value;
}

// A material written as JSON and read back came without the code values
// and texts its grade had given it (the limits of its checks), which read
// as 0 until a recalculation rebuilt the material; they travel with it now,
// and a document written before them leaves them as the material holds
// them.
TEST(MaterialKinds, JsonCarriesTheValuesTheGradeGave) {
    CVND_Concrete concrete;
    concrete.Copy(SampleMaterial());
    concrete.m_fR = 40;
    concrete.m_fckpco = 20.5;
    concrete.m_fCodeValue2 = 3.0;
    concrete.m_strCodeText2 = "C40";
    Json::Value value;
    concrete.ToJsonValue(value);
    // m_fR is a whole number in spite of its prefix, and the document must keep it as one.
    EXPECT_TRUE(value["m_fR"].isInt());
    EXPECT_TRUE(value.isMember("m_fFactor1"));  // the user's factors travel with the material
    CVND_Concrete read;
    read.FromJsonValue(value);
    EXPECT_EQ(read.m_fR, 40);
    EXPECT_EQ(read.m_fckpco, 20.5);
    EXPECT_EQ(read.m_fCodeValue2, 3.0);
    EXPECT_EQ(read.m_strCodeText2, CString("C40"));
    EXPECT_EQ(read.m_fE, 34500);
    EXPECT_EQ(read.m_MatInfo.m_strName, CString("M1"));

    // Without this member the document looks like an older one. The 7.5 set below must survive the
    // reading, where a default of 0 would wipe it out.
    value.removeMember("m_fCodeValue2");
    CVND_Concrete older;
    older.m_fCodeValue2 = 7.5;
    older.FromJsonValue(value);
    EXPECT_EQ(older.m_fCodeValue2, 7.5);

    CVND_BarSteel bar;
    // The remaining kinds are checked by one or two fields of their own, as each kind writes and
    // reads its fields in addition to the base ones.
    bar.m_nCodeFlag = 2;
    bar.m_fCodeValue4 = 0.75;
    CVND_BarSteel readBar;
    readBar.FromJsonValue(Written(bar));
    EXPECT_EQ(readBar.m_nCodeFlag, 2);
    EXPECT_EQ(readBar.m_fCodeValue4, 0.75);
    CVND_LanSuo cable;
    cable.m_fCodeValue1 = 1770;
    CVND_LanSuo readCable;
    readCable.FromJsonValue(Written(cable));
    EXPECT_EQ(readCable.m_fCodeValue1, 1770);
    CVND_XianWei fibre;
    fibre.m_nFiberKind = 3;
    fibre.m_fCodeValue3 = 0.0155;
    CVND_XianWei readFibre;
    readFibre.FromJsonValue(Written(fibre));
    EXPECT_EQ(readFibre.m_nFiberKind, 3);
    EXPECT_EQ(readFibre.m_fCodeValue3, 0.0155);
    CVND_PlateSteel plate;
    plate.m_fCodeValue3 = 420;
    CVND_PlateSteel readPlate;
    readPlate.FromJsonValue(Written(plate));
    EXPECT_EQ(readPlate.m_fCodeValue3, 420);
    CVND_Masonry masonry;
    masonry.m_strCodeText1 = "M10";
    CVND_Masonry readMasonry;
    readMasonry.FromJsonValue(Written(masonry));
    EXPECT_EQ(readMasonry.m_strCodeText1, CString("M10"));
}

}  // namespace
