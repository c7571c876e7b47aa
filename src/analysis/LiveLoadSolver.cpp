#include "analysis/LiveLoadSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "analysis/LaneLiveLoad.h"
#include "analysis/LaneLoading.h"
#include "analysis/SolverResultWriter.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Support.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/cases/records/CVnMomentAdjust.h"
#include "platform/afx/CodePage.h"
#include "platform/arcs/QVChainDistance.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/owndata/CInfSurfVN_Vrnl3d.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/effects/Infp_ElementValue.h"
#include "resulthub/results/file/CVnDataIndex.h"

namespace solver {

namespace {

constexpr const char* LiveLoadSolverLaneLoad = "车道荷载";
constexpr double LiveLoadSolverMillimetresPerMetre = 1000.0;
constexpr double LiveLoadSolverChainTolerance = 1.0;  // mm
constexpr int LiveLoadSolverMy = 4;
constexpr double LiveLoadSolverGravity = 9.81;  // m/s², the code's g for the mass of the weight
constexpr double LiveLoadSolverNewtonsPerKilonewton = 1e3;
constexpr const char* LiveLoadSolverImpactFormula = "汽车荷载冲击系数";

// The pattern of a live load that the solve leaves out, as the solve's
// summary names it.
std::string LiveLoadSolverPatternText(const CString& name, const CString& pattern) {
    CString text;
    text.Format("活载\"%s\"的荷载模式\"%s\"", name.GetString(), pattern.GetString());
    return text.str();
}

void LiveLoadSolverNotComputed(const CString& name, const CString& pattern, std::vector<std::string>& notComputed) {
    notComputed.push_back(LiveLoadSolverPatternText(name, pattern));
    vn_print_info(hostlink::kMessageWarning, "活载\"%s\"的荷载模式\"%s\"未计算", name.GetString(), pattern.GetString());
}

// The distance (m) along the deck points (mm) of a frame point (m); the
// chain's own measure, negative off it.
double LiveLoadSolverDistance(const std::vector<CDblPoint3>& deck, double x, double y, double z) {
    const CDblPoint3 point(x * LiveLoadSolverMillimetresPerMetre, y * LiveLoadSolverMillimetresPerMetre,
                           z * LiveLoadSolverMillimetresPerMetre);
    return CalcDistance3(point, deck, LiveLoadSolverChainTolerance) / LiveLoadSolverMillimetresPerMetre;
}

// A span below 1 m is no deck's: a recorded span below this many mm is
// one entered in metres.
constexpr double LiveLoadSolverLeastSpanMillimetres = 1000.0;

// The load's own calculation span L0 (m) from its record (mm); 0 when it
// gives none. A value entered in metres is taken as such, with a warning.
double LiveLoadSolverRecordSpan(const CVND_ZXMovingLoad& load) {
    if (!(load.m_fSpan > 0.0)) return 0.0;
    if (load.m_fSpan >= LiveLoadSolverLeastSpanMillimetres) return load.m_fSpan / LiveLoadSolverMillimetresPerMetre;
    vn_print_info(hostlink::kMessageWarning, "活载\"%s\"的计算跨径%g不足1000 mm, 按%g m计算",
                  load.m_strName.GetString(), load.m_fSpan, load.m_fSpan);
    return load.m_fSpan;
}

class LiveLoadSolverRun {
public:
    LiveLoadSolverRun(const CVNM_SynModel& model, const CVNF_Model& operation, const FrameModel& frame)
        : m_model(model), m_operation(operation), m_frame(frame) {
        for (const FrameNode& node : frame.nodes) m_nodes[node.id] = &node;
        for (const FrameElement& element : frame.elements) m_elements[element.id] = &element;
    }

