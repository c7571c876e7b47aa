#include "analysis/StageGradientTemperature.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "analysis/SelfStrainFile.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/stageloads/GradientTempData.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/actions/CSecProfileSelfStrainPvd.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnPoint2DEx.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "codes/rules/CGuiFanPTIn.h"
#include "codes/rules/CGuiFanPTOut.h"
#include "codes/rules/CQBGuiFanRuleTool.h"

namespace solver {

namespace {

// Heights closer than this (mm) are one level of the integration.
constexpr double GradientLevelTolerance = 1e-6;
// Each stretch between levels is cut into this many pieces, so that a
// curved outline's width is followed closely; on straight edges the Gauss
// points are exact already (width, temperature and lever arm are linear
// there, their product a cubic).
constexpr int GradientPiecesPerStretch = 8;
constexpr double GradientPerMillimetreToPerMetre = 1e3;

// The polyline's value at the point, held at its first and last value
// beyond them.
double GradientInterpolate(const std::map<double, double>& profile, double depth) {
    const auto upper = profile.lower_bound(depth);
    if (upper == profile.begin()) return upper->second;
    if (upper == profile.end()) return std::prev(upper)->second;
    const auto lower = std::prev(upper);
    const double ratio = (depth - lower->first) / (upper->first - lower->first);
    return lower->second + ratio * (upper->second - lower->second);
}

// The section's integrals: A, S and I about y = 0 of the transformed
// area, and the thermal force and moment per modulus, ∫n·α·T·dA and
// ∫n·α·T·y·dA.
struct GradientIntegrals {
    double area = 0.0;
    double first = 0.0;
    double second = 0.0;
    double force = 0.0;
    double moment = 0.0;
};

void GradientIntegrate(const std::vector<GradientSectionPart>& parts, double top,
                       const std::map<double, double>& profile, double from, double to, GradientIntegrals& sums) {
    // Three Gauss points on [-1, 1].
    const double points[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    const double weights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    const double half = (to - from) / 2.0;
    for (int i = 0; i < 3; ++i) {
        const double y = from + half * (points[i] + 1.0);
        for (const GradientSectionPart& part : parts) {
            const double temperature = GradientInterpolate(part.profile.empty() ? profile : part.profile, top - y);
            const double dA = part.modulusRatio * part.width(y) * weights[i] * half;
            sums.area += dA;
            sums.first += dA * y;
            sums.second += dA * y * y;
            sums.force += dA * part.alpha * temperature;
            sums.moment += dA * part.alpha * temperature * y;
        }
    }
}

}  // namespace

bool GradientFreeStrain(const std::vector<GradientSectionPart>& parts, double top,
                        const std::map<double, double>& profile, GradientSectionStrain& out) {
    out = GradientSectionStrain{};
    if (profile.empty()) return false;
    std::vector<double> levels;
    for (const GradientSectionPart& part : parts) levels.insert(levels.end(), part.levels.begin(), part.levels.end());
    if (levels.empty()) return false;
    const double bottom = *std::min_element(levels.begin(), levels.end());
    const auto addDepths = [&](const std::map<double, double>& given) {
        for (const auto& [depth, temperature] : given) {
            if (top - depth > bottom) levels.push_back(top - depth);
        }
    };
    addDepths(profile);
    for (const GradientSectionPart& part : parts) addDepths(part.profile);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end(),
                             [](double a, double b) { return b - a < GradientLevelTolerance; }),
                 levels.end());
    GradientIntegrals sums;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const double step = (levels[i + 1] - levels[i]) / GradientPiecesPerStretch;
        for (int piece = 0; piece < GradientPiecesPerStretch; ++piece)
            GradientIntegrate(parts, top, profile, levels[i] + piece * step, levels[i] + (piece + 1) * step, sums);
    }
    if (!(sums.area > 0.0)) return false;
    const double centroid = sums.first / sums.area;
    const double inertia = sums.second - sums.area * centroid * centroid;
    if (!(inertia > 0.0)) return false;
    out.strain = sums.force / sums.area;
    out.curvature = (sums.moment - centroid * sums.force) / inertia;
    out.centroid = centroid;
    return std::isfinite(out.strain) && std::isfinite(out.curvature);
}

