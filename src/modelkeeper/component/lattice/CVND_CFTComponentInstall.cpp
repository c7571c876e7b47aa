// The installation of a lattice component: the lattice section instanced
// along the member, a chain of chord nodes and elements along every steel
// tube at its panel points, branch pipes between chord nodes, a section
// instance of its own tube for every node and element, and one
// construction segment "R" of all elements.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "curveworks/curves/CVND_3DPoint.h"
#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/component/general/ComponentConsSegments.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/subsection/ToleranceSort.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/common/CompareTools.h"
#include "platform/common/MathTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

// The concrete-filled-tube kind of a lattice section.
constexpr int kLatticeSectionKind = 1;
// Panel points and rows closer than this (mm) are one position.
constexpr double kThinningDistance = 1.0;
// A row closer than this (mm) to a panel point adds no position.
constexpr double kRowMergeDistance = 5000.0;
constexpr int kCFTComponentInstallLoadAgeMode = 2;
const char* const kLatticeSegment = "R";
const char* const kBranchPipeSection = "主截面";

// Positions along the member, each with its position kind.
using PositionList = std::vector<std::pair<double, int>>;

// One steel tube of the lattice section, which becomes one chain of chord nodes. The key groups
// the nodes into that chain, while the name finds the tube's ring in a section instance and begins
// its node names.
struct Tube {
    CString key;
    // 0 the first chord family (group 1), 1 the second.
    int family = 0;
    // Has to match the ring's name exactly, because FindRing compares it in the cached instances,
    // and branch pipe ends refer to the tube by this text.
    CString name;
};

// An insertion sort is used because the comparison has a tolerance: near-equal positions do not
// form the strict weak ordering that std::sort requires.
void SortPositions(PositionList& positions) {
    InsertionSort(positions.begin(), positions.end(),
                  [](const auto& a, const auto& b) { return IsLessEps(a.first, b.first); });
}

// Sorted, then every position less than the distance past the last one
// kept is dropped.
PositionList SortedAndThinned(PositionList positions, double distance) {
    // Sorting has to come first, since the loop compares an entry with the last one kept and with
    // no other.
    SortPositions(positions);
    PositionList kept;
    for (const auto& entry : positions) {
        // The distance is measured from the last kept entry, not from the last one seen. With a
        // distance of 1.0, the positions 0, 0.6 and 1.2 give 0 and 1.2: 0.6 is dropped, and 1.2 is
        // then measured from 0. The position kind of a dropped entry is lost with it.
        if (!kept.empty() && std::fabs(entry.first - kept.back().first) < distance) continue;
        kept.push_back(entry);
    }
    return kept;
}

// Flattens the position lists of all layout items into one list, where each position takes over
// the kind of its item. The order of the items does not matter for the result's order, as the list
// is sorted and thinned at the end.
PositionList PanelPoints(const std::vector<CVND_CFTLayoutItem>& items) {
    PositionList positions;
    for (const CVND_CFTLayoutItem& item : items) {
        for (const double position : item.m_vecPos) positions.emplace_back(position, item.m_nPosType);
    }
    return SortedAndThinned(std::move(positions), kThinningDistance);
}

// The panel points with every row position not within the merge distance
// of a position already listed.
PositionList MergedPositions(const PositionList& panels, const PositionList& rows) {
    // Panel points are taken over unconditionally. FindBranchEnd relies on this when it looks a
    // panel point up again in the merged list.
    PositionList merged = panels;
    for (const auto& row : rows) {
        // The test runs over the growing list, so a row also has to keep its distance from rows
        // added before it. With panels 0 and 10000 and rows 4000, 5000 and 16000, the row 4000 is
        // dropped, 5000 is added because a gap of exactly 5000 is not below the limit, and 16000
        // is added.
        const bool near = std::any_of(merged.begin(), merged.end(), [&](const auto& entry) {
            return std::fabs(entry.first - row.first) < kRowMergeDistance;
        });
        if (!near) merged.push_back(row);
    }
    // Added rows stand at the end until here. The later steps use the index in this list as the
    // place along the member, so it has to be in position order.
    SortPositions(merged);
    return merged;
}

