// The "stm" kind of varnel section-check: the members of the engineer's
// strut-and-tie model of a disturbed region (a cap beam of span-depth
// ratio l/h ≤ 2.5, a short cantilever, a pile cap), each checked by
// JTG 3362-2018 Appendix B: γ0·S ≤ R (B.3.1) with the tie's, the strut's
// and the node's resistances of B.3.2 to B.3.4. The concrete is that of
// the case's section; the model's member forces are the entry's, in N,
// areas in mm², strengths in MPa and angles in degrees.
#include <cmath>

#include "codes/profiles/StrutAndTie.h"
#include "codes/rules/CGuiFanP0.h"
#include "host/PrintLine.h"
#include "host/section/SectionCheckCase.h"
#include "host/section/SectionCheckFigure.h"
#include "host/section/SectionCheckKeys.h"
#include "host/section/SectionCheckKinds.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

using Unit = SectionCheckUnit;
using profiles::StrutAndTieClauses;
using profiles::StrutAndTieNode;
using profiles::StrutAndTieResult;

constexpr double kPascalsPerMegapascal = 1e6;

// The grade (the cube strength, MPa) and fcd (MPa) of the section's
// reference concrete; false, reported, without one.
bool ReadConcrete(const SectionCheckCase& sectionCase, double& grade, double& fcd) {
    const CVnCheckSection& section = sectionCase.section;
    const auto* concrete = dynamic_cast<const CVND_Concrete*>(sectionCase.model.m_Material.GetMaterial(
        static_cast<unsigned>(section.GetSubSectionMatID(section.m_nReferSubSection))));
    if (!concrete) {
        vn_print_info(hostlink::kMessageError, "截面\"%s\"没有混凝土材料, 拉压杆模型不能验算",
                      section.m_strName.GetString());
        return false;
    }
    grade = concrete->m_fR;
    fcd = std::fabs(concrete->m_fFcd);
    return true;
}

bool ReadNodeKind(const SectionCheckKeys& keys, StrutAndTieNode& node) {
    CString text = "CCT";
    if (!keys.Text("node", text)) return false;
    if (text == "CCC") node = StrutAndTieNode::CCC;
    else if (text == "CCT") node = StrutAndTieNode::CCT;
    else if (text == "CTT") node = StrutAndTieNode::CTT;
    else {
        vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"的\"%s\"不可用: 可用 CCC, CCT, CTT",
                      keys.Place("node").GetString(), text.GetString());
        return false;
    }
    return true;
}

// The tie's strain εs of a strut (B.3.3): given, or that of the tie beside
// it, T / (As·Es).
bool ReadTieStrain(const SectionCheckKeys& keys, double& strain) {
    strain = 0.0;
    if (keys.Has("tieStrain")) return keys.Number("tieStrain", strain, value_range::NotNegative(), true);
    double force = 0.0, area = 0.0, modulus = 0.0;
    if (!keys.Has("tieForce")) {
        vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"应给出相邻拉杆的应变\"tieStrain\"或其内力\"tieForce\"",
                      keys.GetPlace().GetString());
        return false;
    }
    if (!keys.Number("tieForce", force, value_range::NotNegative("N"), true) ||
        !keys.Number("tieAs", area, value_range::Positive("mm2"), true) ||
        !keys.Number("Es", modulus, value_range::Positive("MPa"), true))
        return false;
    strain = force / (area * modulus);
    return true;
}