std::map<double, double> GradientSelfStrain(double alpha, double top, double bottom,
                                            const std::map<double, double>& profile,
                                            const GradientSectionStrain& free) {
    std::vector<double> heights{bottom, top};
    for (const auto& [depth, temperature] : profile) {
        if (top - depth > bottom && depth > 0.0) heights.push_back(top - depth);
    }
    std::map<double, double> self;
    for (double y : heights) {
        const double plane = free.strain + free.curvature * (y - free.centroid);
        self[(y - free.centroid) / GradientPerMillimetreToPerMetre] =
            plane - alpha * GradientInterpolate(profile, top - y);
    }
    return self;
}

bool GradientIsothermProfiles(const GradientTempSide& side, const std::vector<CString>& partNames, double centroid,
                              double top, std::vector<GradientSectionPart>& parts) {
    bool any = false;
    for (const auto& [name, lines] : side.vecIsotherm) {
        for (size_t index = 0; index < partNames.size() && index < parts.size(); ++index) {
            if (partNames[index] != name) continue;
            std::map<double, double>& profile = parts[index].profile;
            for (const auto& [level, line] : lines) {
                double width = 0.0, integral = 0.0;
                for (const std::map<double, double>& segment : line.vecSegment) {
                    if (segment.empty()) continue;
                    width += segment.rbegin()->first - segment.begin()->first;
                    for (auto point = segment.begin(), next = std::next(point); next != segment.end(); ++point, ++next)
                        integral += (next->first - point->first) * (point->second + next->second) / 2.0;
                }
                if (width > 0.0) profile[top - (level + centroid)] = integral / width;
            }
            any = any || !profile.empty();
        }
    }
    return any;
}