// The first ring of that name wins. The result points into the instance, which keeps ownership,
// and is null when the instance has no such ring.
const CVND_SubSection_Ring* FindRing(const CVND_SectionInst& instance, const CString& name) {
    for (const auto& part : instance.m_vecSubSection) {
        const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(part.get());
        if (ring && ring->m_strName == name) return ring;
    }
    return nullptr;
}

// The circle of the same two tube numbers.
const CVND_SubSection_Circle* FindCore(const CVND_SectionInst& instance, const CVND_SubSection_Ring& ring) {
    for (const auto& part : instance.m_vecSubSection) {
        const auto* circle = dynamic_cast<const CVND_SubSection_Circle*>(part.get());
        if (circle && circle->m_nOption1 == ring.m_nOption1 && circle->m_nOption2 == ring.m_nOption2) return circle;
    }
    return nullptr;
}

// Gives writable access to the centre of the two kinds that have one here. Null for another kind,
// in which case CentredCopy leaves the coordinates as they are.
CVND_SectionCoor* CentreOf(CVND_SubSection& part) {
    if (auto* ring = dynamic_cast<CVND_SubSection_Ring*>(&part)) return &ring->m_Center;
    if (auto* circle = dynamic_cast<CVND_SubSection_Circle*>(&part)) return &circle->m_Center;
    return nullptr;
}

// A copy of the ring or circle with its own centre at the origin, its
// stress points moved with it.
std::unique_ptr<CVND_SubSection> CentredCopy(const CVND_SubSection& part, int main) {
    std::unique_ptr<CVND_SubSection> copy(part.Clone());
    if (!copy) return nullptr;
    if (CVND_SectionCoor* centre = CentreOf(*copy)) {
        // Both coordinates are read before the centre is zeroed, because the stress points below
        // are shifted by the old centre. A centre at (300, 200) with a stress point at (300, 700)
        // ends as a centre at (0, 0) with the point at (0, 500).
        const double cx = centre->GetX();
        const double cy = centre->GetY();
        centre->m_X.SetValue(0.0);
        centre->m_Y.SetValue(0.0);
        for (CVND_SectionStressPoint& point : copy->m_StressPointList) {
            point.m_X.SetValue(point.m_X.GetValue() - cx);
            point.m_Y.SetValue(point.m_Y.GetValue() - cy);
        }
    }
    // The geometry was changed after cloning, so anything the clone had cached for the old
    // position is discarded.
    copy->ClearCache();
    copy->m_bMainSection = main;
    return copy;
}

// A tube name, a "." and a number list; a text without "." gives neither.
void SplitBranchEnd(const CString& text, CString& tubeName, std::vector<int>& numbers) {
    tubeName.Empty();
    numbers.clear();
    // The text is cut at its first dot: "T1.3" gives the tube name "T1" and leaves "3" for the
    // number list. Both outputs are emptied beforehand, so a text without a dot leaves no values
    // of an earlier call, and BuildBranchPipes skips the item.
    const int dot = text.Find('.');
    if (dot < 0) return;
    tubeName = text.Left(dot);
    numbers = string_tools::CalQVNumber(text.Mid(dot + 1));
}

// The name links the installation steps: BuildChordNodes gives it to a node and FindBranchEnd
// composes it again to find that node. The place is the 1-based index in the merged position list,
// not in the panel points, so both sides have to count in the same list.
CString ChordNodeName(const CString& tubeName, int place) {
    CString name;
    name.Format("%s.%d", tubeName.GetString(), place);
    return name;
}

}  // namespace

// Working state of a single Install call, handed from step to step. It holds references to the
// caller's options and to the lattice section, and plain pointers to nodes the component owns, so
// it must not outlive the call or a clearing of the nodes.
struct CFTInstallRun {
    CFTInstallRun(const VnModelPreprocessingOptions& runOptions, CVND_Section& lattice, double memberLength)
        : options(runOptions), section(lattice), length(memberLength) {}