    // The deck of the load in deck order, and where it starts.
    bool Deck(const CVND_ZXMovingLoad& load, LaneLiveLoad& lane) const;
    // The pattern's lane live load; false, reported and named in
    // notComputed, when it is none.
    bool Setup(const CVND_ZXMovingLoad& load, const CVND_ZXfbLive& pattern, const CGuiFanP0& code,
               LaneLiveLoad& lane, std::vector<std::string>& notComputed) const;
    std::vector<int> SupportNodes() const;
    // The element ends that meet at each support of the moment reduction,
    // and the stage's groups of concurrent reactions by their supports'
    // nodes.
    void Concurrency(const CVnMomentAdjust& adjust, const CVND_OperStage& stage, LaneLiveLoad& lane) const;

private:
    const CVNM_SynModel& m_model;
    const CVNF_Model& m_operation;
    const FrameModel& m_frame;
    std::map<int, const FrameNode*> m_nodes;
    std::map<int, const FrameElement*> m_elements;
};

bool LiveLoadSolverRun::Deck(const CVND_ZXMovingLoad& load, LaneLiveLoad& lane) const {
    std::vector<unsigned> ids;
    load.GetDeckElements(m_operation, ids);
    std::vector<CDblPoint3> deck;
    load.GetDeckLongitudePoints(&m_model, deck);
    // Each node's distance measured once, on every core: every measure
    // runs along the whole chain, and a finely divided deck has thousands
    // of nodes on a chain of thousands of points.
    std::map<int, double> distances;
    for (unsigned id : ids) {
        const auto element = m_elements.find(static_cast<int>(id));
        if (element == m_elements.end()) continue;
        distances.emplace(element->second->leftNode, 0.0);
        distances.emplace(element->second->rightNode, 0.0);
    }
    std::vector<std::pair<const FrameNode*, double*>> measures;
    for (auto& [node, distance] : distances) measures.emplace_back(m_nodes.at(node), &distance);
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(size_t{0}, measures.size(), [&](size_t i) {
            const FrameNode& node = *measures[i].first;
            *measures[i].second = LiveLoadSolverDistance(deck, node.x, node.y, node.z);
        });
    });
    std::vector<std::pair<double, int>> ordered;
    double start = 0.0;
    bool first = true;
    for (unsigned id : ids) {
        const auto element = m_elements.find(static_cast<int>(id));
        if (element == m_elements.end()) continue;
        const double a = distances.at(element->second->leftNode);
        const double b = distances.at(element->second->rightNode);
        ordered.emplace_back((a + b) / 2.0, element->first);
        if (first || std::min(a, b) < start) start = std::min(a, b);
        first = false;
    }
    if (ordered.empty()) return false;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [distance, id] : ordered) lane.deck.push_back(id);
    lane.deckStart = std::max(start, 0.0);
    std::vector<unsigned> analysis;
    load.GetAnalysisElements(m_operation, analysis);
    for (unsigned id : analysis) {
        if (m_elements.count(static_cast<int>(id)) != 0) lane.elements.push_back(static_cast<int>(id));
    }
    return true;
}

std::vector<int> LiveLoadSolverRun::SupportNodes() const {
    std::set<int> nodes;
    for (const FrameSupport& support : m_frame.supports) {
        if (std::any_of(support.fixed.begin(), support.fixed.end(), [](bool fixed) { return fixed; }))
            nodes.insert(support.node);
    }
    for (const FrameSpring& spring : m_frame.springs) {
        if (spring.other == 0) nodes.insert(spring.node);
    }
    return {nodes.begin(), nodes.end()};
}

void LiveLoadSolverRun::Concurrency(const CVnMomentAdjust& adjust, const CVND_OperStage& stage,
                                    LaneLiveLoad& lane) const {
    for (const CVnMomentAdjustInfo& support : adjust.m_vecInfo) {
        const int a = static_cast<int>(support.m_nElementA), b = static_cast<int>(support.m_nElementB);
        const bool aLeft = support.m_bStartOfA != 0, bLeft = support.m_bStartOfB != 0;
        lane.concurrentShears.push_back({a, aLeft, b, bLeft});
        lane.concurrentShears.push_back({b, bLeft, a, aLeft});
    }
    std::map<unsigned, CVNF_Support*> supports;
    m_operation.GetMapSupport(supports);
    for (const CVND_ConcurrentReaction& group : stage.m_vecConcurrentReaction) {
        std::vector<int> nodes;
        for (unsigned id : group.m_vecSupportID) {
            const auto support = supports.find(id);
            if (support != supports.end() && support->second)
                nodes.push_back(static_cast<int>(support->second->m_nFemNodeID));
        }
        if (!nodes.empty()) lane.reactionGroups.push_back(nodes);
    }
}

