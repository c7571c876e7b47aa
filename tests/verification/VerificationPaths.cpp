// The paths by which the cases reach the checks: the host's jobs run as a
// user runs them (the case written as the job's JSON or CSV input, the
// job's printed value read back), and the library calls behind the checks
// that no job reaches, fed in the units their real callers pass.
#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "host/HostRun.h"
#include "host/section/SectionCheckPrinted.h"
#include "analysis/LaneLoading.h"
#include "analysis/TendonLosses.h"
#include "platform/afx/CodePage.h"
#include "codes/mixer/CCombination_export.h"
#include "codes/mixer/CContext_Export.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "resulthub/checks/seismic/CVnChecking_HingzoneShearCapacity.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/TempFolder.h"
#include "verification/VerificationCases.h"

namespace verification {

namespace {

Computed Value(double value) { return {true, value, {}}; }
Computed NotComputed(const std::string& why) { return {false, 0.0, why}; }

// A job's run, once per distinct input: several rows read fields of one run.
const host_test::HostRun& RunJob(const std::vector<std::string>& arguments, const std::string& inputName,
                                 const std::string& input) {
    static std::map<std::string, host_test::HostRun> runs;
    std::string key = inputName + '\n' + input;
    for (const std::string& argument : arguments) key += '\n' + argument;
    auto found = runs.find(key);
    if (found != runs.end()) return found->second;
    TempFolder folder;
    WriteBytes(folder / inputName, input);
    std::vector<std::string> words = arguments;
    for (std::string& word : words) {
        if (word == "@input") word = (folder / inputName).string();
    }
    return runs.emplace(key, host_test::RunHost(folder.path(), words)).first->second;
}

std::string Failure(const host_test::HostRun& run) {
    std::string text = "job exit " + std::to_string(run.status) + ": " + run.err.substr(0, 300);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The section-check job's case: the family's base (its "bases" entry named
// by the row's "base"), the row's "input" keys over it, and the row's one
// "check"; the row's "field" is read from the printed result.
Computed SectionCheck(const Json::Value& family, const Json::Value& row) {
    Json::Value input = family["bases"][row["base"].asString()];
    if (!input.isObject()) return NotComputed("no base \"" + row["base"].asString() + "\"");
    for (const std::string& key : row["input"].getMemberNames()) input[key] = row["input"][key];
    input["checks"] = Json::Value(Json::arrayValue);
    input["checks"].append(row["check"]);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const host_test::HostRun& run =
        RunJob({"section-check", "@input"}, "case.json", Json::writeString(writer, input));
    if (run.status != host_test::kDone) return NotComputed(Failure(run));
    double value = 0.0;
    // The job prints kN, kN·m and MPa; the rows keep the checker's N, N·m and Pa.
    if (!host_test::SectionCheckPrinted(run.out, row["field"].asString(), value))
        return NotComputed("no field " + row["field"].asString());
    return Value(value);
}

// The extreme ROW (as "MaxMy") in the column COMPONENT of an engine's
// table in the combine job's output: the table after the line that starts
// with the engine's title, before its load types' parts.
bool CombinedValue(const std::string& out, const std::string& title, const std::string& rowName,
                   const std::string& component, double& value) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line) && line.compare(0, title.size(), title) != 0) {
    }
    int column = -1;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (column < 0) {
            const auto at = std::find(cells.begin(), cells.end(), component);
            if (at == cells.end()) return false;
            column = static_cast<int>(at - cells.begin());
            continue;
        }
        if (cells.size() <= static_cast<std::size_t>(column)) return false;
        if (cells[0] == rowName) {
            value = std::strtod(cells[static_cast<std::size_t>(column)].c_str(), nullptr);
            return true;
        }
    }
    return false;
}

// The combine job on the row's effects (CSV lines, kN and kN·m as the
// sample file gives them, displacements in m), with the row's "gamma0" and
// "material" when given: of the two engines' values of the extreme "row"
// in "column", the one farther from the reference.
Computed Combine(const Json::Value&, const Json::Value& row) {
    std::string effects;
    for (const Json::Value& line : row["effects"]) effects += line.asString() + "\n";
    std::vector<std::string> arguments = {"combine", row["code"].asString(), row["combination"].asString(), "@input"};
    if (row.isMember("gamma0") || row.isMember("material")) arguments.push_back(row.get("gamma0", "1").asString());
    // The concrete whose long-term factor scales a displacement combination.
    if (row.isMember("material")) arguments.push_back(row["material"].asString());
    const host_test::HostRun& run = RunJob(arguments, "effects.csv", effects);
    if (run.status != host_test::kDone) return NotComputed(Failure(run));
    const double reference = row["reference"].asDouble();
    double farthest = 0.0;
    bool any = false;
    for (const char8_t* title : {u8"设计规范组合引擎", u8"外部组合引擎"}) {
        double value = 0.0;
        if (!CombinedValue(run.out, reinterpret_cast<const char*>(title), row["row"].asString(),
                           row["column"].asString(), value))
            return NotComputed("no " + row["row"].asString() + " of " + row["column"].asString() + " in the output");
        if (!any || std::fabs(value - reference) > std::fabs(farthest - reference)) farthest = value;
        any = true;
    }
    return Value(farthest);
}