    const VnModelPreprocessingOptions& options;
    CVND_Section& section;
    double length;
    std::vector<Tube> tubes;
    // Indexed by tube family. The unmerged panel points are kept beside the merged list because
    // branch pipe numbers count panel points alone, whereas nodes are created at the merged
    // positions.
    PositionList panels[2];
    PositionList merged[2];
    // Points of the member at the merged positions, index for index with the merged list of the
    // same family. ReferencePoint depends on this match.
    std::vector<CDblPoint3> references[2];
    // The chord nodes of every tube key, in creation order.
    std::map<CString, std::vector<CVND_CompNode*>> tubeNodes;
    // The next free ids. Chord nodes and the middle nodes of branch pipes draw from the same node
    // counter, and chord and branch elements likewise share theirs, so ids do not collide between
    // the steps.
    unsigned nextNode = 1;
    unsigned nextElement = 1;
    unsigned nextSection = 1;
    // Overwritten at each ring BuildChordNodes finds, so the last tube's last ring decides the
    // material of all branch pipes.
    VND_MatInfo branchMaterial;
};

// Prepares the general data, then derives positions, cached instances and reference points before
// the old nodes, elements and sections are cleared and built anew. Chord nodes have to exist
// before the chord elements that join them and before the branch pipes, which look them up by
// name. Without a forced reinstallation, a component whose mark is not set is left alone.
void CVND_CFTComponent::Install(const VnModelPreprocessingOptions& options) {
    if (!m_pModel) return;
    if (!options.m_bReinstallAll && !GetMCompMoFlag()) return;
    set_check_type(m_General.m_strCheckType);
    m_General.FillValue(m_pModel, m_strName);
    ReCalcSegment();
    ReCalcCompNodeData();
    ResetElementSection();

    double offset = 0;
    CString text;
    // The section found at position 0 serves the whole member: later instances are made from it at
    // other positions.
    CVND_Section* section = FindNodePosSection(offset, 0.0, 0, text);
    if (!section) return;
    section->InitVarList();
    const double length = GetLength(COMP_LENGTH_CONTROL_LINE);
    if (section->m_Basic.m_nSectType != kLatticeSectionKind) return;

    CFTInstallRun run(options, *section, length);
    BuildTubeList(*section, run);
    BuildPositionLists(run);
    // One cache serves both families, so their merged positions are joined and thinned together. A
    // position that both families share gets a single instance.
    PositionList all = run.merged[0];
    all.insert(all.end(), run.merged[1].begin(), run.merged[1].end());
    // The old instances have to go before the new ones are added, since FindCacheSectionInst
    // returns the first match and would otherwise find an outdated one.
    ClearCacheSectionInst();
    for (const auto& [position, kind] : SortedAndThinned(std::move(all), kThinningDistance))
        m_vecCacheSectionInst.emplace_back(position, createSectionInst(options, section, position, length));
    for (int family = 0; family < 2; ++family) {
        for (const auto& [position, kind] : run.merged[family]) {
            CVND_3DPoint point;
            GetPoint(point, position);
            run.references[family].push_back(point);
        }
    }

    // Clearing is left until the section has been found and is known to be of the lattice kind, so
    // the early returns above keep the existing nodes, elements and sections.
    ClearCompNodes();
    ClearCompElements();
    ClearCompSections();
    BuildChordNodes(run);
    BuildChordElements(run);
    BuildBranchPipes(run);
    // The construction segments are refilled from the finished elements, so this has to follow
    // both the chord elements and the branch pipes.
    RefillConsElements(*this);
    BuildNames();
    BuildNodeIndexMap();
    // A stop on the way leaves the lattice incomplete: the mark stays, so
    // that the next recalculation installs it again.
    if (!vn_global_parameters::need_stop_calculate()) ResetMCompMoFlag();
}

