// The shipped three-span box girder divided finer: a scaled copy of the
// sample (same spans, sections, tendons and loads, nodes every 2,500/r mm
// for r times its 40 elements) built through the host's own jobs, then
// "varnel recalc", "varnel solve" and "varnel postprocess" on it, each as
// its own process, beside a bare solve of the same work done the plain
// fast way (see GirderScaleBare: the same stages, positions, lines, lane
// loading and stored lines, on the same cores).
// It prints each step's seconds, peak memory and cores busy, the ratio of
// the solve to the bare one, after each size's row a second recalculation
// of the solved project (which reads the cache the first wrote) with its
// peak memory beside the first's, and the growth exponent between sizes.
//
//   girder_scale_bench                     40 and 200 elements (short)
//   girder_scale_bench --sizes 40,400,1000,4000,10000
//   girder_scale_bench --host OTHER/varnel     another build's host
//   girder_scale_bench --no-live-load          the operation stage without
//                                              its moving live load
//   girder_scale_bench --solve-only            recalc and solve, no
//                                              post-processing
//   girder_scale_bench --recalc-only           recalc alone (no solve, no
//                                              bare solve)
//   girder_scale_bench --keep                  keep each size's project
//                                              folder (to profile a step)
//   girder_scale_bench --speedup               after the table, the first
//                                              size post-processed again on
//                                              1, 2, 4 and 8 of the cores
//                                              this program may use, beside
//                                              a trivially parallel loop on
//                                              the same cores (the
//                                              machine's own ceiling):
//                                              the whole post-processing,
//                                              its checks phase and the
//                                              element-wise loops inside it
//                                              (the host's timing report,
//                                              turned on in a copy of its
//                                              application folder)
//
// Each size must be a multiple of 40. Run with taskset to fix the cores.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <Eigen/Sparse>
#include <json/json.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <sstream>
#include <string>
#include <vector>

#include "BenchHost.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGirderScaleSampleElements = 40;
constexpr double kGirderScaleSampleSpacing = 2500.0;  // mm
constexpr double kGirderScaleLength = 100.0;          // m
// The sample's supports (m from the girder's start) and its stages' element
// ranges and supported nodes, in its own 40-element numbering.
const double kGirderScaleSupports[] = {0.0, 30.0, 70.0, 100.0};
constexpr int kGirderScaleLanes = 2;

double GirderScaleNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string GirderScaleText(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The host beside this program, or the one given with --host (to measure
// another build on the same sizes).
fs::path& GirderScaleHostPath() {
    static fs::path host = fs::read_symlink("/proc/self/exe").parent_path() / "varnel";
    return host;
}
fs::path GirderScaleHost() { return GirderScaleHostPath(); }

// One step's wall seconds, its peak resident memory (MB) and the cores it
// kept busy (CPU seconds over wall seconds).
struct GirderScaleStep {
    double seconds = 0.0;
    double peakMegabytes = 0.0;
    double cores = 0.0;
    bool ok = false;
};

GirderScaleStep GirderScaleRun(const fs::path& folder, std::vector<std::string> arguments) {
    GirderScaleStep step;
    const double start = GirderScaleNow();
    const bench_host::HostExit exit =
        bench_host::RunHostProcess(GirderScaleHost(), folder, std::move(arguments), (folder / "host.log").string());
    if (!exit.started) return step;
    const rusage& usage = exit.usage;
    step.seconds = GirderScaleNow() - start;
    step.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    step.cores = step.seconds > 0.0 ? cpu / step.seconds : 0.0;
    step.ok = exit.Succeeded();
    return step;
}

bool GirderScaleWrite(const fs::path& path, const Json::Value& value) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Json::writeString(Json::StreamWriterBuilder(), value);
    return static_cast<bool>(out);
}

// "name@@a-b|0" with the sample's element numbers a..b scaled by r.
std::string GirderScaleRenumber(const std::string& expression, int r) {
    const size_t at = expression.find("@@");
    const size_t bar = expression.find('|', at == std::string::npos ? 0 : at);
    if (at != std::string::npos && bar != std::string::npos && bar > at + 2) {
        const std::string range = expression.substr(at + 2, bar - at - 2);
        const size_t dash = range.find('-');
        if (dash != std::string::npos) {
            const int first = std::stoi(range.substr(0, dash)), last = std::stoi(range.substr(dash + 1));
            return expression.substr(0, at + 2) + std::to_string((first - 1) * r + 1) + "-" +
                   std::to_string(last * r) + expression.substr(bar);
        }
        // A single number is a node at the girder's start or end.
        const int node = std::stoi(range);
        return expression.substr(0, at + 2) + std::to_string((node - 1) * r + 1) + expression.substr(bar);
    }
    // "name@|0@n|0": a node.
    const size_t second = expression.rfind('@');
    const size_t end = expression.rfind('|');
    if (second != std::string::npos && end != std::string::npos && end > second + 1 && expression.find("@|0@") != std::string::npos) {
        const int node = std::stoi(expression.substr(second + 1, end - second - 1));
        return expression.substr(0, second + 1) + std::to_string((node - 1) * r + 1) + expression.substr(end);
    }
    return expression;
}

void GirderScaleRenumberAll(Json::Value& value, int r) {
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            if (key == "m_strExpression" && value[key].isString())
                value[key] = GirderScaleRenumber(value[key].asString(), r);
            else
                GirderScaleRenumberAll(value[key], r);
        }
    } else if (value.isArray()) {
        for (Json::Value& item : value) GirderScaleRenumberAll(item, r);
    }
}