namespace {

// The sum of two polylines, at the points of both.
std::map<double, double> GradientAddProfiles(const std::map<double, double>& a, const std::map<double, double>& b) {
    std::map<double, double> sum;
    for (const auto* profile : {&a, &b}) {
        for (const auto& [z, value] : *profile)
            sum[z] = GradientInterpolate(a, z) + GradientInterpolate(b, z);
    }
    return sum;
}

// The solid parts of a section instance: its sub-sections with outline,
// weighted by their moduli against the main sub-section's, between the
// lowest and the highest outline point, with the main sub-section's
// expansion coefficient.
struct GradientSection {
    std::vector<GradientSectionPart> parts;
    // The sub-section of each part, and the main one's part (-1: none).
    std::vector<const CVND_SubSection*> subs;
    int main = -1;
    double top = 0.0;
    double bottom = 0.0;
    double alpha = 0.0;
};

bool GradientSectionParts(const CVND_SectionInst& section, CVNM_SynModel* model, GradientSection& out) {
    out = GradientSection{};
    const CVND_SubSection* main = section.GetMainSubSection();
    const CVND_Material* reference = main ? main->GetMaterial(model) : nullptr;
    if (!reference || !(reference->GetE() > 0.0)) return false;
    out.alpha = reference->GetThermal();
    for (int index = 0; index < section.GetSubSectionCount(); ++index) {
        const CVND_SubSection* sub = section.GetSubSection(index);
        if (!sub) continue;
        GradientSectionPart part;
        sub->GetZs(part.levels, 2);
        if (part.levels.size() < 2) continue;
        const CVND_Material* material = sub->GetMaterial(model);
        if (!material) return false;
        part.modulusRatio = material->GetE() / reference->GetE();
        part.alpha = material->GetThermal();
        part.width = [sub](double y) {
            std::vector<std::pair<double, double>> segments;
            sub->GetSolidSegmentHor(y, &segments);
            double width = 0.0;
            for (const auto& [from, to] : segments) width += to - from;
            return width;
        };
        const bool first = out.parts.empty();
        out.top = first ? part.levels.back() : std::max(out.top, part.levels.back());
        out.bottom = first ? part.levels.front() : std::min(out.bottom, part.levels.front());
        if (sub == main) out.main = static_cast<int>(out.parts.size());
        out.parts.push_back(std::move(part));
        out.subs.push_back(sub);
    }
    return !out.parts.empty();
}

// Everything the integration of a section reads, bit for bit: each part's
// levels, modulus ratio and expansion coefficient, its sub-section's
// outline loops and polygons (all its widths come from these), and the
// main part, top, bottom and reference coefficient. Two sections of one
// shape integrate to the same bits, so that a girder of one section along
// its length is integrated once, not at every node. An export of the model
// takes widths from the whole instance: there the instance itself is the
// key.
std::vector<std::uint64_t> GradientShapeKey(const CVND_SectionInst& instance, bool made, const GradientSection& section) {
    std::vector<std::uint64_t> key;
    const auto number = [&key](double value) { key.push_back(std::bit_cast<std::uint64_t>(value)); };
    const auto count = [&key](std::size_t value) { key.push_back(value); };
    if (CVNM_SynModel::export_midas_model()) count(reinterpret_cast<std::uintptr_t>(&instance));
    count(made ? 1 : 0);
    count(static_cast<std::size_t>(section.main + 1));
    for (double value : {section.top, section.bottom, section.alpha}) number(value);
    for (size_t index = 0; index < section.parts.size(); ++index) {
        const GradientSectionPart& part = section.parts[index];
        count(part.levels.size());
        for (double level : part.levels) number(level);
        number(part.modulusRatio);
        number(part.alpha);
        const CVND_SubSection& sub = *section.subs[index];
        const int loops = sub.GetEdgeCount();
        count(static_cast<std::size_t>(loops));
        for (int loop = 0; loop < loops; ++loop) {
            std::vector<CVnPoint2DEx> points;
            bool solid = true;
            sub.GetEdgeLineData(loop, points, solid, nullptr);
            count(solid ? 1 : 0);
            count(points.size());
            for (const CVnPoint2DEx& point : points) {
                number(point.x);
                number(point.y);
                number(point.z);
            }
        }
        sub.VisitPolygons([&](const std::vector<CVnPolygon2D>& polygons) {
            count(polygons.size());
            for (const CVnPolygon2D& polygon : polygons) {
                count(polygon.m_bSolid ? 1 : 0);
                count(polygon.m_vecPoint.size());
                for (const auto& point : polygon.m_vecPoint) {
                    number(point.x);
                    number(point.y);
                }
            }
        });
    }
    return key;
}

}  // namespace

std::vector<std::uint64_t> GradientSectionShapeKey(const CVND_SectionInst& section, CVNM_SynModel* model) {
    GradientSection parts;
    const bool made = GradientSectionParts(section, model, parts);
    return GradientShapeKey(section, made, parts);
}

namespace {

// One load on the frame's elements, added into the strains by element.
class GradientLoad {
public:
    GradientLoad(const CVNF_Model& stage, const CVND_GradientTemperature& load) : m_stage(stage), m_load(load) {}