bool LiveLoadSolverRun::Setup(const CVND_ZXMovingLoad& load, const CVND_ZXfbLive& pattern, const CGuiFanP0& code,
                              LaneLiveLoad& lane, std::vector<std::string>& notComputed) const {
    const CString& name = pattern.m_strLiveGuiFan;
    const CGuiFanHuozaiRow* row = code.m_HuozaiColl.Find(code.m_HuozaiColl.GetType(name), name);
    if (!row || row->m_strSubType != LiveLoadSolverLaneLoad) {
        LiveLoadSolverNotComputed(load.m_strName, name, notComputed);
        return false;
    }
    if (!Deck(load, lane)) {
        notComputed.push_back(LiveLoadSolverPatternText(load.m_strName, name));
        vn_print_info(hostlink::kMessageWarning, "活载\"%s\"没有在计算模型中的桥面单元, 未计算",
                      load.m_strName.GetString());
        return false;
    }
    // A span of 0 asks for the deck's longest; a negative one (from a file
    // written before spans were checked where they are entered) is no span.
    if (!(load.m_fSpan >= 0.0)) {
        notComputed.push_back(LiveLoadSolverPatternText(load.m_strName, name));
        vn_print_info(hostlink::kMessageError, "活载\"%s\"的计算跨径%g mm不能为负, 未计算", load.m_strName.GetString(),
                      load.m_fSpan);
        return false;
    }
    const double recorded = LiveLoadSolverRecordSpan(load);
    const double span = recorded > 0.0 ? recorded : LongestSupportedSpan(m_frame, lane.deck);
    if (!(span > 0.0)) {
        notComputed.push_back(LiveLoadSolverPatternText(load.m_strName, name));
        vn_print_info(hostlink::kMessageWarning, "活载\"%s\"没有计算跨径, 桥面上也没有两处竖向支承, 未计算",
                      load.m_strName.GetString());
        return false;
    }
    if (!GetLaneLoadValues(code, name, span, lane.values)) {
        notComputed.push_back(LiveLoadSolverPatternText(load.m_strName, name));
        return false;
    }
    for (const auto& [lanes, factor] : CVLGuiFanRuleTool::Divide2(row->m_strLaneFactor))
        lane.laneFactors[static_cast<int>(lanes)] = factor;
    std::vector<CDblPoint3> deck;
    load.GetDeckLongitudePoints(&m_model, deck);
    std::map<double, double> factors;
    pattern.GetTransverseDistributionCoefs(&m_model, deck, load.m_strName, factors);
    for (const auto& [distance, factor] : factors)
        lane.distributionFactors[distance / LiveLoadSolverMillimetresPerMetre] = factor;
    for (const CVND_Translane& edges : load.m_vecTransLane)
        lane.offsets.push_back((edges.m_dStart + edges.m_dEnd) / (2.0 * LiveLoadSolverMillimetresPerMetre));
    lane.supportNodes = SupportNodes();
    return true;
}

// The extremes by element, its left end first; a value that only rounding
// sets apart from one found before does not replace it.
void LiveLoadSolverExtremes(const VnData::LiveLoadResult& result, SolvedLiveLoad& solved) {
    constexpr double tolerance = 1e-9;
    bool any = false;
    for (const auto& [id, first] : *result.GetEleForce(true, true, LiveLoadSolverMy)) {
        for (const bool left : {true, false}) {
            for (const bool maximum : {true, false}) {
                const auto pair = result.GetEleForce(left, maximum, LiveLoadSolverMy)->find(id);
                if (pair == result.GetEleForce(left, maximum, LiveLoadSolverMy)->end()) continue;
                const double value = pair->second.m_dValue[LiveLoadSolverMy];
                const double margin = tolerance * std::max({1.0, std::fabs(solved.maxMy), std::fabs(solved.minMy)});
                if (!any || value > solved.maxMy + margin) {
                    solved.maxMy = value;
                    solved.maxElement = id;
                    solved.maxAtLeft = left;
                }
                if (!any || value < solved.minMy - margin) {
                    solved.minMy = value;
                    solved.minElement = id;
                    solved.minAtLeft = left;
                }
                any = true;
            }
        }
    }
}

// Each support node's extremes of Fz: the result holds a support's
// reactions at its node's end of the lowest-id loaded element that ends
// there.
void LiveLoadSolverReactionExtremes(const VnData::LiveLoadResult& result, const std::vector<int>& supportNodes,
                                    SolvedLiveLoad& solved) {
    constexpr int fz = 2;
    for (int node : supportNodes) {
        SolvedLiveLoad::SupportFz extremes;
        extremes.node = node;
        bool found[2] = {false, false};
        for (const bool maximum : {true, false}) {
            for (const auto& [element, pairs] : *result.GetNodeForce(maximum, fz)) {
                const bool left = static_cast<int>(pairs.m_nLeftNode) == node;
                if (!left && static_cast<int>(pairs.m_nRightNode) != node) continue;
                (maximum ? extremes.maximum : extremes.minimum) = (left ? pairs.m_Left : pairs.m_Right).m_dValue[fz];
                found[maximum ? 0 : 1] = true;
                break;  // the map is in element order: the lowest id first
            }
        }
        if (found[0] && found[1]) solved.supports.push_back(extremes);
    }
}