// The sample's component with a node every 2,500/r mm: the sample's nodes
// keep their names, the nodes between them copy a plain node.
void GirderScaleDivide(Json::Value& component, int r) {
    const Json::Value nodes = component["m_vecCompNodeDataDefine"];
    Json::Value divided(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < nodes.size(); ++i) {
        divided.append(nodes[i]);
        if (i + 1 == nodes.size()) break;
        Json::Value plain = nodes[1];
        plain["m_sFeatureName"] = "";
        plain["m_sConsStageName"] = "";
        plain["m_sConsStageName2"] = "";
        plain["m_bSpanLine"] = 0;
        for (int k = 1; k < r; ++k) {
            const double at = nodes[i]["m_dPos"].asDouble() + kGirderScaleSampleSpacing * k / r;
            std::ostringstream text;
            text.precision(10);
            text << at;
            plain["m_dPos"] = at;
            plain["m_strPos"] = text.str();
            divided.append(plain);
        }
    }
    component["m_vecCompNodeDataDefine"] = divided;
}

// Builds the project of the scaled sample in folder, through the host's
// jobs as the sample's own builder does.
bool GirderScaleBuild(const fs::path& sample, const fs::path& folder, int r, bool liveLoad, std::string& project) {
    Json::Value root;
    std::ifstream in(sample, std::ios::binary);
    Json::CharReaderBuilder reader;
    std::string errors;
    if (!Json::parseFromStream(reader, in, &root, &errors)) return false;
    for (Json::Value& component : root["components"]) GirderScaleDivide(component, r);
    GirderScaleRenumberAll(root["stages"], r);
    GirderScaleRenumberAll(root["operation"], r);
    if (!liveLoad) root["operation"].removeMember("m_vecZxLiveLoad");
    const std::string model = root["model"].asString();
    project = model + ".vnr";
    const auto run = [&](std::vector<std::string> arguments) { return GirderScaleRun(folder, arguments).ok; };
    if (!run({"new", project}) || !run({"add-model", project, model, root["code"].asString()})) return false;
    int number = 0;
    for (const Json::Value& section : root["sections"]) {
        const std::string file = "section" + std::to_string(++number) + ".json";
        if (!GirderScaleWrite(folder / file, section) || !run({"add-section", project, model, file})) return false;
    }
    number = 0;
    for (const Json::Value& component : root["components"]) {
        const std::string file = "component" + std::to_string(++number) + ".json";
        if (!GirderScaleWrite(folder / file, component) || !run({"add-component", project, model, file})) return false;
    }
    if (root.isMember("script") &&
        (!GirderScaleWrite(folder / "script.json", root["script"]) || !run({"import-script", project, model, "script.json"})))
        return false;
    number = 0;
    for (const Json::Value& stage : root["stages"]) {
        const std::string file = "stage" + std::to_string(++number) + ".json";
        if (!GirderScaleWrite(folder / file, stage["stage"]) ||
            !run({"add-stage", project, model, stage["name"].asString(), file}))
            return false;
    }
    return GirderScaleWrite(folder / "operation.json", root["operation"]) &&
           run({"add-stage", project, model, "--operation", "operation.json"});
}

// The cores this program may use (its affinity, as taskset sets it), in
// their order.
std::vector<int> GirderScaleAllowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cores.push_back(cpu);
    return cores;
}

// The bare solve of a girder of n elements along x: the solve's own work
// done the plain fast way, on every core this program may use.
// - Per stage (the spans installed one after another, then the whole
//   girder in operation) the stiffness factorised once, and the
//   construction stages solved for their self-weight.
// - In operation the influence lines at the solve's positions: a unit load
//   on both ends and the thirds of every element, on each of the two
//   lanes (8n positions), reaching the frame through its element's
//   fixed-end forces. The lines come by reciprocity from the columns of
//   the inverse stiffness of each node's six directions (6 back-
//   substitutions a node, blocks of nodes on every core at once): each
//   node's six displacement lines, and from them each element's 12 end
//   force lines; 24 lines an element with its end displacements.
// - A force line that is rounding alone given as zero, and the lane load
//   placed on every line for both extremes (the uniform load on the parts
//   of the cubic through each element's four positions that have the
//   extreme's sign, integrated exactly; the concentrated load at the
//   cubic's largest value), with the five concurrent lines of the same end
//   under each placement, and the two lanes combined.
// - The lines stored a metre apart (both positions of a node, as the solve
//   keeps them): every element's 24 lines on both lanes as doubles, one
//   write an element, at its place in a scratch file; the extremes at the
//   end.
// Each stage's stiffness is a plain sparse matrix (penalty supports) in
// node order, the lines plain doubles: no refinement, no encoding, no
// index. It leaves out the supports' reaction lines (four supports beside
// thousands of elements) and the solve's concurrent shears and reactions.
constexpr int kGirderScaleBareBlockNodes = 16;
constexpr double kGirderScaleBareOffsets[kGirderScaleLanes] = {1.875, -1.875};  // m left of the deck
constexpr double kGirderScaleBareUniform = 10.5e3;       // N/m
constexpr double kGirderScaleBareConcentrated = 360e3;   // N
constexpr double kGirderScaleBareShearFactor = 1.2;
constexpr double kGirderScaleBareLaneFactors[kGirderScaleLanes] = {1.2, 1.0};  // one lane, two lanes

using GirderScaleMatrix12 = Eigen::Matrix<double, 12, 12>;