    // The frame's elements by id with their section ids.
    bool Add(const std::map<int, int>& held, std::map<int, ThermalStrain>& strains,
             std::vector<GradientEndSelfStrain>& selfStrains) const {
        const char* name = m_load.m_strName.GetString();
        if (!m_load.IsVertical(&m_stage)) {
            vn_print_info(hostlink::kMessageError, "梯度温度\"%s\"为横向温度梯度, 求解器只计算竖向温度梯度", name);
            return false;
        }
        CString prefix;
        prefix.Format("%s梯度温度\"%s\"", m_stage.GetFemModelIndex().GetLoadCasePrefix().GetString(), name);
        std::vector<GradientTempData> records;
        m_load.GetGradientTempInfo(m_stage, prefix, records);
        // The code's profiles in the records' order; each element end's
        // section integrated apart, on every core; then, in the records'
        // order, the first failure reported and the strains added, so that
        // the answer and its messages do not depend on the threads.
        std::vector<GradientElementEnds> ends;
        for (const GradientTempData& record : records) {
            const auto section = held.find(static_cast<int>(record.nElemID));
            if (section == held.end()) continue;
            ends.push_back({&record, section->second});
            if (!Profiles(ends.back())) break;
        }
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_for(size_t{0}, ends.size(), [&](size_t i) { Integrate(ends[i]); });
        });
        int applied = 0;
        for (const GradientElementEnds& element : ends) {
            for (const GradientEndMade& end : element.ends) {
                if (!end.profileError.empty()) {
                    vn_print_info(hostlink::kMessageError, "梯度温度\"%s\": %s", name, end.profileError.c_str());
                    return false;
                }
                if (!end.integrated) {
                    vn_print_info(hostlink::kMessageError,
                                  "梯度温度\"%s\": 单元 %u 的截面没有外形、材料或等温线, 无法计算", name,
                                  element.record->nElemID);
                    return false;
                }
            }
            // The mean of both ends' free strain and curvature (1/m).
            double strain = 0.0, curvature = 0.0;
            for (const GradientEndMade& end : element.ends) {
                strain += end.free.strain / 2.0;
                curvature += end.free.curvature * GradientPerMillimetreToPerMetre / 2.0;
            }
            ThermalStrain& entry = strains[static_cast<int>(element.record->nElemID)];
            entry.element = static_cast<int>(element.record->nElemID);
            entry.strain += strain;
            entry.curvature += curvature;
            for (const GradientEndMade& end : element.ends) selfStrains.push_back(end.selfStrain);
            ++applied;
        }
        if (applied == 0) {
            vn_print_info(hostlink::kMessageError, "梯度温度\"%s\"在%s没有可计算的单元", name,
                          m_stage.GetFemModelIndex().GetLoadCasePrefix().GetString());
            return false;
        }
        return true;
    }