// Collects the rings of the section template in their order, which later fixes the order in which
// chord nodes are numbered. A ring with the numbers 1 and 2 gets the key "1_2" and family 0; one
// with 2 and 1 gets "2_1" and family 1.
void CVND_CFTComponent::BuildTubeList(const CVND_Section& section, CFTInstallRun& run) const {
    for (const auto& part : section.m_vecSubSection) {
        const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(part.get());
        if (!ring) continue;
        Tube tube;
        tube.key.Format("%d_%d", ring->m_nOption1, ring->m_nOption2);
        tube.family = ring->m_nOption1 == 1 ? 0 : 1;
        tube.name = ring->m_strName;
        const auto same = std::find_if(run.tubes.begin(), run.tubes.end(),
                                       [&](const Tube& other) { return other.key == tube.key; });
        if (same != run.tubes.end()) {
            // One chain per tube: a second ring of the same numbers would be
            // joined to the first one's chain end to end.
            vn_print_info(hostlink::kMessageError,
                          "构件\"%s\"的格构截面\"%s\"中钢管\"%s\"与钢管\"%s\"的编号(%d, %d)相同，钢管\"%s\"不生成弦杆节点。",
                          m_strName.GetString(), section.m_Basic.GetName().GetString(), tube.name.GetString(),
                          same->name.GetString(), ring->m_nOption1, ring->m_nOption2, tube.name.GetString());
            continue;
        }
        run.tubes.push_back(tube);
    }
}

// Rows of the component's node data enter with position kind 0, so ChordNodePoint corrects their
// position. This has to run before BuildChordNodes, which appends its own nodes to the same node
// data.
void CVND_CFTComponent::BuildPositionLists(CFTInstallRun& run) const {
    run.panels[0] = PanelPoints(m_vecLayoutItem1);
    run.panels[1] = PanelPoints(m_vecLayoutItem2);
    PositionList rows;
    for (const VnCompNodeData& row : m_vecCompNodeData) rows.emplace_back(row.m_dPos, 0);
    rows = SortedAndThinned(std::move(rows), kThinningDistance);
    for (int family = 0; family < 2; ++family) run.merged[family] = MergedPositions(run.panels[family], rows);
}

// Turns a section offset (cx, cy) into a point in space, using two neighbouring reference points
// to give the direction of the member. A place with a successor uses the stretch that begins at
// it; the last place has none and uses the stretch that ends at it. With three references, places
// 0 and 1 use the pairs 0-1 and 1-2, and place 2 uses 1-2 again with the flag false.
CDblPoint3 CVND_CFTComponent::ReferencePoint(const std::vector<CDblPoint3>& references, std::size_t place, double cx,
                                             double cy) const {
    const std::size_t count = references.size();
    const CDblPoint origin(0.0, 0.0);
    const CDblPoint point(cx, cy);
    // Written as an addition because the count is unsigned: count - 1 would wrap round for an
    // empty list.
    if (place + 1 < count)
        return GetGlobalPoint(0, 0, true, references[place], references[place + 1], origin, 0.0, point, 0);
    if (count >= 2)
        return GetGlobalPoint(0, 0, false, references[count - 2], references[count - 1], origin, 0.0, point, 0);
    // A single reference gives no direction, so the offsets are returned as they stand, with x at
    // 0.
    return CDblPoint3(0.0, cx, cy);
}