// The element stiffness of the bare girder (global = local along x): axial,
// torsion and bending in both planes, each plane's turn the slope of its
// deflection.
GirderScaleMatrix12 GirderScaleBareStiffness(double h) {
    const double EA = 2.3e11, EI = 1.1e11, GJ = 1.6e11;  // N, N·m²: a box of about the sample's size
    GirderScaleMatrix12 k = GirderScaleMatrix12::Zero();
    const double a = EA / h, t = GJ / h, b = EI / (h * h * h);
    const int axial[2] = {0, 6}, twist[2] = {3, 9};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            k(axial[i], axial[j]) = i == j ? a : -a;
            k(twist[i], twist[j]) = i == j ? t : -t;
        }
    const double c[4][4] = {{12, 6 * h, -12, 6 * h}, {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                            {-12, -6 * h, 12, -6 * h}, {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
    const int planes[2][4] = {{2, 4, 8, 10}, {1, 5, 7, 11}};
    for (const auto& plane : planes)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) k(plane[i], plane[j]) = b * c[i][j];
    return k;
}

// The nodal loads (element dofs 2, 3, 4 at each end: vertical force,
// twist, turn) of the unit load (1 N down) at ratio r of an element of
// length h (m), offset e (m) left of the deck: the bending and torsion
// shapes' values at the load.
std::array<double, 6> GirderScaleBareUnitLoad(double r, double h, double e) {
    const double a = r * h, b = h - a;
    const double p = -1.0, torque = -e;  // N, N·m about x
    return {p * b * b * (3 * a + b) / (h * h * h), torque * b / h, p * a * b * b / (h * h),
            p * a * a * (a + 3 * b) / (h * h * h), torque * a / h, -p * a * a * b / (h * h)};
}
constexpr int kGirderScaleBareLoadDofs[6] = {2, 3, 4, 8, 9, 10};

// The cubic through four values at t = 0, 1/3, 2/3, 1 and its Lagrange
// basis, on the ratio t along an element.
struct GirderScaleCubic {
    static std::array<double, 4> Basis(double t) {
        const double a = t, b = t - 1.0 / 3.0, c = t - 2.0 / 3.0, d = t - 1.0;
        return {-4.5 * b * c * d, 13.5 * a * c * d, -13.5 * a * b * d, 4.5 * a * b * c};
    }
    static double Value(const double* y, double t) {
        const std::array<double, 4> l = Basis(t);
        return l[0] * y[0] + l[1] * y[1] + l[2] * y[2] + l[3] * y[3];
    }
    // The turning points inside (0, 1), ascending.
    static int Turns(const double* y, double turns[2]) {
        // y(t) = c0 + c1 t + c2 t² + c3 t³ through the four values.
        const double c1 = -5.5 * y[0] + 9.0 * y[1] - 4.5 * y[2] + y[3];
        const double c2 = 9.0 * y[0] - 22.5 * y[1] + 18.0 * y[2] - 4.5 * y[3];
        const double c3 = -4.5 * y[0] + 13.5 * y[1] - 13.5 * y[2] + 4.5 * y[3];
        const double a = 3.0 * c3, b = 2.0 * c2, c = c1;
        int count = 0;
        const auto add = [&](double t) {
            if (t > 0.0 && t < 1.0) turns[count++] = t;
        };
        const double scale = std::fabs(y[0]) + std::fabs(y[1]) + std::fabs(y[2]) + std::fabs(y[3]);
        if (std::fabs(a) <= 1e-12 * scale) {
            if (b != 0.0) add(-c / b);
        } else {
            const double discriminant = b * b - 4.0 * a * c;
            if (discriminant >= 0.0) {
                const double root = std::sqrt(discriminant);
                add((-b - root) / (2.0 * a));
                add((-b + root) / (2.0 * a));
            }
        }
        if (count == 2 && turns[0] > turns[1]) std::swap(turns[0], turns[1]);
        return count;
    }
};

// One placement's effects on six lines of the same end ([component]) for
// the extreme of the given sign of line governing, each line's values at
// the positions of one lane (4 an element).
std::array<double, 6> GirderScaleBarePlace(const std::array<const double*, 6>& lines, int governing, double sign,
                                           int elements, double h, double concentrated) {
    std::array<double, 6> effects{};
    const double* line = lines[static_cast<size_t>(governing)];
    double best = 0.0, bestT = 0.0;  // the largest value so far, where
    int bestElement = -1;
    for (int e = 0; e < elements; ++e) {
        double y[4];
        for (int i = 0; i < 4; ++i) y[i] = sign * line[4 * e + i];
        // The cubic's Bernstein coefficients bound it on the piece: a piece
        // wholly against the sign bears nothing, one wholly of it is loaded
        // whole (the 3/8 rule's weights), and only a piece whose bound
        // passes the largest value so far is searched for its peak.
        const double b1 = (-5.0 * y[0] + 18.0 * y[1] - 9.0 * y[2] + 2.0 * y[3]) / 6.0;
        const double b2 = (2.0 * y[0] - 9.0 * y[1] + 18.0 * y[2] - 5.0 * y[3]) / 6.0;
        const double lowest = std::min({y[0], b1, b2, y[3]}), highest = std::max({y[0], b1, b2, y[3]});
        if (highest <= 0.0) continue;
        const bool whole = lowest >= 0.0;
        std::array<double, 4> weights{};
        if (whole) weights = {h / 8.0, 3.0 * h / 8.0, 3.0 * h / 8.0, h / 8.0};
        if (!whole || highest > best) {
            double turns[2];
            const int turnCount = GirderScaleCubic::Turns(y, turns);
            // The piece cut at its turning points, each part monotone: a
            // part whose ends differ in sign is cut again at its root.
            double cuts[4] = {0.0};
            int cutCount = 1;
            for (int i = 0; i < turnCount; ++i) cuts[cutCount++] = turns[i];
            cuts[cutCount++] = 1.0;
            for (int part = 0; part + 1 < cutCount; ++part) {
                double from = cuts[part], to = cuts[part + 1];
                const double yFrom = GirderScaleCubic::Value(y, from), yTo = GirderScaleCubic::Value(y, to);
                if (yFrom > best) best = yFrom, bestT = from, bestElement = e;
                if (yTo > best) best = yTo, bestT = to, bestElement = e;
                if (whole || (yFrom <= 0.0 && yTo <= 0.0)) continue;
                if ((yFrom > 0.0) != (yTo > 0.0)) {
                    double low = from, high = to;
                    for (int step = 0; step < 60; ++step) {
                        const double middle = 0.5 * (low + high);
                        ((GirderScaleCubic::Value(y, middle) > 0.0) == (yFrom > 0.0) ? low : high) = middle;
                    }
                    (yFrom > 0.0 ? to : from) = 0.5 * (low + high);
                }
                // Two Gauss points integrate the cubic exactly.
                const double middle = 0.5 * (from + to), radius = 0.5 * (to - from);
                for (const double g : {-1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0)}) {
                    const std::array<double, 4> basis = GirderScaleCubic::Basis(middle + g * radius);
                    for (int i = 0; i < 4; ++i) weights[static_cast<size_t>(i)] += radius * h * basis[static_cast<size_t>(i)];
                }
            }
        }
        for (size_t k = 0; k < 6; ++k)
            for (int i = 0; i < 4; ++i)
                effects[k] += kGirderScaleBareUniform * weights[static_cast<size_t>(i)] * lines[k][4 * e + i];
    }
    if (bestElement >= 0 && best > 0.0) {
        const std::array<double, 4> basis = GirderScaleCubic::Basis(bestT);
        for (size_t k = 0; k < 6; ++k)
            for (int i = 0; i < 4; ++i)
                effects[k] += concentrated * basis[static_cast<size_t>(i)] * lines[k][4 * bestElement + i];
    }
    return effects;
}