bool LiveLoadSolverWrite(SolverResultWriter& writer, const CString& name, const CString& pattern, int index,
                         const VnData::LiveLoadResult& result) {
    CVnDataIndex path;
    path.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, name, pattern, index);
    return writer.Write(path, result);
}

constexpr int LiveLoadSolverForceLines = 0;
constexpr int LiveLoadSolverDisplacementLines = 1;
constexpr int LiveLoadSolverReactionLines = 2;
constexpr int LiveLoadSolverDisplacementSymbols = 6;
constexpr int LiveLoadSolverReactionSymbols = 12;

// The lines of a name written as they are made: per element its end
// forces' and end displacements' blocks, per support node its reactions'
// block, each value with the distance along the deck, the lane's offset and
// the node and element the unit load stands on, at the element ends that
// StoredLinePositions keeps a metre apart; and the same values as the group's influence surfaces: per element
// end (0 left, 1 right) the forces under codes 0 to 5 and the displacements
// under 6 to 11, per support node (no simulated element) the reactions under
// 12 to 17, every surface at the same points, stored once.
class LiveLoadSolverLineWriter : public LaneLineVisitor {
public:
    // Lines drawn and looked up at the nodes: a metre of deck is as fine as
    // a reader needs, and keeps the file growing with the deck's length, not
    // with its division.
    static constexpr double kLineSpacing = 1.0;  // m

    LiveLoadSolverLineWriter(const FrameModel& frame, SolverResultWriter& writer, const CString& name,
                             const CString& folder, const CString& key, const LaneLiveLoad& lane)
        : m_frame(frame), m_writer(writer), m_name(name), m_folder(folder), m_lane(lane), m_surfaces(folder, key) {
        for (const FrameElement& element : frame.elements) m_elements[element.id] = &element;
    }

    bool Begin(const std::vector<DeckLoadPoint>& points, const std::vector<double>& offsets) override {
        m_points.clear();
        m_positions.clear();
        const std::vector<size_t> kept = StoredLinePositions(m_frame, points, m_lane.supportNodes, kLineSpacing);
        for (const double offset : offsets) {
            for (const size_t p : kept) {
                const DeckLoadPoint& point = points[p];
                m_points.push_back({point.distance, offset, 0.0, Node(point), static_cast<unsigned>(point.element)});
                m_positions.push_back(p);
            }
        }
        m_lanePositions = m_points.size() / std::max<size_t>(offsets.size(), 1);
        std::set<int> supported;
        for (const FrameSupport& support : m_frame.supports) supported.insert(support.node);
        size_t surfaces = 0;
        for (int id : m_lane.elements) surfaces += m_elements.count(id) * 4 * VnData::Infp_SectValue::kComponentCount;
        for (int node : m_lane.supportNodes) surfaces += supported.count(node) * VnData::Infp_SectValue::kComponentCount;
        file_tools::create_directory_nested(m_folder);
        return m_surfaces.Open(m_points, surfaces);
    }

    // The element's two blocks and its surfaces' values, made on the
    // thread that made its lines.
    std::unique_ptr<LaneLinePrepared> Prepare(int id, const std::vector<std::vector<ElementResult>>& lanes) const override {
        auto prepared = std::make_unique<Prepared>();
        for (const int kind : {LiveLoadSolverForceLines, LiveLoadSolverDisplacementLines}) {
            const bool force = kind == LiveLoadSolverForceLines;
            VnData::Infp_ElementValue& block = prepared->blocks[force ? 0 : 1];
            Fill(block.m_leftSection, lanes, [force](const ElementResult& r, int k) {
                return force ? r.left.force[k] : r.left.displacement[k];
            });
            Fill(block.m_rightSection, lanes, [force](const ElementResult& r, int k) {
                return force ? r.right.force[k] : r.right.displacement[k];
            });
        }
        // An encoded block is needed no more: only its stored form waits
        // for its turn.
        for (size_t b = 0; b < prepared->blocks.size(); ++b) {
            prepared->encoded[b] = SolverResultWriter::Encode(BlockPath(id, b), prepared->blocks[b], prepared->stored[b]);
            if (prepared->encoded[b]) prepared->blocks[b] = VnData::Infp_ElementValue{};
        }
        for (const int side : {0, 1}) {
            for (int k = 0; k < VnData::Infp_SectValue::kComponentCount; ++k) {
                const auto end = [side](const ElementResult& r) -> const ElementEnd& { return side == 0 ? r.left : r.right; };
                const auto force = [&](const ElementResult& r) { return end(r).force[k]; };
                const auto displacement = [&](const ElementResult& r) { return end(r).displacement[k]; };
                prepared->surfaces.push_back({{id, side, k}, Values(lanes, force)});
                prepared->surfaces.push_back({{id, side, LiveLoadSolverDisplacementSymbols + k}, Values(lanes, displacement)});
            }
        }
        return prepared;
    }