// Finds where a tube's node lies at one place of the merged list. Returns false when the section
// there has no such ring, and the caller then creates no node. It may add an instance to the
// section cache.
bool CVND_CFTComponent::ChordNodePoint(CFTInstallRun& run, int tube, std::size_t place, CDblPoint3& point) {
    const Tube& chord = run.tubes[static_cast<std::size_t>(tube)];
    const auto [position, kind] = run.merged[chord.family][place];
    const std::vector<CDblPoint3>& references = run.references[chord.family];
    const CVND_SectionInst* nominal = FindCacheSectionInst(position);
    const CVND_SubSection_Ring* ring = nominal ? FindRing(*nominal, chord.name) : nullptr;
    if (!ring) return false;
    // A position kind other than 0 is taken as it is: the ring's centre in the instance at the
    // listed position gives the point directly.
    if (kind != 0) {
        point = ReferencePoint(references, place, ring->m_Center.GetX(), ring->m_Center.GetY());
        return true;
    }
    // The tube's point lies where the offset tube crosses the section
    // plane: the section is instanced again at the corrected position.
    CVND_3DPoint at;
    GetPoint(at, position);
    CDblPoint3 tangent;
    m_CtrlLine.m_Curve.TangentLine(at, tangent);
    // The correction depends on the ring's own vertical offset, so tubes at different heights can
    // get different corrected positions from one listed position.
    const double corrected = m_CtrlLine.m_Curve.GetRealPos(position, ring->m_Center.GetY(), tangent, true);
    // Tubes with the same offset arrive at the same corrected position, so an instance made for
    // one of them is found here and reused.
    CVND_SectionInst* shifted = FindCacheSectionInst(corrected);
    if (!shifted) {
        std::unique_ptr<CVND_SectionInst> made = createSectionInst(run.options, &run.section, corrected, run.length);
        shifted = made.get();
        // The vector may reallocate here, but it holds owning pointers, so the instances stay
        // where they are. The ring taken above and the ring and core that BuildChordNodes still
        // holds therefore remain valid.
        if (made) m_vecCacheSectionInst.emplace_back(corrected, std::move(made));
    }
    const CVND_SubSection_Ring* moved = shifted ? FindRing(*shifted, chord.name) : nullptr;
    if (!moved) {
        vn_print_info(hostlink::kMessageWarning, "构件\"%s\"的格构截面在位置%s处没有钢管\"%s\"，该处不生成弦杆节点。",
                      m_strName.GetString(), string_tools::num_to_string(corrected, 3).GetString(),
                      chord.name.GetString());
        return false;
    }
    // Just the offsets come from the corrected section; the reference stretch is still that of the
    // listed position.
    point = ReferencePoint(references, place, moved->m_Center.GetX(), moved->m_Center.GetY());
    return true;
}

// Walks tube by tube and, within a tube, along the member, so node ids run on through one tube
// before the next begins. A place without a ring, a core or a point yields no node, and the chain
// goes on with the next place.
void CVND_CFTComponent::BuildChordNodes(CFTInstallRun& run) {
    for (std::size_t tube = 0; tube < run.tubes.size(); ++tube) {
        const Tube& chord = run.tubes[tube];
        const PositionList& merged = run.merged[chord.family];
        for (std::size_t place = 0; place < merged.size(); ++place) {
            const CVND_SectionInst* cached = FindCacheSectionInst(merged[place].first);
            const CVND_SubSection_Ring* ring = cached ? FindRing(*cached, chord.name) : nullptr;
            if (!ring) continue;
            // Set before the core is looked for, so a ring without a concrete core counts for the
            // branch material too, although it gets no node.
            run.branchMaterial = ring->m_MatInfo;
            const CVND_SubSection_Circle* core = FindCore(*cached, *ring);
            if (!core) continue;
            CDblPoint3 point;
            if (!ChordNodePoint(run, static_cast<int>(tube), place, point)) continue;
            auto node = std::make_unique<CVND_CompNode>();
            node->m_nID = run.nextNode++;
            node->m_x = point.x;
            node->m_y = point.y;
            node->m_z = point.z;
            // The listed position is stored, not the corrected one, so nodes of different tubes at
            // one place can be looked up with the same distance.
            node->m_xStart = merged[place].first;
            // The number follows the place, not the nodes created. If the first place is skipped,
            // the tube's first node ends in ".2", which keeps the names in step with
            // FindBranchEnd.
            node->m_data.m_sFeatureName = ChordNodeName(chord.name, static_cast<int>(place) + 1);
            node->m_strTubeName = chord.name;
            node->SetComponent(this);
            CVND_CompNode* added = AddCompNode(std::move(node));
            m_vecCompNodeData.push_back(added->m_data);
            run.tubeNodes[chord.key].push_back(added);
            AddChordNodeSection(run, *added, *ring, *core);
        }
    }
}