// Both extremes ([maximum]) of each of six lines with its concurrent five,
// the two lanes combined by the factor of the lanes loaded; lines given as
// [component][lane · positions + position], the effects appended.
void GirderScaleBareExtremes(const std::array<const double*, 6>& lines, size_t positions, int elements, double h,
                             bool forces, std::vector<double>& out) {
    for (int governing = 0; governing < 6; ++governing) {
        const bool shear = forces && (governing == 1 || governing == 2);
        const double concentrated = kGirderScaleBareConcentrated * (shear ? kGirderScaleBareShearFactor : 1.0);
        for (const double sign : {1.0, -1.0}) {
            std::array<std::array<double, 6>, kGirderScaleLanes> lanes;
            for (int lane = 0; lane < kGirderScaleLanes; ++lane) {
                std::array<const double*, 6> laneLines;
                for (size_t k = 0; k < 6; ++k) laneLines[k] = lines[k] + static_cast<size_t>(lane) * positions;
                lanes[static_cast<size_t>(lane)] =
                    GirderScaleBarePlace(laneLines, governing, sign, elements, h, concentrated);
            }
            const size_t g = static_cast<size_t>(governing);
            const double one = std::max(sign * lanes[0][g], sign * lanes[1][g]) * kGirderScaleBareLaneFactors[0];
            const double both = sign * (lanes[0][g] + lanes[1][g]) * kGirderScaleBareLaneFactors[1];
            for (size_t k = 0; k < 6; ++k) {
                if (both >= one)
                    out.push_back((lanes[0][k] + lanes[1][k]) * kGirderScaleBareLaneFactors[1]);
                else
                    out.push_back(lanes[sign * lanes[0][g] >= sign * lanes[1][g] ? 0 : 1][k] *
                                  kGirderScaleBareLaneFactors[0]);
            }
        }
    }
}