    bool Element(int id, const std::vector<std::vector<ElementResult>>& lanes,
                 std::unique_ptr<LaneLinePrepared> made) override {
        if (!made) made = Prepare(id, lanes);
        auto& prepared = static_cast<Prepared&>(*made);
        for (size_t b = 0; b < prepared.blocks.size(); ++b) {
            const bool written = prepared.encoded[b] ? m_writer.WriteEncoded(std::move(prepared.stored[b]))
                                                     : m_writer.Write(BlockPath(id, b), prepared.blocks[b]);
            if (!written) return false;
        }
        for (const auto& [head, values] : prepared.surfaces) {
            if (!m_surfaces.Add(head, values)) return false;
        }
        return true;
    }

    bool Support(int node, const std::vector<std::vector<SupportResult>>& lanes) override {
        VnData::Infp_ElementValue block;
        Fill(block.m_leftSection, lanes, [](const SupportResult& r, int k) { return r.force[k]; });
        CVnDataIndex path;
        path.SetInfluenceNodeDataPath(Vn::STAGE_OPERATION, 0, m_name, LiveLoadSolverReactionLines, 0,
                                      static_cast<unsigned>(node));
        if (!m_writer.Write(path, block)) return false;
        for (int k = 0; k < VnData::Infp_SectValue::kComponentCount; ++k) {
            if (!AddSurface({0, node, LiveLoadSolverReactionSymbols + k}, lanes,
                            [k](const SupportResult& r) { return r.force[k]; }))
                return false;
        }
        return true;
    }

    bool End() override { return m_surfaces.Finish(); }

private:
    unsigned Node(const DeckLoadPoint& point) const {
        const FrameElement* element = m_elements.at(point.element);
        return static_cast<unsigned>(point.rightEnd ? element->rightNode : element->leftNode);
    }

    // The lines' values at the points, lane by lane.
    template <typename Result, typename Pick>
    void ForEachValue(const std::vector<std::vector<Result>>& lanes, const Pick& visit) const {
        for (size_t i = 0; i < m_points.size(); ++i) {
            const size_t lane = m_lanePositions == 0 ? 0 : i / m_lanePositions;
            visit(m_points[i], lanes[lane][m_positions[i]]);
        }
    }

    template <typename Result, typename Pick>
    void Fill(VnData::Infp_SectValue& section, const std::vector<std::vector<Result>>& lanes, const Pick& pick) const {
        ForEachValue(lanes, [&](const InfVal_Node& point, const Result& r) {
            for (int k = 0; k < VnData::Infp_SectValue::kComponentCount; ++k) {
                section.m_vecValue[static_cast<size_t>(k)].push_back(
                    {point.m_dX, point.m_dY, pick(r, k), point.m_nNodeID, point.m_nElementID});
            }
        });
    }

    template <typename Result, typename Pick>
    std::vector<double> Values(const std::vector<std::vector<Result>>& lanes, const Pick& pick) const {
        std::vector<double> values;
        values.reserve(m_points.size());
        ForEachValue(lanes, [&](const InfVal_Node&, const Result& r) { values.push_back(pick(r)); });
        return values;
    }

    template <typename Result, typename Pick>
    bool AddSurface(const CInfSurfVN_Vrnl3d::SurfaceHead& head, const std::vector<std::vector<Result>>& lanes,
                    const Pick& pick) {
        return m_surfaces.Add(head, Values(lanes, pick));
    }

    // Where an element's block b goes: 0 its forces', 1 its displacements'.
    CVnDataIndex BlockPath(int id, size_t b) const {
        CVnDataIndex path;
        path.SetInfluenceDataPath(Vn::STAGE_OPERATION, 0, m_name,
                                  b == 0 ? LiveLoadSolverForceLines : LiveLoadSolverDisplacementLines,
                                  static_cast<unsigned>(id));
        return path;
    }