// Gives a chord node a section of its own tube alone: the steel ring as main section and the
// concrete core beside it, both moved to the origin because the node already lies at the tube's
// centre. The parts are copies, so the cached lattice instance keeps its offsets.
void CVND_CFTComponent::AddChordNodeSection(CFTInstallRun& run, CVND_CompNode& node, const CVND_SubSection& ring,
                                            const CVND_SubSection& core) {
    auto instance = std::make_unique<CVND_SectionInst>();
    run.section.Transfer(instance.get());
    // The transfer gives the instance the lattice section's data; its parts are cleared so that
    // just this tube's two remain.
    instance->ClearSubSections();
    instance->AddSubSection(CentredCopy(ring, 1));
    instance->AddSubSection(CentredCopy(core, 0));
    instance->SetModel(m_pModel);
    instance->SetComponent(this);
    instance->SetLoadAge(m_General.m_dLoadAge, kCFTComponentInstallLoadAgeMode);
    instance->SetVertSection(m_General.m_bVerticalSect);
    const unsigned id = run.nextSection++;
    SetSectionInst(id, std::move(instance));
    // This is the node's first section id. BuildChordElements takes the front of the list, so
    // branch pipe sections may be added only behind it.
    node.m_vecCompSection.push_back(id);
}

// Creates an element between two nodes and registers it on both, for chords and branch pipes
// alike. Sections and tube name are left to the caller. The component owns the result.
CVND_CompElement* CVND_CFTComponent::AddLatticeElement(CFTInstallRun& run, CVND_CompNode& left,
                                                       CVND_CompNode& right) {
    auto element = std::make_unique<CVND_CompElement>(run.nextElement++, left.m_nID, right.m_nID);
    // The positions are copied from the nodes in the order given. For a branch pipe the left one
    // may equal or exceed the right one.
    element->m_dLeftPos = left.m_xStart;
    element->m_dRightPos = right.m_xStart;
    element->m_sConsStageName = kLatticeSegment;
    element->SetComponent(this);
    element->set_left_node(&left);
    element->set_right_node(&right);
    left.m_vecCompElement.push_back(element->m_nID);
    right.m_vecCompElement.push_back(element->m_nID);
    return AddCompElement(std::move(element));
}

void CVND_CFTComponent::BuildChordElements(CFTInstallRun& run) {
    // Keys in text order: "10_1" comes before "1_1".
    for (const auto& [key, nodes] : run.tubeNodes) {
        // Starting at 1 pairs each node with the one before it: four nodes give three elements,
        // and a tube with one node gives none.
        for (std::size_t index = 1; index < nodes.size(); ++index) {
            CVND_CompNode& left = *nodes[index - 1];
            CVND_CompNode& right = *nodes[index];
            if (left.m_vecCompSection.empty() || right.m_vecCompSection.empty()) continue;
            CVND_CompElement* element = AddLatticeElement(run, left, right);
            // The element refers to the section ids of its end nodes; no further instances are
            // made for chords.
            element->m_LeftSection = left.m_vecCompSection.front();
            element->m_RightSection = right.m_vecCompSection.front();
            element->m_strTubeName = left.m_strTubeName;
        }
    }
}

CVND_CompNode* CVND_CFTComponent::FindBranchEnd(const CFTInstallRun& run, const CString& tubeName, int number,
                                                const CVND_CFTBranchPipeItem& item) const {
    // The first letter of the name selects the family here, while BuildTubeList selects it by the
    // ring's number. The two have to agree for a tube, or its numbers are counted in the other
    // family's panel points.
    const int family = tubeName.Left(1) == "T" ? 0 : 1;
    const PositionList& panels = run.panels[family];
    if (number < 1 || static_cast<std::size_t>(number) > panels.size()) {
        vn_print_info(hostlink::kMessageDataError,
                      "构件\"%s\"的腹杆\"%s\"：钢管\"%s\"的节间点编号%d超出节间点数%d，该腹杆不生成。",
                      m_strName.GetString(), item.m_strName.GetString(), tubeName.GetString(), number,
                      static_cast<int>(panels.size()));
        return nullptr;
    }
    // Translates a panel point number into a place in the merged list. With panel points 0, 12000
    // and 24000 and a row at 6000, the merged list is 0, 6000, 12000, 24000: number 2 on tube "T1"
    // means 12000, which is place 3, so the node sought is "T1.3".
    const double position = panels[static_cast<std::size_t>(number) - 1].first;
    const PositionList& merged = run.merged[family];
    int place = -1;
    for (std::size_t index = 0; index < merged.size(); ++index) {
        if (IsEqualEps(merged[index].first, position)) {
            place = static_cast<int>(index) + 1;
            break;
        }
    }
    // Null when the chord node was skipped at that place, and the branch pipe is then left out.
    return GetCompNode(ChordNodeName(tubeName, place));
}