GirderScaleStep GirderScaleBare(int elements, const fs::path& scratch) {
    const double start = GirderScaleNow();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const int nodes = elements + 1;
    const double h = kGirderScaleLength / elements;  // m
    const int threads = std::max<int>(1, static_cast<int>(GirderScaleAllowedCores().size()));
    using Triplet = Eigen::Triplet<double>;
    // A girder's unknowns in node order keep the stiffness a band: its own
    // order needs no permutation.
    using Factor = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::NaturalOrdering<int>>;
    const GirderScaleMatrix12 k = GirderScaleBareStiffness(h);
    const double stageEnds[] = {37.5, 77.5, kGirderScaleLength, kGirderScaleLength};
    bool ok = true;
    std::unique_ptr<Factor> operation;
    for (int stage = 0; stage < 4; ++stage) {
        const int installed = static_cast<int>(std::lround(stageEnds[stage] / h));
        const int dofs = (installed + 1) * 6;
        std::vector<Triplet> triplets;
        for (int e = 0; e < installed; ++e)
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j)
                    if (k(i, j) != 0.0) triplets.emplace_back(e * 6 + i, e * 6 + j, k(i, j));
        // Supports: every direction but the turns about y held at the second
        // support, the vertical, sideways and twist at the others.
        for (double at : kGirderScaleSupports) {
            if (at > stageEnds[stage] + 1e-9) continue;
            const int node = static_cast<int>(std::lround(at / h));
            for (int d : {0, 1, 2, 3, 5}) {
                if (d == 0 && at != kGirderScaleSupports[1]) continue;
                triplets.emplace_back(node * 6 + d, node * 6 + d, 1e20);
            }
        }
        Eigen::SparseMatrix<double> stiffness(dofs, dofs);
        stiffness.setFromTriplets(triplets.begin(), triplets.end());
        auto factor = std::make_unique<Factor>(stiffness);
        ok = ok && factor->info() == Eigen::Success;
        if (stage < 3) {
            // Self-weight, 100 kN/m of girder, as nodal loads.
            Eigen::VectorXd load = Eigen::VectorXd::Zero(dofs);
            for (int node = 0; node <= installed; ++node) load(node * 6 + 2) = -1e5 * h * (node == 0 || node == installed ? 0.5 : 1.0);
            const Eigen::VectorXd u = factor->solve(load);
            ok = ok && u.allFinite();
        } else {
            operation = std::move(factor);
        }
    }
    // The positions of a lane: 4 an element. The stored ones: both
    // positions of every node a metre apart, the deck's ends and supports.
    const size_t positions = static_cast<size_t>(4 * elements);
    const size_t all = positions * kGirderScaleLanes;
    std::vector<size_t> stored;
    const int every = std::max(1, static_cast<int>(std::lround(1.0 / h)));
    for (int node = 0; node < nodes; ++node) {
        bool support = false;
        for (double at : kGirderScaleSupports) support = support || std::lround(at / h) == node;
        if (node % every != 0 && node != elements && !support) continue;
        if (node > 0) stored.push_back(static_cast<size_t>(4 * (node - 1) + 3));
        if (node < elements) stored.push_back(static_cast<size_t>(4 * node));
    }
    const size_t storedBytes = stored.size() * kGirderScaleLanes * 24 * sizeof(double);  // an element's
    const int file = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ok = ok && file >= 0;
    // Each block of nodes [first, last] gives the lines of its nodes but
    // the last (which the next block starts with) and of the elements
    // between them.
    const int blocks = (elements + kGirderScaleBareBlockNodes - 1) / kGirderScaleBareBlockNodes;
    std::vector<std::vector<double>> extremes(static_cast<size_t>(blocks));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    const int dofs = nodes * 6;
    // The unit load's nodal loads at each of an element's positions, per
    // lane: [lane · 4 + position].
    std::vector<std::array<double, 6>> unitLoads;
    for (int lane = 0; lane < kGirderScaleLanes; ++lane)
        for (int i = 0; i < 4; ++i) unitLoads.push_back(GirderScaleBareUnitLoad(i / 3.0, h, kGirderScaleBareOffsets[lane]));
    const auto work = [&] {
        Eigen::MatrixXd units, columns;
        std::vector<double> nodeLines, forceLines(12 * all), buffer(storedBytes / sizeof(double));
        for (int block = next++; block < blocks; block = next++) {
            const int first = block * kGirderScaleBareBlockNodes;
            const int last = std::min(elements, first + kGirderScaleBareBlockNodes);
            const int count = last - first + 1;
            units = Eigen::MatrixXd::Zero(dofs, 6 * count);
            for (int c = 0; c < 6 * count; ++c) units(first * 6 + c, c) = 1.0;
            columns = operation->solve(units);
            // Node lines: [node·6 + direction][lane · positions + position],
            // each column of the inverse read down its length.
            nodeLines.resize(static_cast<size_t>(6 * count) * all);
            for (int c = 0; c < 6 * count; ++c) {
                const double* column = columns.col(c).data();
                double* values = &nodeLines[static_cast<size_t>(c) * all];
                for (int lane = 0; lane < kGirderScaleLanes; ++lane) {
                    for (int e = 0; e < elements; ++e) {
                        const double* at = column + e * 6;
                        for (int i = 0; i < 4; ++i) {
                            const std::array<double, 6>& load = unitLoads[static_cast<size_t>(lane * 4 + i)];
                            double value = 0.0;
                            for (int j = 0; j < 6; ++j) value += load[static_cast<size_t>(j)] * at[kGirderScaleBareLoadDofs[j]];
                            *values++ = value;
                        }
                    }
                }
            }
            std::vector<double>& out = extremes[static_cast<size_t>(block)];
            for (int node = first; node < last || (node == last && last == elements); ++node) {
                std::array<const double*, 6> lines;
                for (size_t d = 0; d < 6; ++d) lines[d] = &nodeLines[(static_cast<size_t>(node - first) * 6 + d) * all];
                GirderScaleBareExtremes(lines, positions, elements, h, false, out);
            }
            for (int e = first; e < last; ++e) {
                // The end forces k·u less the fixed-end forces of a load on
                // the element itself, [end force][lane · positions + position].
                const size_t at = static_cast<size_t>(e - first) * 6;
                Eigen::Matrix<double, 12, 1> u, f;
                for (size_t p = 0; p < all; ++p) {
                    for (size_t d = 0; d < 12; ++d) u(static_cast<Eigen::Index>(d)) = nodeLines[(at + d) * all + p];
                    f.noalias() = k * u;
                    const size_t own = p % positions;
                    if (own / 4 == static_cast<size_t>(e)) {
                        const std::array<double, 6>& load = unitLoads[p / positions * 4 + own % 4];
                        for (int j = 0; j < 6; ++j) f(kGirderScaleBareLoadDofs[j]) -= load[static_cast<size_t>(j)];
                    }
                    for (size_t d = 0; d < 12; ++d) forceLines[d * all + p] = f(static_cast<Eigen::Index>(d));
                }
                // A force line that is the solve's rounding alone (the moment
                // at a pinned end) is zero, as the solve gives it: loaded, its
                // last digits would choose the placement.
                for (size_t d = 0; d < 12; ++d) {
                    double* line = &forceLines[d * all];
                    const double rounding = 1e-8 * (d % 6 < 3 ? 1.0 : kGirderScaleLength);
                    if (std::all_of(line, line + all, [&](double v) { return std::fabs(v) <= rounding; }))
                        std::fill(line, line + all, 0.0);
                }
                for (int end = 0; end < 2; ++end) {
                    std::array<const double*, 6> lines;
                    for (size_t d = 0; d < 6; ++d) lines[d] = &forceLines[(static_cast<size_t>(6 * end) + d) * all];
                    GirderScaleBareExtremes(lines, positions, elements, h, true, out);
                }
                // The stored lines: 12 end forces and 12 end displacements.
                size_t v = 0;
                for (size_t line = 0; line < 24; ++line) {
                    const double* values = line < 12 ? &forceLines[line * all] : &nodeLines[(at + line - 12) * all];
                    for (int lane = 0; lane < kGirderScaleLanes; ++lane)
                        for (size_t p : stored) buffer[v++] = values[static_cast<size_t>(lane) * positions + p];
                }
                const auto offset = static_cast<off_t>(static_cast<size_t>(e) * storedBytes);
                if (::pwrite(file, buffer.data(), storedBytes, offset) != static_cast<ssize_t>(storedBytes)) failed = true;
            }
        }
    };
    if (ok) {
        std::vector<std::thread> pool;
        for (int thread = 0; thread < threads; ++thread) pool.emplace_back(work);
        for (std::thread& thread : pool) thread.join();
        // The extremes in element order, as the solve's result holds them.
        std::ofstream results(scratch.string() + ".extremes", std::ios::binary | std::ios::trunc);
        for (const std::vector<double>& block : extremes)
            results.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size() * sizeof(double)));
        ok = static_cast<bool>(results);
    }
    if (file >= 0) ok = ::close(file) == 0 && ok;
    GirderScaleStep step;
    step.seconds = GirderScaleNow() - start;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    step.peakMegabytes = static_cast<double>(after.ru_maxrss) / 1024.0;
    const auto cpu = [](const rusage& u) {
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    };
    step.cores = step.seconds > 0.0 ? (cpu(after) - cpu(before)) / step.seconds : 0.0;
    step.ok = ok && !failed;
    std::error_code error;
    fs::remove(scratch, error);
    fs::remove(scratch.string() + ".extremes", error);
    return step;
}