    // An element's blocks, its forces' then its displacements', each
    // stored form when it has one, and its surfaces in the order they are
    // added.
    struct Prepared : LaneLinePrepared {
        std::array<VnData::Infp_ElementValue, 2> blocks;
        std::array<CVnDataFile::EncodedBlock, 2> stored;
        std::array<bool, 2> encoded{};
        std::vector<std::pair<CInfSurfVN_Vrnl3d::SurfaceHead, std::vector<double>>> surfaces;
    };

    const FrameModel& m_frame;
    SolverResultWriter& m_writer;
    const CString& m_name;
    CString m_folder;
    const LaneLiveLoad& m_lane;
    CInfSurfVN_Vrnl3d::SharedPointsWriter m_surfaces;
    std::map<int, const FrameElement*> m_elements;
    std::vector<InfVal_Node> m_points;
    std::vector<size_t> m_positions;  // each point's position among the lane's
    size_t m_lanePositions = 0;
};

bool LiveLoadSolverWriteArrangements(SolverResultWriter& writer, const CString& name, const CString& pattern,
                                     const LaneLiveLoadLines& lines) {
    // The blocks' stored forms made side by side, then handed over in their
    // order; a block that has none is written as it is.
    struct Arrangement {
        CVnDataIndex path;
        const VnData::DLiveLoadDistribute* block = nullptr;
        CVnDataFile::EncodedBlock stored;
        bool encoded = false;
    };
    std::vector<Arrangement> all;
    for (const bool left : {true, false}) {
        for (const bool maximum : {true, false}) {
            for (int k = 0; k < 6; ++k) {
                Arrangement& arrangement = all.emplace_back();
                arrangement.path.SetLiveLoadDistrubute(Vn::STAGE_OPERATION, LiveLoadSolverForceLines, 0, maximum, k, left,
                                                       name, pattern);
                arrangement.block = &lines.arrangements[left ? 1 : 0][maximum ? 1 : 0][static_cast<size_t>(k)];
            }
        }
    }
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(size_t{0}, all.size(), [&](size_t i) {
            all[i].encoded = SolverResultWriter::Encode(all[i].path, *all[i].block, all[i].stored);
        });
    });
    for (Arrangement& arrangement : all) {
        const bool written = arrangement.encoded ? writer.WriteEncoded(std::move(arrangement.stored))
                                                 : writer.Write(arrangement.path, *arrangement.block);
        if (!written) return false;
    }
    return true;
}

// Frees what it is handed on threads of its own, while the caller goes on;
// each is freed before this goes.
class LiveLoadSolverFreeAside {
public:
    LiveLoadSolverFreeAside() = default;
    ~LiveLoadSolverFreeAside() {
        for (std::thread& thread : m_threads) thread.join();
    }
    LiveLoadSolverFreeAside(const LiveLoadSolverFreeAside&) = delete;
    LiveLoadSolverFreeAside& operator=(const LiveLoadSolverFreeAside&) = delete;

    // Where no thread can be started, what it is handed is freed here.
    template <typename Held>
    void Free(Held&& held) {
        try {
            m_threads.emplace_back([gone = std::forward<Held>(held)]() mutable { Held freed = std::move(gone); });
        } catch (const std::system_error&) {
        }
    }

private:
    std::vector<std::thread> m_threads;
};

// The group's influence surfaces go in the model's "out" folder under the
// key that the post-processor looks them up by.
CString LiveLoadSolverSurfaceFolder(const CVNM_SynModel& model) { return model.GetModelFullFolder() + "/out"; }

// The surfaces of an earlier solve would answer for a group that this one
// leaves out or numbers otherwise: the numbered databases go first.
void LiveLoadSolverRemoveSurfaces(const CVNM_SynModel& model) {
    const std::filesystem::path folder = codepage::ToFsPath(model.GetModelFullFolder() + "/out");
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::filesystem::path> numbered;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::string head = "InfSurf", tail = ".vnis";
        if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) continue;
        const std::string key = name.substr(head.size(), name.size() - head.size() - tail.size());
        if (std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            numbered.push_back(entry.path());
    }
    for (const std::filesystem::path& path : numbered) std::filesystem::remove(path, error);
}