// The code's lane load for a grade and a span in m, as the live-load
// solver asks for it; "field" "uniform" (N/m) or "concentrated" (N).
Computed LaneLoad(const Json::Value&, const Json::Value& row) {
    const CGuiFanP0* code = GetVLGuiFanRule()->GetGuiFan(codepage::Utf8ToGbk(row["code"].asString()).c_str());
    if (!code) return NotComputed("no code " + row["code"].asString());
    solver::LaneLoadValues values;
    if (!solver::GetLaneLoadValues(*code, codepage::Utf8ToGbk(row["grade"].asString()).c_str(),
                                   row["span"].asDouble(), values))
        return NotComputed("the code gives no lane load");
    const std::string field = row["field"].asString();
    if (field == "uniform") return Value(values.uniform);
    if (field == "concentrated") return Value(values.concentrated);
    return NotComputed("unknown field " + field);
}

// Prestress losses of one tendon through the solver's loss functions, SI
// units as the stage solver passes them (Pa, m, rad, days). "loss"
// "friction", "anchorage" or "anchored" at point "point" of "points"
// ([distance m, angle rad] pairs), "relaxation" of "effective" (Pa), or
// "creepShrinkage" at "age" (days).
Computed TendonLoss(const Json::Value&, const Json::Value& row) {
    const std::string loss = row["loss"].asString();
    const Json::Value& in = row["input"];
    const auto index = static_cast<std::size_t>(row["point"].asInt());
    if (loss == "friction" || loss == "anchorage" || loss == "anchored") {
        solver::TendonFrictionInput input;
        for (const Json::Value& point : in["points"]) input.points.push_back({point[0].asDouble(), point[1].asDouble()});
        input.area = in["area"].asDouble();
        input.modulus = in["modulus"].asDouble();
        input.strength = in["strength"].asDouble();
        input.controlStress = in["controlStress"].asDouble();
        input.friction = in["friction"].asDouble();
        input.deviation = in["deviation"].asDouble();
        input.slipLeft = in["slipLeft"].asDouble();
        input.slipRight = in["slipRight"].asDouble();
        const std::string ends = in["ends"].asString();
        input.ends = ends == "both" ? solver::TendonTensionedEnds::Both
                     : ends == "right" ? solver::TendonTensionedEnds::Right
                                       : solver::TendonTensionedEnds::Left;
        solver::TendonInstantLosses out;
        if (!solver::ComputeTendonInstantLosses(input, out)) return NotComputed("the losses were refused");
        const std::vector<double>& values = loss == "friction" ? out.friction
                                            : loss == "anchorage" ? out.anchorage
                                                                  : out.anchored;
        if (index >= values.size()) return NotComputed("no such point");
        return Value(values[index]);
    }
    if (loss == "relaxation") {
        solver::TendonRelaxationInput input;
        input.threadedBar = in["threadedBar"].asBool();
        input.strength = in["strength"].asDouble();
        input.controlStress = in["controlStress"].asDouble();
        input.overTensioned = in["overTensioned"].asBool();
        input.relaxationFactor = in["relaxationFactor"].asDouble();
        std::vector<double> effective, out;
        for (const Json::Value& value : in["effective"]) effective.push_back(value.asDouble());
        if (!solver::ComputeTendonRelaxation(input, effective, in["days"].asDouble(), out))
            return NotComputed("the relaxation was refused");
        if (index >= out.size()) return NotComputed("no such point");
        return Value(out[index]);
    }
    if (loss == "creepShrinkage") {
        solver::TendonCreepShrinkageInput input;
        input.modulus = in["modulus"].asDouble();
        input.modularRatio = in["modularRatio"].asDouble();
        input.concreteStress = in["concreteStress"].asDouble();
        input.transferStrength = in["transferStrength"].asDouble();
        input.reinforcementRatio = in["reinforcementRatio"].asDouble();
        input.eccentricity = in["eccentricity"].asDouble();
        input.gyrationSquared = in["gyrationSquared"].asDouble();
        input.gradeStrength = in["gradeStrength"].asDouble();
        input.humidity = in["humidity"].asDouble();
        input.notionalThickness = in["notionalThickness"].asDouble();
        input.shrinkAge = in["shrinkAge"].asDouble();
        input.loadAge = in["loadAge"].asDouble();
        double out = 0.0;
        if (!solver::ComputeTendonCreepShrinkage(input, in["age"].asDouble(), out))
            return NotComputed("the creep and shrinkage loss was refused");
        return Value(out);
    }
    return NotComputed("unknown loss " + loss);
}