struct GirderScaleRow {
    int elements = 0;
    GirderScaleStep recalc, solve, post, bare;
};

double GirderScaleExponent(double a, double b, int na, int nb) {
    if (!(a > 0.0) || !(b > 0.0) || na == nb) return NAN;
    return std::log(b / a) / std::log(static_cast<double>(nb) / na);
}

// Holds this program, and the children it starts, to the given cores
// while it lives; the cores allowed before come back at its end.
class GirderScaleCores {
public:
    explicit GirderScaleCores(const std::vector<int>& cores) {
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : cores) CPU_SET(cpu, &set);
        held_ = sched_setaffinity(0, sizeof set, &set) == 0;
    }
    ~GirderScaleCores() { sched_setaffinity(0, sizeof before_, &before_); }
    GirderScaleCores(const GirderScaleCores&) = delete;
    GirderScaleCores& operator=(const GirderScaleCores&) = delete;
    bool held() const { return held_; }

private:
    cpu_set_t before_{};
    bool held_ = false;
};

// The trivially parallel loop: one task per element, each the same pure
// arithmetic (iterations steps of a damped recurrence no compiler folds),
// taken by threads threads from a shared counter, as the element-wise
// checks take their elements. Wall seconds.
double GirderScaleCeilingLoop(int elements, int threads, long iterations) {
    std::atomic<int> next{0};
    std::atomic<double> sink{0.0};
    const double start = GirderScaleNow();
    const auto work = [&] {
        double kept = 0.0;
        for (int element = next++; element < elements; element = next++) {
            double x = 1.0 + element * 1e-6;
            for (long step = 0; step < iterations; ++step) x = std::sqrt(x * 1.000001 + 0.5);
            kept += x;
        }
        double seen = sink.load();
        while (!sink.compare_exchange_weak(seen, seen + kept)) {
        }
    };
    std::vector<std::thread> pool;
    for (int thread = 0; thread < threads; ++thread) pool.emplace_back(work);
    for (std::thread& thread : pool) thread.join();
    const double seconds = GirderScaleNow() - start;
    if (sink.load() < 0.0) std::printf("unreachable\n");
    return seconds;
}

// The seconds the host's checks took as it prints them at their end
// ("后处理计算结束,用时: 6.097s"), the last such line of the log; NaN when
// there is none.
double GirderScaleChecksSeconds(const fs::path& log) {
    std::ifstream in(log, std::ios::binary);
    const std::string marker = GirderScaleText(u8"后处理计算结束,用时: ");
    double seconds = NAN;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(marker);
        if (at != std::string::npos) seconds = std::atof(line.c_str() + at + marker.size());
    }
    return seconds;
}

// The wall seconds of the element-wise loops of the host's checks as its
// timing report prints them ("逐单元并行循环墙钟时间: 2.345"), the last such
// line of the log; NaN when there is none.
double GirderScaleLoopsSeconds(const fs::path& log) {
    std::ifstream in(log, std::ios::binary);
    const std::string marker = GirderScaleText(u8"逐单元并行循环墙钟时间: ");
    double seconds = NAN;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(marker);
        if (at != std::string::npos) seconds = std::atof(line.c_str() + at + marker.size());
    }
    return seconds;
}