// The patterns that cannot be computed here, once per pattern.
void LiveLoadSolverReportOthers(const CVND_OperStage& stage, std::vector<std::string>& notComputed) {
    for (const CVND_HXMovingLoad& load : stage.m_vecHxLiveLoad) {
        std::set<CString> seen;
        for (const CVND_HXfbLive& pattern : load.m_vecHxfbLive) {
            if (!pattern.m_strLiveGuiFan.IsEmpty() && seen.insert(pattern.m_strLiveGuiFan).second)
                LiveLoadSolverNotComputed(load.m_strName, pattern.m_strLiveGuiFan, notComputed);
        }
    }
    // An elastic link's concurrent force is its axial force, which the lane
    // loading does not give yet.
    for (const CVND_ConcurrentReaction& group : stage.m_vecConcurrentReaction) {
        if (!group.m_vecElasticLinkID.empty())
            vn_print_info(hostlink::kMessageWarning, "同时反力组\"%s\"的弹性连接未计算", group.m_strName.GetString());
    }
    for (const CVND_InfluenceSurface& surface : stage.m_vecInfluenceSurface) {
        for (const CString* pattern : {&surface.m_strText1, &surface.m_strText2}) {
            if (!pattern->IsEmpty()) LiveLoadSolverNotComputed(surface.m_strName, *pattern, notComputed);
        }
    }
}

}  // namespace

bool SolveLiveLoads(const CVNM_SynModel& model, const CVNF_Model& operation, const FrameModel& frame,
                    SolverResultWriter& writer, std::vector<SolvedLiveLoad>& solved,
                    std::vector<std::string>& notComputed) {
    solved.clear();
    LiveLoadSolverRemoveSurfaces(model);
    if (model.GetSynModelGeneral().m_General.m_bLiveLoad == 0) return true;
    const CVND_OperStage& stage = model.m_Operation.GetVNDOperStage();
    LiveLoadSolverReportOthers(stage, notComputed);
    if (stage.m_vecZxLiveLoad.empty()) return true;
    const CGuiFanP0* code = model.GetGuiFan();
    if (!code) {
        for (const CVND_ZXMovingLoad& load : stage.m_vecZxLiveLoad) {
            CString text;
            text.Format("活载\"%s\"", load.m_strName.GetString());
            notComputed.push_back(text.str());
        }
        vn_print_info(hostlink::kMessageWarning, "模型\"%s\"没有设计规范, 活载未计算", model.GetName().GetString());
        return true;
    }
    CVnMomentAdjust adjust;
    operation.GetMomentAdjust(adjust);
    std::vector<CString> groups;
    stage.GetLiveLoadGroup(groups);
    const LiveLoadSolverRun run(model, operation, frame);
    // The lines' arrangements and the results, many small maps, are freed
    // aside once written.
    LiveLoadSolverFreeAside aside;
    // The loads of one name, in their order, per pattern.
    std::vector<CString> names;
    std::map<CString, std::vector<const CVND_ZXMovingLoad*>> byName;
    for (const CVND_ZXMovingLoad& load : stage.m_vecZxLiveLoad) {
        if (byName[load.m_strName].empty()) names.push_back(load.m_strName);
        byName[load.m_strName].push_back(&load);
    }
    for (const CString& name : names) {
        const std::vector<const CVND_ZXMovingLoad*>& loads = byName[name];
        std::vector<CString> patterns;
        std::map<CString, std::vector<VnData::LiveLoadResult>> results;
        bool linesWritten = false;
        std::vector<int> supportNodes;
        for (size_t n = 0; n < loads.size(); ++n) {
            std::set<CString> seen;
            for (const CVND_ZXfbLive& pattern : loads[n]->m_vecHxfbLive) {
                // A record without a pattern of the code loads nothing, as
                // the load-case list lists nothing for it.
                if (pattern.m_strLiveGuiFan.IsEmpty() || !seen.insert(pattern.m_strLiveGuiFan).second) continue;
                LaneLiveLoad lane;
                if (!run.Setup(*loads[n], pattern, *code, lane, notComputed)) continue;
                run.Concurrency(adjust, stage, lane);
                VnData::LiveLoadResult result;
                LaneLiveLoadLines lines;
                // The lines of a name are those of its first load, written
                // as they are made: the patterns load the same lines.
                LiveLoadSolverLineWriter written(frame, writer, name, LiveLoadSolverSurfaceFolder(model),
                                                 CMechanicsResult::InfluenceSurfaceKey(groups, name), lane);
                if (!SolveLaneLiveLoad(frame, lane, result, &lines, linesWritten ? nullptr : &written)) return false;
                linesWritten = true;
                supportNodes = lane.supportNodes;
                // The loads behind each extreme; of a name that several loads
                // share, the envelope's loads are not told apart.
                if (loads.size() == 1 && !LiveLoadSolverWriteArrangements(writer, name, pattern.m_strLiveGuiFan, lines))
                    return false;
                aside.Free(std::move(lines));
                result.MomentDiscount(&adjust);
                result.SetCaseIndex(static_cast<int>(n) + 1);
                if (loads.size() > 1 && !LiveLoadSolverWrite(writer, name, pattern.m_strLiveGuiFan,
                                                             static_cast<int>(n) + 1, result))
                    return false;
                if (results[pattern.m_strLiveGuiFan].empty()) patterns.push_back(pattern.m_strLiveGuiFan);
                results[pattern.m_strLiveGuiFan].push_back(std::move(result));
            }
        }
        for (const CString& pattern : patterns) {
            std::vector<VnData::LiveLoadResult>& each = results[pattern];
            for (size_t k = 1; k < each.size(); ++k) each.front().Merge(each[k], false);
            if (!LiveLoadSolverWrite(writer, name, pattern, 0, each.front())) return false;
            SolvedLiveLoad summary;
            summary.name = name.str();
            summary.pattern = pattern.str();
            summary.loads = static_cast<int>(each.size());
            LiveLoadSolverExtremes(each.front(), summary);
            LiveLoadSolverReactionExtremes(each.front(), supportNodes, summary);
            solved.push_back(summary);
        }
        aside.Free(std::move(results));
    }
    return true;
}