private:
    // One end of an element: its profile (or why the code gives none), and
    // once integrated its free strain and self strain.
    struct GradientEndMade {
        std::map<double, double> profile{{0.0, 0.0}};
        std::string profileError;
        bool integrated = false;
        GradientSectionStrain free;
        GradientEndSelfStrain selfStrain;
    };
    struct GradientElementEnds {
        const GradientTempData* record = nullptr;
        int sectionId = 0;
        std::array<GradientEndMade, 2> ends;  // left, right
    };

    // The code's profile of each end, in order; false at the first end the
    // code gives none for. A load by isotherms gives each part its own
    // profile; what no isotherm reaches stays at 0.
    bool Profiles(GradientElementEnds& element) const {
        if (m_load.IsIsotherm()) return true;
        for (size_t side = 0; side < 2; ++side) {
            const GradientTempSide& given = side == 0 ? element.record->left : element.record->right;
            if (!Profile(given, element.ends[side].profile, element.ends[side].profileError)) return false;
        }
        return true;
    }

    // Both ends' free strains and self strains, up to the first end that
    // has no profile or cannot be integrated.
    void Integrate(GradientElementEnds& element) const {
        const GradientTempData& record = *element.record;
        const CVNF_Element* fem = m_stage.GetFemElement(record.nElemID);
        for (size_t side = 0; side < 2; ++side) {
            GradientEndMade& end = element.ends[side];
            if (!end.profileError.empty()) return;
            const GradientTempSide& given = side == 0 ? record.left : record.right;
            const CVND_SectionInst* instance = fem ? fem->GetSectionInst(side == 0 ? 1 : 0) : nullptr;
            if (!instance) return;
            const GradientEndIntegral integral = EndIntegral(given, *instance, end.profile);
            if (!integral.integrated) return;
            end.integrated = true;
            end.free = integral.free;
            end.selfStrain = {static_cast<int>(record.nElemID), element.sectionId, side == 0, integral.selfProfile};
        }
    }

    // What an end's section gives under its profile: its free strain and
    // the self strain's profile.
    struct GradientEndIntegral {
        bool integrated = false;
        GradientSectionStrain free;
        std::map<double, double> selfProfile;
    };

    GradientEndIntegral IntegrateEnd(const GradientTempSide& given, const CVND_SectionInst& instance,
                                     const std::map<double, double>& profile) const {
        GradientSection section;
        if (!GradientSectionParts(instance, m_stage.GetModel(), section)) return {};
        return IntegrateSection(given, instance, profile, section);
    }

    GradientEndIntegral IntegrateSection(const GradientTempSide& given, const CVND_SectionInst& instance,
                                         const std::map<double, double>& profile, GradientSection& section) const {
        GradientEndIntegral out;
        if ((m_load.IsIsotherm() && !IsothermProfiles(given, instance, section)) ||
            !GradientFreeStrain(section.parts, section.top, profile, out.free))
            return out;
        out.integrated = true;
        // The post-processor's self strain is the main sub-section's.
        const bool own = section.main >= 0 && !section.parts[section.main].profile.empty();
        out.selfProfile = GradientSelfStrain(section.alpha, section.top, section.bottom,
                                             own ? section.parts[section.main].profile : profile, out.free);
        return out;
    }

    // The ends of one shape (those that meet at a node, and those of a
    // girder of one section) under one profile are integrated once. (A load
    // by isotherms gives each end its own.) Two threads that want the same
    // shape at once both integrate it, to the same bits, so that the answer
    // does not depend on the threads.
    GradientEndIntegral EndIntegral(const GradientTempSide& given, const CVND_SectionInst& instance,
                                    const std::map<double, double>& profile) const {
        if (m_load.IsIsotherm()) return IntegrateEnd(given, instance, profile);
        GradientSection section;
        const bool made = GradientSectionParts(instance, m_stage.GetModel(), section);
        const auto key = std::make_pair(GradientShapeKey(instance, made, section), profile);
        {
            const std::lock_guard<std::mutex> lock(m_integralsMutex);
            const auto found = m_integrals.find(key);
            if (found != m_integrals.end()) return found->second;
        }
        GradientEndIntegral integral = made ? IntegrateSection(given, instance, profile, section) : GradientEndIntegral{};
        const std::lock_guard<std::mutex> lock(m_integralsMutex);
        return m_integrals.emplace(key, std::move(integral)).first->second;
    }

    // The isotherm records' levels are heights above the main sub-section's
    // centroid.
    static bool IsothermProfiles(const GradientTempSide& side, const CVND_SectionInst& instance,
                                 GradientSection& section) {
        double centroidX = 0.0, centroidY = 0.0;
        if (const CVND_SubSection* main = instance.GetMainSubSection()) main->GetCentroid(centroidX, centroidY, true);
        std::vector<CString> names;
        for (const CVND_SubSection* sub : section.subs) names.push_back(sub->m_strName);
        return GradientIsothermProfiles(side, names, centroidY, section.top, section.parts);
    }

    // The design code's profile of the end's mode for the end's variables;
    // false with the code's reason.
    bool Profile(const GradientTempSide& side, std::map<double, double>& profile, std::string& error) const {
        const CVNM_SynModel* model = m_stage.GetModel();
        const CQBGuiFanRuleTool tool(model ? model->GetGuiFan() : nullptr);
        CGuiFanPTIn input(CQBGuiFanRuleTool::kGradientPattern, side.strMode);
        for (const auto& [variable, value] : side.vecVariable) input.AddVar(variable, value, CString());
        CGuiFanPTOut answer;
        if (tool.GetPTVal(input, profile, &answer) && !profile.empty()) return true;
        error = answer.m_strMessage.IsEmpty() ? "温度梯度模式没有温度" : answer.m_strMessage.str();
        return false;
    }

    const CVNF_Model& m_stage;
    const CVND_GradientTemperature& m_load;
    mutable std::mutex m_integralsMutex;
    mutable std::map<std::pair<std::vector<std::uint64_t>, std::map<double, double>>, GradientEndIntegral> m_integrals;
};

}  // namespace