// One member: its resistance by its kind, printed beside γ0·S; false when
// it could not be checked or its entry is wrong.
bool CheckMember(const SectionCheckKeys& member, double gamma0, double grade, double fcd, bool& passed) {
    CString type, name;
    double force = 0.0;
    if (!member.Text("type", type, true) || !member.Text("name", name, true) ||
        !member.Number("force", force, value_range::NotNegative("N"), true))
        return false;
    StrutAndTieResult result;
    CString title;
    if (type == "tie") {
        double fsd = 0.0, barArea = 0.0, fpd = 0.0, tendonArea = 0.0;
        if (!member.Number("fsd", fsd, value_range::NotNegative("MPa")) ||
            !member.Number("As", barArea, value_range::NotNegative("mm2")) ||
            !member.Number("fpd", fpd, value_range::NotNegative("MPa")) ||
            !member.Number("Ap", tendonArea, value_range::NotNegative("mm2")))
            return false;
        result = StrutAndTieClauses::Tie(fsd, barArea, fpd, tendonArea);
        title = "拉杆 " + name;
    } else if (type == "strut") {
        double area = 0.0, angle = 0.0, strain = 0.0, barStrength = 0.0, barArea = 0.0;
        if (!member.Number("area", area, value_range::Positive("mm2"), true) ||
            !member.Number("angle", angle, value_range::Positive("°"), true) || !ReadTieStrain(member, strain) ||
            !member.Number("fsd'", barStrength, value_range::NotNegative("MPa")) ||
            !member.Number("Ass", barArea, value_range::NotNegative("mm2")))
            return false;
        result = StrutAndTieClauses::Strut(grade, fcd, area, angle, strain, barStrength, barArea);
        title = "压杆 " + name;
        if (result.computed) {
            PrintSectionCheckFigure((title + " 拉杆应变 εs").GetString(), strain, Unit::kPlain);
            PrintSectionCheckFigure((title + " 等效抗压强度 fce,d").GetString(),
                                    result.strength * kPascalsPerMegapascal, Unit::kPascalAsMegapascal);
        }
    } else if (type == "node") {
        double area = 0.0;
        StrutAndTieNode node = StrutAndTieNode::CCT;
        if (!member.Number("area", area, value_range::Positive("mm2"), true) || !ReadNodeKind(member, node)) return false;
        result = StrutAndTieClauses::Node(grade, fcd, area, node);
        title = "节点 " + name;
        if (result.computed)
            PrintSectionCheckFigure((title + " 强度 βn·fcd").GetString(), result.strength * kPascalsPerMegapascal,
                                    Unit::kPascalAsMegapascal);
    } else {
        vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"的\"%s\"不可用: 可用 tie, strut, node",
                      member.Place("type").GetString(), type.GetString());
        return false;
    }
    PrintSectionCheckFigure((title + " 内力 γ0·S").GetString(), gamma0 * force, Unit::kNewtonAsKilonewton);
    if (!result.computed) {
        PrintLine(title + " = 未计算: " + result.reason);
        vn_print_info(hostlink::kMessageError, "%s未计算: %s", title.GetString(), result.reason);
        return false;
    }
    PrintSectionCheckFigure((title + " 承载力 R").GetString(), result.resistance, Unit::kNewtonAsKilonewton);
    const bool ok = gamma0 * force <= result.resistance;
    PrintSectionCheckVerdict((title + " 满足 γ0·S ≤ R").GetString(), ok);
    passed = passed && ok;
    return true;
}

}  // namespace

bool RunStrutAndTieCheck(SectionCheckCase& sectionCase, CSectChecker&, const SectionCheckKeys& check) {
    const CGuiFanP0* code = sectionCase.hub.GetGuiFan();
    if (!code) return false;
    if (code->m_eCalType != GuiFanConst::CAL_JTG_3362_2018) {
        vn_print_info(hostlink::kMessageError, "拉压杆模型按JTG 3362-2018附录B验算, 规范\"%s\"不适用",
                      code->m_strName.GetString());
        return false;
    }
    double gamma0 = 1.0;
    if (!check.Number("Gamma0", gamma0, value_range::Positive())) return false;
    const Json::Value* members = check.List("members", true);
    if (!members) return false;
    if (members->empty()) {
        vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"没有杆件", check.Place("members").GetString());
        return false;
    }
    double grade = 0.0, fcd = 0.0;
    if (!ReadConcrete(sectionCase, grade, fcd)) return false;
    PrintSectionCheckFigure("混凝土 fcd", fcd * kPascalsPerMegapascal, Unit::kPascalAsMegapascal);
    PrintSectionCheckFigure("βc", StrutAndTieClauses::ConcreteFactor(grade), Unit::kPlain);
    bool passed = true;
    bool checked = true;
    for (Json::ArrayIndex i = 0; i < members->size(); ++i) {
        const SectionCheckKeys member((*members)[i], check.Place("members", static_cast<int>(i)));
        if (!member.IsObject()) return false;
        if (!CheckMember(member, gamma0, grade, fcd, passed)) checked = false;
    }
    if (!checked) return false;
    PrintSectionCheckVerdict("拉压杆模型满足", passed);
    return true;
}

}  // namespace host