bool GetLiveLoadImpact(const CVNM_SynModel& model, const CVNF_Model& operation, const FrameModel& frame,
                       const CVND_ZXMovingLoad& load, double& frequency, double& factor) {
    const LiveLoadSolverRun run(model, operation, frame);
    LaneLiveLoad lane;
    const CGuiFanP0* code = model.GetGuiFan();
    if (!code || !run.Deck(load, lane)) {
        vn_print_info(hostlink::kMessageWarning, "活载\"%s\"没有设计规范或桥面单元, 冲击系数未计算",
                      load.m_strName.GetString());
        return false;
    }
    const std::vector<double> supported = SupportedDistances(frame, lane.deck);
    if (supported.size() != 2) {
        vn_print_info(hostlink::kMessageWarning, "活载\"%s\"的桥面不是简支梁, 冲击系数保持不变",
                      load.m_strName.GetString());
        return false;
    }
    const double recorded = LiveLoadSolverRecordSpan(load);
    const double span = recorded > 0.0 ? recorded : supported[1] - supported[0];
    const double middle = (supported[0] + supported[1]) / 2.0;
    std::vector<DeckLoadPoint> points;
    MakeDeckLoadPoints(frame, lane.deck, lane.deckStart, points);
    const FrameElement* element = nullptr;
    double length = 0.0;
    for (size_t i = 0; i + 1 < points.size() && !element; i += 2) {
        const double from = points[i].distance, to = points[i + 1].distance;
        if (from - lane.deckStart <= middle && middle <= to - lane.deckStart) {
            for (const FrameElement& candidate : frame.elements) {
                if (candidate.id == points[i].element) element = &candidate;
            }
            length = to - from;
        }
    }
    const CVNF_Element* source = element ? operation.GetFemElement(static_cast<unsigned>(element->id)) : nullptr;
    const CVND_CompElement* part = source ? source->GetCompElement() : nullptr;
    const double mass = part && length > 0.0
                            ? part->GetWeight() * LiveLoadSolverNewtonsPerKilonewton / length / LiveLoadSolverGravity
                            : 0.0;
    if (!(span > 0.0) || !(mass > 0.0) || !(element->stiffness.EIy > 0.0)) {
        vn_print_info(hostlink::kMessageWarning, "活载\"%s\"的跨中桥面单元没有质量或刚度, 冲击系数未计算",
                      load.m_strName.GetString());
        return false;
    }
    frequency = std::numbers::pi / (2.0 * span * span) * std::sqrt(element->stiffness.EIy / mass);
    if (!code->m_FormulaColl.Evaluate(LiveLoadSolverImpactFormula, {frequency}, factor)) {
        vn_print_info(hostlink::kMessageDataError, "规范\"%s\"没有给出\"%s\"", code->m_strName.GetString(),
                      LiveLoadSolverImpactFormula);
        return false;
    }
    return true;
}

}  // namespace solver