// A copy of the host's application folder with the checks' timing report
// turned on: every entry linked but the settings folder, copied with the
// report's key added to the post-processing section. The host's own folder
// and its settings stay as they are. Empty when it cannot be made.
fs::path GirderScaleTimedAppFolder(const fs::path& folder) {
    const fs::path source = GirderScaleHost().parent_path();
    const fs::path copy = folder / "timed-app";
    std::error_code error;
    fs::remove_all(copy, error);
    fs::create_directories(copy, error);
    if (error) return {};
    for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
        if (entry.path().filename() == "config") continue;
        fs::create_symlink(entry.path(), copy / entry.path().filename(), error);
        if (error) return {};
    }
    fs::copy(source / "config", copy / "config", fs::copy_options::recursive, error);
    if (error) return {};
    const fs::path ini = copy / "config" / "VnResultHub.ini";
    std::string text;
    {
        std::ifstream in(ini, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    const std::string section = GirderScaleText(u8"[文件标记]");
    const std::string key = GirderScaleText(u8"效率测试=1");
    const size_t at = text.find(section);
    if (at == std::string::npos) {
        text += "\n" + section + "\n" + key + "\n";
    } else {
        const size_t end = text.find('\n', at);
        text.insert(end == std::string::npos ? text.size() : end + 1, (end == std::string::npos ? "\n" : "") + key + "\n");
    }
    std::ofstream out(ini, std::ios::binary | std::ios::trunc);
    out << text;
    return out ? copy : fs::path();
}

// The first size's post-processing again on 1, 2, 4 and 8 of the allowed
// cores (the first of them), each beside the ceiling loop on the same
// cores: both speed-ups over one core and their ratio. A count beyond the
// allowed cores is left out.
void GirderScaleSpeedup(const fs::path& folder, const std::string& project, int elements) {
    const std::vector<int> allowed = GirderScaleAllowedCores();
    std::printf("speed-up of %d elements' post-processing against a trivially parallel loop on the same cores"
                " (allowed cores: %zu)\n",
                elements, allowed.size());
    const fs::path timedApp = GirderScaleTimedAppFolder(folder);
    if (timedApp.empty()) std::printf("the timing report could not be turned on: no element-wise loop times\n");
    std::printf("%5s | %12s %8s | %12s %8s | %12s %8s | %12s %8s | %8s %8s %8s\n", "cores", "postprocess", "speed-up",
                "checks", "speed-up", "el. loops", "speed-up", "ceiling", "speed-up", "ratio", "checks", "el.loops");
    // About two seconds of arithmetic on one core for the whole girder, the
    // fastest of three runs: a loop of half a second on a shared machine
    // caught other processes' work and gave the same time on 4 cores as on 2.
    const long iterations = std::max(1000L, 240'000'000L / elements);
    constexpr int kCeilingRuns = 3;
    double post1 = NAN, checks1 = NAN, loops1 = NAN, loop1 = NAN;
    for (int cores : {1, 2, 4, 8}) {
        if (cores > static_cast<int>(allowed.size())) {
            std::printf("%5d | left out: only %zu cores allowed\n", cores, allowed.size());
            continue;
        }
        const GirderScaleCores held(std::vector<int>(allowed.begin(), allowed.begin() + cores));
        if (!held.held()) {
            std::printf("%5d | left out: the cores could not be set\n", cores);
            continue;
        }
        const fs::path log = folder / ("speedup-" + std::to_string(cores) + ".log");
        fs::remove(log);
        if (!timedApp.empty()) ::setenv("VARNEL_HOME", timedApp.c_str(), 1);
        const double start = GirderScaleNow();
        const bench_host::HostExit exit = bench_host::RunHostProcess(GirderScaleHost(), folder, {"postprocess", project}, log.string());
        const double post = GirderScaleNow() - start;
        ::unsetenv("VARNEL_HOME");
        if (!exit.Succeeded()) {
            std::printf("%5d | postprocess failed, see %s\n", cores, log.c_str());
            continue;
        }
        const double checks = GirderScaleChecksSeconds(log);
        const double loops = GirderScaleLoopsSeconds(log);
        double loop = INFINITY;
        for (int run = 0; run < kCeilingRuns; ++run)
            loop = std::min(loop, GirderScaleCeilingLoop(elements, cores, iterations));
        if (cores == 1) {
            post1 = post;
            checks1 = checks;
            loops1 = loops;
            loop1 = loop;
        }
        const double postSpeedup = post1 / post, checksSpeedup = checks1 / checks, loopsSpeedup = loops1 / loops,
                     loopSpeedup = loop1 / loop;
        std::printf("%5d | %10.2f s %8.2f | %10.2f s %8.2f | %10.2f s %8.2f | %10.2f s %8.2f | %7.0f%% %7.0f%% %7.0f%%\n",
                    cores, post, postSpeedup, checks, checksSpeedup, loops, loopsSpeedup, loop, loopSpeedup,
                    100.0 * postSpeedup / loopSpeedup, 100.0 * checksSpeedup / loopSpeedup,
                    100.0 * loopsSpeedup / loopSpeedup);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes{40, 200};
    bool liveLoad = true, post = true, solve = true, keep = false, speedup = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--no-live-load") liveLoad = false;
        if (std::string(argv[i]) == "--solve-only") post = false;
        if (std::string(argv[i]) == "--recalc-only") post = solve = false;
        if (std::string(argv[i]) == "--keep") keep = true;
        if (std::string(argv[i]) == "--speedup") speedup = true;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--host") GirderScaleHostPath() = fs::absolute(argv[i + 1]);
        if (std::string(argv[i]) != "--sizes") continue;
        sizes.clear();
        std::stringstream list(argv[i + 1]);
        for (std::string item; std::getline(list, item, ',');) sizes.push_back(std::stoi(item));
    }
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path sample = here / "samples" / GirderScaleText(u8"三跨预应力连续箱梁.Json");
    const auto cell = [](const GirderScaleStep& s) {
        char text[64];
        if (!s.ok) return std::string(s.seconds > 0.0 ? "failed" : "not run");
        std::snprintf(text, sizeof text, "%8.2f s %7.0f MB %4.2f", s.seconds, s.peakMegabytes, s.cores);
        return std::string(text);
    };
    std::printf("%8s | %-26s | %-26s | %-26s | %-26s | %10s\n", "elements", "recalc (s, peak, cores)",
                "solve (s, peak, cores)", "postprocess (s, peak, cores)", "bare solve (s, peak, cores)", "solve/bare");
    std::fflush(stdout);
    const auto print = [&](const GirderScaleRow& row) {
        const double ratio = row.solve.ok && row.bare.ok && row.bare.seconds > 0.0 ? row.solve.seconds / row.bare.seconds : NAN;
        std::printf("%8d | %s | %s | %s | %s | %10.1f\n", row.elements, cell(row.recalc).c_str(), cell(row.solve).c_str(),
                    cell(row.post).c_str(), cell(row.bare).c_str(), ratio);
        std::fflush(stdout);
    };
    // A second recalculation of the solved project, which reads the cache
    // the first one wrote: its time and peak memory beside the first's.
    const auto recalcAgain = [](const fs::path& folder, const std::string& project, const GirderScaleStep& first) {
        const GirderScaleStep again = GirderScaleRun(folder, {"recalc", project});
        if (!again.ok) {
            std::printf("  the second recalculation failed, see %s\n", (folder / "host.log").c_str());
            return;
        }
        std::printf("  second recalculation of the solved project: %.2f s, %.0f MB, %.2f times the first's memory\n",
                    again.seconds, again.peakMegabytes, first.peakMegabytes > 0.0 ? again.peakMegabytes / first.peakMegabytes : NAN);
        std::fflush(stdout);
    };
    std::vector<GirderScaleRow> rows;
    std::optional<fs::path> speedupFolder;
    std::string speedupProject;
    int speedupElements = 0;
    for (int elements : sizes) {
        if (elements % kGirderScaleSampleElements != 0) {
            std::fprintf(stderr, "%d elements: not a multiple of %d, left out\n", elements, kGirderScaleSampleElements);
            continue;
        }
        const int r = elements / kGirderScaleSampleElements;
        const fs::path folder = fs::temp_directory_path() / ("varnel-scale-bench-" + std::to_string(::getpid()) + "-" + std::to_string(elements));
        fs::remove_all(folder);
        fs::create_directories(folder);
        GirderScaleRow row;
        row.elements = elements;
        std::string project;
        if (!GirderScaleBuild(sample, folder, r, liveLoad, project)) {
            std::fprintf(stderr, "%d elements: the scaled project could not be built (see %s)\n", elements,
                         (folder / "host.log").c_str());
            continue;
        }
        row.recalc = GirderScaleRun(folder, {"recalc", project});
        if (row.recalc.ok && solve) row.solve = GirderScaleRun(folder, {"solve", project});
        if (row.solve.ok && post) row.post = GirderScaleRun(folder, {"postprocess", project});
        if (solve) row.bare = GirderScaleBare(elements, folder / "bare.bin");
        const bool done = post ? row.post.ok : solve ? row.solve.ok : row.recalc.ok;
        print(row);
        rows.push_back(row);
        // The speed-up rows come after the table, on the first size's
        // project: it is kept until then.
        const bool forSpeedup = done && speedup && post && !speedupFolder;
        if (done && solve && !forSpeedup) recalcAgain(folder, project, row.recalc);
        if (forSpeedup) {
            speedupFolder = folder;
            speedupProject = project;
            speedupElements = elements;
            continue;
        }
        if (!done) std::fprintf(stderr, "%d elements: a step failed, its log kept in %s\n", elements, folder.c_str());
        else if (keep) std::fprintf(stderr, "%d elements: project kept in %s\n", elements, folder.c_str());
        else fs::remove_all(folder);
    }
    std::printf("growth exponents (time; solve peak memory):\n");
    for (size_t i = 1; i < rows.size(); ++i) {
        const GirderScaleRow& a = rows[i - 1];
        const GirderScaleRow& b = rows[i];
        std::printf("  %d -> %d: recalc %.2f, solve %.2f, postprocess %.2f, bare %.2f; solve memory %.2f\n", a.elements,
                    b.elements, GirderScaleExponent(a.recalc.seconds, b.recalc.seconds, a.elements, b.elements),
                    GirderScaleExponent(a.solve.seconds, b.solve.seconds, a.elements, b.elements),
                    GirderScaleExponent(a.post.seconds, b.post.seconds, a.elements, b.elements),
                    GirderScaleExponent(a.bare.seconds, b.bare.seconds, a.elements, b.elements),
                    GirderScaleExponent(a.solve.peakMegabytes, b.solve.peakMegabytes, a.elements, b.elements));
    }
    if (speedupFolder) {
        GirderScaleSpeedup(*speedupFolder, speedupProject, speedupElements);
        recalcAgain(*speedupFolder, speedupProject, rows.front().recalc);
        if (keep) std::fprintf(stderr, "%d elements: project kept in %s\n", speedupElements, speedupFolder->c_str());
        else fs::remove_all(*speedupFolder);
    }
    bool failed = false;
    for (const GirderScaleRow& row : rows) failed = failed || !(post ? row.post.ok : solve ? row.solve.ok : row.recalc.ok);
    return failed || rows.size() != sizes.size() ? 1 : 0;
}
