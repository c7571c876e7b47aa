// The shipped three-span box girder divided finer: a scaled copy of the
// sample (same spans, sections, tendons and loads, nodes every 2,500/r mm
// for r times its 40 elements) built through the host's own jobs, then
// "varnel recalc", "varnel solve" and "varnel postprocess" on it, each as
// its own process, beside a bare solve of the same size (each stage's
// stiffness factorised once, one solve per lane position, every element's
// 12 end forces and 12 end displacements per position written as doubles).
// It prints each step's seconds, peak memory and cores busy, the ratio of
// the solve to the bare one, and the growth exponent between sizes.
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <map>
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
// The most the bare solve's scratch file holds (bytes): at 10,000 elements
// its values come to 38 GB.
constexpr std::streamoff kGirderScaleScratchBytes = std::streamoff{1} << 28;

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

// The bare solve of a girder of n elements along x: per stage (the spans
// installed one after another, then the whole girder in operation) the
// stiffness factorised once; in operation one solve per lane and node
// position, every element's 12 end forces and 12 end displacements written
// as doubles to a scratch file.
GirderScaleStep GirderScaleBare(int elements, const fs::path& scratch) {
    const double start = GirderScaleNow();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const int nodes = elements + 1;
    const double h = kGirderScaleLength / elements;  // m
    const double EA = 2.3e11, EI = 1.1e11, GJ = 1.6e11;  // N, N·m²: a box of about the sample's size
    using Triplet = Eigen::Triplet<double>;
    const auto elementStiffness = [&](Eigen::Matrix<double, 12, 12>& k) {
        k.setZero();
        const double a = EA / h, t = GJ / h, b = EI / (h * h * h);
        const int axial[2] = {0, 6}, twist[2] = {3, 9};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                k(axial[i], axial[j]) = i == j ? a : -a;
                k(twist[i], twist[j]) = i == j ? t : -t;
            }
        // Bending in both planes: w, θ at each end.
        const double c[4][4] = {{12, 6 * h, -12, 6 * h}, {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                                {-12, -6 * h, 12, -6 * h}, {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
        const int planes[2][4] = {{2, 4, 8, 10}, {1, 5, 7, 11}};
        for (const auto& plane : planes)
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) k(plane[i], plane[j]) = b * c[i][j];
    };
    Eigen::Matrix<double, 12, 12> k;
    elementStiffness(k);
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    const double stageEnds[] = {37.5, 77.5, kGirderScaleLength, kGirderScaleLength};
    for (int stage = 0; stage < 4; ++stage) {
        const int installed = static_cast<int>(std::lround(stageEnds[stage] / h));
        const int dofs = (installed + 1) * 6;
        std::vector<Triplet> triplets;
        for (int e = 0; e < installed; ++e)
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j)
                    if (k(i, j) != 0.0) triplets.emplace_back(e * 6 + i, e * 6 + j, k(i, j));
        // Supports: every direction but the turns about y held at the first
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
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factor(stiffness);
        std::vector<int> loadNodes{installed / 2};
        if (stage == 3) {
            loadNodes.clear();
            for (int node = 0; node < nodes; ++node) loadNodes.push_back(node);
        }
        Eigen::VectorXd load = Eigen::VectorXd::Zero(dofs);
        std::vector<double> row(24);
        for (int lane = 0; lane < (stage == 3 ? kGirderScaleLanes : 1); ++lane) {
            for (int node : loadNodes) {
                load.setZero();
                load(node * 6 + 2) = -1.0;
                load(node * 6 + 3) = lane == 0 ? 1.875 : -1.875;
                const Eigen::VectorXd u = factor.solve(load);
                for (int e = 0; e < installed; ++e) {
                    const Eigen::Matrix<double, 12, 1> ue = u.segment<12>(e * 6);
                    const Eigen::Matrix<double, 12, 1> f = k * ue;
                    for (int i = 0; i < 12; ++i) {
                        row[static_cast<size_t>(i)] = f(i);
                        row[static_cast<size_t>(12 + i)] = ue(i);
                    }
                    out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size() * sizeof(double)));
                    // The scratch file is written over from its start once
                    // it holds this much: every value is written, the disk
                    // holds at most this.
                    if (out.tellp() >= kGirderScaleScratchBytes) out.seekp(0);
                }
            }
        }
    }
    out.close();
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
    step.ok = static_cast<bool>(out);
    std::error_code error;
    fs::remove(scratch, error);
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
        if (done && speedup && post && !speedupFolder) {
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
        if (keep) std::fprintf(stderr, "%d elements: project kept in %s\n", speedupElements, speedupFolder->c_str());
        else fs::remove_all(*speedupFolder);
    }
    bool failed = false;
    for (const GirderScaleRow& row : rows) failed = failed || !(post ? row.post.ok : solve ? row.solve.ok : row.recalc.ok);
    return failed || rows.size() != sizes.size() ? 1 : 0;
}