void CVND_CFTComponent::BuildBranchPipes(CFTInstallRun& run) {
    for (const CVND_CFTBranchPipeItem& item : m_vecBranchPipe) {
        CString startTube;
        CString endTube;
        std::vector<int> starts;
        std::vector<int> ends;
        SplitBranchEnd(item.m_strStartEnd, startTube, starts);
        SplitBranchEnd(item.m_strEndEnd, endTube, ends);
        // The two number lists are matched index by index, so they need the same length; an item
        // that does not meet this creates no pipe.
        if (startTube.IsEmpty() || endTube.IsEmpty() || starts.empty() || starts.size() != ends.size()) continue;

        for (std::size_t pair = 0; pair < starts.size(); ++pair) {
            CVND_CompNode* start = FindBranchEnd(run, startTube, starts[pair], item);
            CVND_CompNode* end = FindBranchEnd(run, endTube, ends[pair], item);
            if (!start || !end) continue;
            std::vector<CVND_CompElement*> elements;
            CVND_CFTCableNode cableNode;
            // A cable node splits the pipe in two at its ratio, where 0 is the start and 1 the
            // end. Pairs are counted from 0 in the loop but from 1 in the cable node records,
            // hence the added 1.
            if (getCableNodePos(cableNode, item.m_strName, static_cast<int>(pair) + 1)) {
                auto node = std::make_unique<CVND_CompNode>();
                node->m_nID = run.nextNode++;
                const double ratio = cableNode.m_dRatio;
                node->m_x = math_tools::GetValueByLinear(ratio, 0.0, 1.0, start->m_x, end->m_x);
                node->m_y = math_tools::GetValueByLinear(ratio, 0.0, 1.0, start->m_y, end->m_y);
                node->m_z = math_tools::GetValueByLinear(ratio, 0.0, 1.0, start->m_z, end->m_z);
                // The middle node takes the start node's position along the member and the pipe's
                // name as tube name, so a lookup by distance finds it under these two values.
                node->m_xStart = start->m_xStart;
                node->m_data.m_sFeatureName = cableNode.m_strNodeName;
                node->m_strTubeName = item.m_strName;
                node->SetComponent(this);
                CVND_CompNode* middle = AddCompNode(std::move(node));
                m_vecCompNodeData.push_back(middle->m_data);
                elements.push_back(AddLatticeElement(run, *start, *middle));
                elements.push_back(AddLatticeElement(run, *middle, *end));
            } else {
                elements.push_back(AddLatticeElement(run, *start, *end));
            }

            // A one-ring section template built for this pipe, centred on the pipe's own axis. Its
            // variables are initialised after the ring has been added, so that the ring is
            // included.
            CVND_Section branch;
            auto ring = std::make_unique<CVND_SubSection_Ring>();
            ring->m_strName = kBranchPipeSection;
            ring->m_Center.m_X.SetValue(0.0);
            ring->m_Center.m_Y.SetValue(0.0);
            ring->m_r.SetValue(item.m_dRadius);
            ring->m_t.SetValue(item.m_dThickness);
            ring->m_MatInfo = run.branchMaterial;
            ring->m_bMainSection = 1;
            branch.m_vecSubSection.push_back(std::move(ring));
            branch.InitVarList();
            for (CVND_CompElement* element : elements) {
                element->m_bBranchPipe = 1;
                element->m_strTubeName = item.m_strName;
                element->m_nBranchType = item.m_nBranchType;
                CVND_CompNode* left = element->GetLeftCompNode();
                CVND_CompNode* right = element->GetRightCompNode();
                // A split pipe gets one instance per element, each taken at its own left node.
                // Both ends of an element share the one id, and the middle node ends up with the
                // ids of both halves.
                auto instance = std::make_unique<CVND_SectionInst>();
                instance->SetModel(m_pModel);
                instance->SetComponent(this);
                branch.Transfer(instance.get());
                sectinstance request;
                request.m_dX = left->m_x;
                request.m_dY = left->m_y;
                request.m_dZ = left->m_z;
                instance->Instance(run.options, request);
                instance->SetLoadAge(m_General.m_dLoadAge, kCFTComponentInstallLoadAgeMode);
                instance->SetVertSection(m_General.m_bVerticalSect);
                // The branch template lives only for this pipe: no link to it
                // may outlive it.
                instance->SetSection(nullptr);
                const unsigned id = run.nextSection++;
                SetSectionInst(id, std::move(instance));
                element->m_LeftSection = id;
                element->m_RightSection = id;
                left->m_vecCompSection.push_back(id);
                right->m_vecCompSection.push_back(id);
            }
        }
    }
}