bool StageGradientCase(const CVNF_Model& stage, const FrameModel& frame,
                       const std::vector<const CVND_GradientTemperature*>& loads, LoadCase& out,
                       std::vector<GradientEndSelfStrain>& selfStrains) {
    std::map<int, int> held;
    for (const FrameElement& element : frame.elements) held[element.id] = element.section;
    std::map<int, ThermalStrain> strains;
    // Loads of one name that act on one element end add their self strains.
    std::map<std::pair<int, bool>, GradientEndSelfStrain> ends;
    for (const CVND_GradientTemperature* load : loads) {
        std::vector<GradientEndSelfStrain> own;
        if (!load || !GradientLoad(stage, *load).Add(held, strains, own)) return false;
        for (const GradientEndSelfStrain& end : own) {
            const auto [entry, added] = ends.emplace(std::make_pair(end.element, end.start), end);
            if (!added) entry->second.profile = GradientAddProfiles(entry->second.profile, end.profile);
        }
    }
    out.thermalStrains.clear();
    for (const auto& [id, strain] : strains) out.thermalStrains.push_back(strain);
    selfStrains.clear();
    for (const auto& [key, end] : ends) selfStrains.push_back(end);
    return true;
}

void GradientSelfStrains::Add(const std::string& caseName, int stage, const std::vector<GradientEndSelfStrain>& ends) {
    m_cases[caseName].push_back({stage, ends});
}

const std::vector<GradientEndSelfStrain>* GradientSelfStrains::Last(const std::string& caseName) const {
    const auto found = m_cases.find(caseName);
    if (found == m_cases.end() || found->second.empty()) return nullptr;
    return &found->second.back().ends;
}

void GradientSelfStrains::Write(const CString& modelFolder, std::vector<std::string>& notWritten) const {
    if (m_cases.empty()) return;
    const CString folder = modelFolder + "/out";
    file_tools::create_directory_nested(folder);
    for (const auto& [name, entries] : m_cases) {
        const std::string named = "梯度温度\"" + name + "\"的自应变";
        CSecProfileSelfStrainPvd provider;
        bool differ = false;
        for (const Entry& entry : entries) {
            for (const GradientEndSelfStrain& end : entry.ends) {
                if (!provider.SetProfile(entry.stage, end.section, end.start, end.profile)) differ = true;
            }
        }
        // The post-processor looks a self strain up by section id and end:
        // two element ends under one id with different strains would give
        // one of them the other's.
        if (differ) {
            vn_print_info(hostlink::kMessageError, "梯度温度\"%s\": 同一截面编号的单元端自应变不同, 自应变只按第一个单元取值",
                          name.c_str());
            notWritten.push_back(named);
        }
        // The case's name becomes the file's name: a separator in it would
        // put the file somewhere else.
        if (CString(name.c_str()).FindOneOf("\\/") >= 0) {
            vn_print_info(hostlink::kMessageError, "梯度温度\"%s\"的名称含有路径分隔符, 自应变文件未写入", name.c_str());
            notWritten.push_back(named);
            continue;
        }
        CString file;
        file.Format("%s/%s.slfs", folder.GetString(), name.c_str());
        if (!WriteSelfStrainFile(file, "CSecProfileSelfStrainPvd", provider)) {
            vn_print_info(hostlink::kMessageError, "自应变文件\"%s\"写入失败", file.GetString());
            if (!differ) notWritten.push_back(named);
        }
    }
}

}  // namespace solver