// The hinge zone's yield and demand displacements through the call behind
// the plastic-hinge shear check, in the units it is handed (N·m, Pa, mm⁴,
// mm, rad); "field" "curvature" (1/m), "yieldDisp" or "demandDisp" (m) or
// "ductility".
Computed HingeDuctility(const Json::Value&, const Json::Value& row) {
    const Json::Value& in = row["input"];
    HingeZoneYield values;
    values.moment = in["moment"].asDouble();
    values.modulus = in["modulus"].asDouble();
    values.inertia = in["inertia"].asDouble();
    values.inertiaFactor = in["inertiaFactor"].asDouble();
    values.distance = in["distance"].asDouble();
    values.plasticRotation = in["plasticRotation"].asDouble();
    if (!CalcHingeZoneYield(values)) return NotComputed("no yield displacement");
    const std::string field = row["field"].asString();
    if (field == "curvature") return Value(values.curvature);
    if (field == "yieldDisp") return Value(values.yieldDisp);
    if (field == "demandDisp") return Value(values.demandDisp);
    if (field == "ductility") return Value(values.ductility);
    return NotComputed("unknown field " + field);
}

bool QuietEngine(int, const char*) { return false; }

// The principal stresses of a stress point combined over the row's loads
// by the combination engine in its principal-stress mode, as the
// post-processor combines a point's σx, σz and τ (Pa, compression
// positive): the context told the loads' types as the post-processor tells
// it a model's. "field" "maxMajor" (the principal compressive stress at
// its maximum) or "minMinor" (the principal tensile stress at its minimum).
Computed PrincipalStress(const Json::Value&, const Json::Value& row) {
    const std::string code = codepage::Utf8ToGbk(row["code"].asString());
    const std::string combination = codepage::Utf8ToGbk(row["combination"].asString());
    const std::string components = CCombination_export::kPrincipalComponents;
    std::vector<std::string> types;
    for (const Json::Value& load : row["loads"]) {
        const std::string key =
            CVnResultHub::GetLoadTypeKey(CString(codepage::Utf8ToGbk(load["loadType"].asString()).c_str())).str();
        if (std::find(types.begin(), types.end(), key) == types.end()) types.push_back(key);
    }
    CContext_Export* context = CContext_Export::getContentPtr();
    context->append(code, User_response{components, "", components, "", 0.0});
    if (!context->setUserContext(code, types, {combination}, {components}, true))
        return NotComputed("the engine's context refused the load types");
    std::map<std::string, int> ids;
    context->getLsetIDs(code, ids);
    CCombination_export engine(QuietEngine, code, combination, components, false);
    std::size_t index = 0;
    for (const Json::Value& load : row["loads"]) {
        User_load user;
        user.name = "load" + std::to_string(++index);
        const std::string key =
            CVnResultHub::GetLoadTypeKey(CString(codepage::Utf8ToGbk(load["loadType"].asString()).c_str())).str();
        user.loadTypeId = ids[key];
        for (const Json::Value& value : load["values"]) user.values.push_back(value.asDouble());
        if (!engine.append(user)) return NotComputed("the engine refused load " + user.name);
    }
    std::vector<double> values;
    if (!engine.analyzeEx() || !engine.inquiry(QURY_COMBINATION, 0, values) || values.size() != 50)
        return NotComputed("no principal-stress combination");
    // Per target (the maximum, then the minimum, of σx, σz, τ, the major and
    // the minor principal stress) the five quantities of its state.
    const std::string field = row["field"].asString();
    if (field == "maxMajor") return Value(values[3 * 5 + 3]);
    if (field == "minMinor") return Value(values[9 * 5 + 4]);
    return NotComputed("unknown field " + field);
}

const std::map<std::string, CasePath>& Paths() {
    static const std::map<std::string, CasePath> paths = {
        {"section-check", SectionCheck},
        {"combine", Combine},
        {"lane-load", LaneLoad},
        {"tendon-loss", TendonLoss},
        {"hinge-ductility", HingeDuctility},
        {"principal-stress", PrincipalStress},
        {"prestressed-girder", PrestressedGirder},
        {"staged-creep", StagedCreep},
        {"staged-release", StagedGirder},
    };
    return paths;
}

}  // namespace

const CasePath* FindCasePath(const std::string& name) {
    const auto found = Paths().find(name);
    return found == Paths().end() ? nullptr : &found->second;
}

}  // namespace verification