// Several tubes have a node at the same position, so the distance alone does not identify one; the
// tube name settles it.
CVND_CompNode* CVND_CFTComponent::GetCompNode(double distance, const CString& tubeName) const {
    if (tubeName.IsEmpty()) return CVND_CurveComponent::GetCompNode(distance, tubeName);
    for (const auto& node : m_vecCompNode) {
        if (node && IsEqualEps(node->m_xStart, distance) && node->m_strTubeName == tubeName) return node.get();
    }
    return nullptr;
}

CVND_CompNode* CVND_CFTComponent::GetCompNode(const CString& featureName) const {
    for (const auto& node : m_vecCompNode) {
        if (node && node->m_data.m_sFeatureName == featureName) return node.get();
    }
    return nullptr;
}

// Copies the record out and leaves the output untouched when none matches.
bool CVND_CFTComponent::getCableNodePos(CVND_CFTCableNode& cableNode, const CString& branchPipe, int index) const {
    for (const CVND_CFTCableNode& candidate : m_vecCableNode) {
        if (candidate.m_strBranchPipe == branchPipe && candidate.m_nIndex == index) {
            cableNode = candidate;
            return true;
        }
    }
    return false;
}

// Lists one stretch per element with its end node ids. GetConsElement_Inner groups these stretches
// by name.
void CVND_CFTComponent::GetConsStageName_Inner(
    std::vector<std::tuple<CString, unsigned, unsigned>>& segments) const {
    segments.clear();
    for (const auto& element : m_vecCompElement) {
        if (element) segments.emplace_back(element->m_sConsStageName, element->m_LeftNode, element->m_RightNode);
    }
}

void CVND_CFTComponent::GetConsElement_Inner(std::vector<ConsElements>& segments) const {
    segments.clear();
    std::vector<std::tuple<CString, unsigned, unsigned>> stretches;
    GetConsStageName_Inner(stretches);
    // The first element between each pair of nodes.
    std::map<std::pair<unsigned, unsigned>, CVND_CompElement*> byNodes;
    for (const auto& element : m_vecCompElement) {
        if (element) byNodes.emplace(std::make_pair(element->m_LeftNode, element->m_RightNode), element.get());
    }
    for (const auto& [name, left, right] : stretches) {
        const auto found = byNodes.find({left, right});
        CVND_CompElement* element = found == byNodes.end() ? nullptr : found->second;
        // Linear search keeps the segments in the order in which their names first appear. The
        // name is captured through an initialiser because C++17 does not let a lambda capture a
        // structured binding directly.
        const auto group = std::find_if(segments.begin(), segments.end(),
                                        [&stretch = name](const ConsElements& segment) {
                                            return segment.m_strName == stretch;
                                        });
        if (group != segments.end()) {
            if (element) group->m_vecElement.push_back(element);
            continue;
        }
        ConsElements& added = segments.emplace_back();
        added.m_strName = name;
        // Taken after the new entry was added, so the first segment gets id 1.
        added.m_nID = static_cast<int>(segments.size());
        if (element) added.m_vecElement.push_back(element);
    }
}

// The name alone selects the elements. The list receives pointers that stay owned by the
// component, so a reinstallation makes them invalid.
void CVND_CFTComponent::GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& elements, const CString& name,
                                                  unsigned id) const {
    (void)id;
    elements.clear();
    for (const auto& element : m_vecCompElement) {
        if (element && element->m_sConsStageName == name) elements.push_back(element.get());
    }
}
