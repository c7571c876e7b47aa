// The three steps of a curve component's section installation: element
// ends at rows that name a section, ends fitted between them, and ends
// inside blocks, which take the section of the block's own component.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/parallel_pipeline.h>
#include <tbb/partitioner.h>

#include "modelkeeper/component/curve/AddUsedSection.h"
#include "modelkeeper/component/curve/NodeSectionRequest.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/curve/SectionInstInterpolation.h"
#include "modelkeeper/component/curve/SectionRangeSearch.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/section/subsection/SubSectionOrder.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "modelkeeper/section/instance/SectionInstReuse.h"
#include "modelkeeper/section/instance/SectionTemplateCopies.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"
#include "platform/common/CompareTools.h"
#include "platform/common/IndicesWhere.h"
#include "platform/common/StringTools.h"
#include "platform/common/TaskBuiltItems.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBuffer.h"

namespace {

constexpr int kCurveComponentSectionStepsModeInterpolate = 1;
constexpr int kCurveComponentSectionStepsModeThroughAll = 2;
constexpr int kCurveComponentSectionStepsSideStarting = 0;
constexpr int kSideEnding = 1;
// Instances take the component's loading age into both age slots.
constexpr int kLoadAgeBothSlots = 2;
constexpr int kCurveComponentSectionStepsNumberDigits = 8;
constexpr int kCurveComponentSectionStepsNumericalSection = -999;
const char* const kNoLeftNode = "单元[%d]的左节点不存在。";
const char* const kNoRightNode = "单元[%d]的右节点不存在。";
const char* const kNoLeftSection = "构件\"%s\"单元[%d]的左节点无匹配的截面";
const char* const kNoRightSection = "构件\"%s\"单元[%d]的右节点无匹配的截面";

bool HasVirtualCrossbeam(const CVND_Section& section) {
    for (const auto& subSection : section.m_vecSubSection) {
        if (SubSectionAs<CVND_SubSection_VirtualCrossbeam>(subSection.get())) return true;
    }
    return false;
}

// Both nodes of the element, or false after the step's message.
bool EndNodes(const CVND_CompElement& element, int number, CVND_CompNode*& left, CVND_CompNode*& right) {
    left = element.GetLeftCompNode();
    right = element.GetRightCompNode();
    if (!left) vn_print_info(hostlink::kMessageError, kNoLeftNode, number);
    else if (!right) vn_print_info(hostlink::kMessageError, kNoRightNode, number);
    return left && right;
}

// The user's properties of a numerical section do not carry over to a
// fitted one, which is computed from its geometry; true when any were
// dropped.
bool DropUserProperties(CVND_SectionInst& section) {
    bool dropped = false;
    if (section.m_nSectionKind == kCurveComponentSectionStepsNumericalSection) {
        section.m_mapUserProperty.clear();
        dropped = true;
    }
    for (const auto& subSection : section.m_vecSubSection) {
        if (!subSection || subSection->m_nShapeType != kCurveComponentSectionStepsNumericalSection) continue;
        subSection->m_mapProperty.clear();
        dropped = true;
    }
    return dropped;
}

// The locks of the anchor instances of one fitting, taken in address
// order so that two fittings sharing anchors cannot wait on each other.
// Fitting puts the coordinate outlines of its anchors in order, and only
// those; the caches of other sub-sections keep locks of their own, so an
// anchor without coordinate outlines is fitted from without a lock.
class FittingAnchorLocks {
public:
    explicit FittingAnchorLocks(const std::vector<SectionInstAtPos>& anchors) {
        for (const SectionInstAtPos& anchor : anchors) {
            if (anchor.second && HasCoordinateOutline(*anchor.second)) m_locks.push_back(&LockOf(anchor.second));
        }
        std::sort(m_locks.begin(), m_locks.end());
        m_locks.erase(std::unique(m_locks.begin(), m_locks.end()), m_locks.end());
        for (std::mutex* lock : m_locks) lock->lock();
    }
    ~FittingAnchorLocks() { Release(); }
    void Release() {
        for (auto lock = m_locks.rbegin(); lock != m_locks.rend(); ++lock) (*lock)->unlock();
        m_locks.clear();
    }
    FittingAnchorLocks(const FittingAnchorLocks&) = delete;
    FittingAnchorLocks& operator=(const FittingAnchorLocks&) = delete;

private:
    static bool HasCoordinateOutline(const CVND_SectionInst& anchor) {
        for (const auto& subSection : anchor.m_vecSubSection) {
            if (SubSectionAs<CVND_SubSection_Coord>(subSection.get())) return true;
        }
        return false;
    }
    // Striped by address: a shared stripe only makes two fittings wait.
    static std::mutex& LockOf(const CVND_SectionInst* anchor) {
        constexpr std::size_t kStripes = 256;
        static std::mutex stripes[kStripes];
        return stripes[(reinterpret_cast<std::uintptr_t>(anchor) / alignof(CVND_SectionInst)) % kStripes];
    }
    std::vector<std::mutex*> m_locks;
};

}  // namespace

namespace {

// What every step does to a new instance and where it goes: the
// component's loading age and section direction, its model and component
// (which its sub-sections name too), then the next id. The preparing runs in
// the tasks that make the instances, so that the storing, in loop order on
// one thread, only numbers and files them.
void PrepareForStore(CVND_CurveComponent& component, CVND_SectionInst& section) {
    section.SetLoadAge(component.m_General.m_dLoadAge, kLoadAgeBothSlots);
    section.SetVertSection(component.m_General.m_bVerticalSect);
    section.SetModel(component.GetModel());
    section.SetComponent(&component);
}

using SectionInstMap = decltype(CVND_Component::m_mapCompSection);

// A numbered instance stored in the map under its id. The ids of one
// installation only grow, so each goes in at the end of the map; an id
// already taken takes the new instance in its place. The map's node is made
// here, on the storing thread: one made by the task that made the instance
// would have to be fetched from that task's core to be linked in, which
// costs more than making it.
CVND_SectionInst* StoreNumbered(SectionInstMap& instances, unsigned id, std::unique_ptr<CVND_SectionInst> section) {
    CVND_SectionInst* const stored = section.get();
    const auto place = instances.try_emplace(instances.end(), id, std::move(section));
    if (place->second.get() != stored) place->second = std::move(section);
    return stored;
}

// A prepared instance stored in the map under the next id.
CVND_SectionInst* StorePrepared(SectionInstMap& instances, std::unique_ptr<CVND_SectionInst> section,
                                TempInsSection& run) {
    const unsigned id = static_cast<unsigned>(++run.m_nCounter);
    if (section) section->set_id(static_cast<int>(id));
    return StoreNumbered(instances, id, std::move(section));
}

CVND_SectionInst* StorePrepared(CVND_CurveComponent& component, std::unique_ptr<CVND_SectionInst> section,
                                TempInsSection& run) {
    return StorePrepared(component.m_mapCompSection, std::move(section), run);
}

CVND_SectionInst* Store(CVND_CurveComponent& component, std::unique_ptr<CVND_SectionInst> section,
                        TempInsSection& run) {
    PrepareForStore(component, *section);
    return StorePrepared(component, std::move(section), run);
}

// The instances of the map, whose ids are all below those of later, go
// in front of them, each after the one before; later ends up in the map
// with both, and a later instance keeps an id that both have.
void PutInFront(SectionInstMap& map, SectionInstMap& later) {
    const auto front = later.begin();
    while (!map.empty()) later.insert(front, map.extract(map.begin()));
    map.swap(later);
}

// A new instance of the template at x for the node at an end of the
// element, ready to be stored; built into the spare when one is given.
std::unique_ptr<CVND_SectionInst> NewSectionInst(CVND_CurveComponent& component,
                                                 const VnModelPreprocessingOptions& options, CVND_Section& section,
                                                 const sectinstance& request, const CVND_CompElement& element,
                                                 std::unique_ptr<CVND_SectionInst> spare) {
    SpareSubSections subSections;
    std::unique_ptr<CVND_SectionInst> instance =
        ReusedSectionInst(std::move(spare), &subSections, ReuseBuild::kTemplateTransfer);
    // The transfer of the template builds into the sub-sections the
    // instance holds.
    instance->m_vecSubSection = std::move(subSections);
    instance->SetModel(component.GetModel());
    instance->SetComponent(&component);
    section.Transfer(instance.get());
    CVND_CurveComponent::SetVirtualCrossbeamLength(&element, instance.get());
    instance->Instance(options, request);
    instance->set_position(CString());
    if (component.m_General.m_nMirror != 0) {
        instance->MirrorX();
        for (const auto& subSection : instance->m_vecSubSection) sortSingleSubSection(subSection.get());
        for (CVND_SubSection* origin : instance->origin_subsections()) sortSingleSubSection(origin);
    }
    PrepareForStore(component, *instance);
    return instance;
}

// One end of an element at a row that names a section. A task finds the
// end's template, and another instances it; whether the end shares the
// instance of the element before, and which templates the run uses, are
// decided in loop order between the two. The messages that finding and
// instancing print are held until the ends are stored in loop order.
struct NamedEndSlot {
    CVND_CompNode* node = nullptr;
    double x = 0;
    bool named = false;
    // No template: the end is reported and the element's later end left.
    bool failed = false;
    bool sharesPrevious = false;
    CVND_Section* section = nullptr;
    // The offset and the position text the search gives with the template.
    double offset = 0;
    CString text;
    hostlink::MessageBuffer messages;
    std::unique_ptr<CVND_SectionInst> instance;
};

// One for each place of the component's element list, a null element's
// too, so that the slot before is the element before.
struct NamedElementSlot {
    CVND_CompElement* element = nullptr;
    int number = 0;
    bool hasNodes = false;
    hostlink::MessageBuffer messages;
    NamedEndSlot left;
    NamedEndSlot right;
};

// Elements per task of the finding: a few rows' searches each.
constexpr std::size_t kNamedElementsPerTask = 16;
// Ends per task of the instancing: one instancing outweighs its
// scheduling many times.
constexpr std::size_t kNamedEndsPerTask = 1;

// The instance of the end before is stored: its end named a section and
// the section was found.
bool EndsWithOwnInstance(const NamedElementSlot& slot) {
    return slot.element && slot.right.named && !slot.right.failed;
}

}  // namespace

void CVND_CurveComponent::Install_SectionStep1(const VnModelPreprocessingOptions& options, TempInsSection& run) {
    m_vecNodeSectionPos.clear();
    const bool composite = IsCompositeBeam();
    const char* const name = m_strName.GetString();
    // Each slot is built by the task that finds its element.
    TaskBuiltItems<NamedElementSlot> slots(m_vecCompElement.size());
    const auto findEnd = [&](NamedEndSlot& end, CVND_CompNode* node, double x, int side, const char* missing,
                             int number) {
        end.node = node;
        end.x = x;
        end.named = true;
        end.section = FindNodePosSection(end.offset, x, side, end.text);
        if (end.section) return;
        const hostlink::MessageBufferScope held(end.messages);
        vn_print_info(hostlink::kMessageError, missing, name, number);
        end.failed = true;
    };
    const auto find = [&](std::size_t i) {
        NamedElementSlot& slot = slots.Build(i);
        slot.element = m_vecCompElement[i].get();
        slot.number = static_cast<int>(i + 1);
        if (!slot.element) return;
        const CVND_CompElement& element = *slot.element;
        CVND_CompNode* left = nullptr;
        CVND_CompNode* right = nullptr;
        {
            const hostlink::MessageBufferScope held(slot.messages);
            slot.hasNodes = EndNodes(element, slot.number, left, right);
        }
        if (!slot.hasNodes) return;
        if (left->m_data.m_bInBlockR == 0 && IsSectPosNode(left->m_data, element.m_dLeftPos)) {
            findEnd(slot.left, left, element.m_dLeftPos, kCurveComponentSectionStepsSideStarting, kNoLeftSection,
                    slot.number);
            if (slot.left.failed) return;
        }
        if (right->m_data.m_bInBlockL == 0 && IsSectPosNode(right->m_data, element.m_dRightPos))
            findEnd(slot.right, right, element.m_dRightPos, kSideEnding, kNoRightSection, slot.number);
    };
    // The tasks read only the rows, the ranges and the section table; the
    // caller's tolerance holds on every thread.
    const double precision = compare_tools::m_precision;
    const auto findAll = [&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, slots.size(), kNamedElementsPerTask),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              const compare_tools::precision_guard tolerance(precision);
                              const SectionRangeSearchScope rangeSearch(m_vecSectionRange);
                              for (std::size_t i = part.begin(); i != part.end(); ++i) find(i);
                          });
    };
    // The finding needs no spares: they are gathered alongside it, for the
    // instancing below.
    SpareSectionInsts* const spares = run.m_pSpareInstances;
    if (spares) {
        tbb::parallel_invoke([spares] { spares->Gather(); }, findAll);
    } else {
        findAll();
    }

    // In loop order: a left end takes the instance of the element before
    // when that element's right end has one of its own of the same template
    // (the same search at the same place), and the templates used are
    // readied in the order one thread meets them, before any is copied.
    std::vector<std::pair<NamedElementSlot*, NamedEndSlot*>> instanced;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        NamedElementSlot& slot = slots[i];
        if (slot.left.named && !slot.left.failed) {
            slot.left.sharesPrevious = i > 0 && EndsWithOwnInstance(slots[i - 1]) &&
                                       slots[i - 1].right.section == slot.left.section &&
                                       !HasVirtualCrossbeam(*slot.left.section);
            if (!slot.left.sharesPrevious) {
                AddUsedSection(run.m_vecUsedSection, slot.left.section);
                instanced.emplace_back(&slot, &slot.left);
            }
        }
        if (slot.right.named && !slot.right.failed) {
            AddUsedSection(run.m_vecUsedSection, slot.right.section);
            instanced.emplace_back(&slot, &slot.right);
        }
    }

    // A task reads only the templates and writes only its own end; it
    // instances on its thread's own copies of the templates.
    SectionTemplateCopies* templates = run.m_pTemplateCopies;
    std::optional<SectionTemplateCopies> ownTemplates;
    if (!templates) templates = &ownTemplates.emplace();
    // The k-th instanced end is built into the k-th spare of the step.
    const std::size_t firstSpare = spares ? spares->Reserve(instanced.size()) : 0;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, instanced.size(), kNamedEndsPerTask),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          const compare_tools::precision_guard tolerance(precision);
                          const SectionTemplateCopiesScope working(*templates);
                          for (std::size_t k = part.begin(); k != part.end(); ++k) {
                              const NamedElementSlot& slot = *instanced[k].first;
                              NamedEndSlot& end = *instanced[k].second;
                              const hostlink::MessageBufferScope held(end.messages);
                              const sectinstance request =
                                  NodeSectionRequest(run.m_dLength, end.x - end.offset, *end.node,
                                                     run.m_mapNodeVariable, end.text, composite, CString());
                              end.instance = NewSectionInst(*this, options, *end.section, request, *slot.element,
                                                            spares ? spares->Take(firstSpare + k) : nullptr);
                          }
                      },
                      tbb::simple_partitioner());

    // Stored in loop order, so that ids and messages come as one thread
    // gives them.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        NamedElementSlot& slot = slots[i];
        slot.messages.Emit();
        if (!slot.hasNodes) continue;
        CVND_CompElement* element = slot.element;
        if (slot.left.named) {
            slot.left.messages.Emit();
            if (slot.left.failed) continue;
            if (slot.left.sharesPrevious) {
                const CVND_CompElement* previous = slots[i - 1].element;
                element->m_LeftSection = previous->m_RightSection;
                element->set_left_section(previous->right_section());
            } else {
                element->set_left_section(StorePrepared(*this, std::move(slot.left.instance), run));
            }
            slot.left.node->m_vecCompSection.push_back(element->m_LeftSection);
            SectionInstItemAtInOrder(m_vecNodeSectionPos, element->m_dLeftPos).m_nRightId = element->m_LeftSection;
        }
        if (slot.right.named) {
            slot.right.messages.Emit();
            if (slot.right.failed) continue;
            element->set_right_section(StorePrepared(*this, std::move(slot.right.instance), run));
            slot.right.node->m_vecCompSection.push_back(element->m_RightSection);
            SectionInstItemAtInOrder(m_vecNodeSectionPos, element->m_dRightPos).m_nLeftId = element->m_RightSection;
        }
    }
    SortSectionInstItems(m_vecNodeSectionPos);
}


namespace {

// One end of an element that step 2 fits: which ends need fitting is
// decided first, a task fits the instance and prepares it for storing,
// and the messages that deciding and fitting print are held until the
// ends are stored in loop order.
struct FittedEndSlot {
    CVND_CompNode* node = nullptr;
    bool needed = false;
    // The spare the fitting builds into: one for each needed end, in loop
    // order.
    std::size_t spare = 0;
    hostlink::MessageBuffer messages;
    std::unique_ptr<CVND_SectionInst> fitted;
    // The id the task gave it; 0 before.
    unsigned id = 0;
};

struct FittedElementSlot {
    CVND_CompElement* element = nullptr;
    int number = 0;
    bool hasNodes = false;
    // What finding the element's nodes printed.
    hostlink::MessageBuffer messages;
    FittedEndSlot left;
    FittedEndSlot right;
};

// Elements per task: enough that a task outweighs its scheduling, few
// enough that the work spreads over the threads.
constexpr std::size_t kFittedElementsPerTask = 8;

// The element's link to the instance at its left or right end.
void LinkEnd(CVND_CompElement& element, CVND_SectionInst* instance, bool leftEnd) {
    if (leftEnd) {
        element.set_left_section(instance);
    } else {
        element.set_right_section(instance);
    }
}

// The fitted ends of an element numbered as the storing will number them
// while no end before them failed: the next ids, left end before right,
// none from an end that failed on; the element links to them. Numbering
// and linking in the task that fitted them spares the storing, in loop
// order on one thread, the writes to memory another thread last wrote.
void NumberFitted(FittedElementSlot& slot, unsigned& nextId) {
    if (!slot.hasNodes) return;
    const auto number = [&](FittedEndSlot& end, bool leftEnd) {
        if (!end.needed) return true;
        if (!end.fitted) return false;
        CVND_SectionInst* instance = end.fitted.get();
        end.id = nextId;
        instance->set_id(static_cast<int>(nextId));
        ++nextId;
        LinkEnd(*slot.element, instance, leftEnd);
        return true;
    };
    if (number(slot.left, true)) number(slot.right, false);
}

}  // namespace

void CVND_CurveComponent::Install_SectionStep2(const VnModelPreprocessingOptions& options, TempInsSection& run) {
    const char* const name = m_strName.GetString();
    // A slot for each element there is, built by the task that decides it.
    std::vector<std::size_t> present;
    present.reserve(m_vecCompElement.size());
    for (std::size_t i = 0; i < m_vecCompElement.size(); ++i)
        if (m_vecCompElement[i]) present.push_back(i);
    TaskBuiltItems<FittedElementSlot> slots(present.size());
    // Which ends need fitting is decided on every thread, each slot holding
    // what finding its nodes prints until it is stored.
    const auto decide = [this](FittedElementSlot& slot) {
        const CVND_CompElement& element = *slot.element;
        CVND_CompNode* left = nullptr;
        CVND_CompNode* right = nullptr;
        {
            const hostlink::MessageBufferScope held(slot.messages);
            slot.hasNodes = EndNodes(element, slot.number, left, right);
        }
        if (!slot.hasNodes) return;
        slot.left.node = left;
        slot.left.needed = left->m_data.m_bInBlockR == 0 && !IsSectPosNode(left->m_data, element.m_dLeftPos);
        slot.right.node = right;
        slot.right.needed = right->m_data.m_bInBlockL == 0 && !IsSectPosNode(right->m_data, element.m_dRightPos);
    };
    SpareSectionInsts* const spares = run.m_pSpareInstances;
    // The ends that need fitting take the spares in loop order, left end
    // before right, from the first index of their group on.
    const auto takeSpareIndexes = [](FittedElementSlot& slot, std::size_t& next) {
        if (slot.left.needed) slot.left.spare = next++;
        if (slot.right.needed) slot.right.spare = next++;
    };

    // A task reads only the rows, the ranges and the instances of step 1,
    // and writes only its own slots and its own elements' links to their
    // ends; the templates it evaluates on are its thread's own copies. The
    // caller's tolerance holds on every thread.
    const double precision = compare_tools::m_precision;
    const bool composite = IsCompositeBeam();
    SectionTemplateCopies* templates = run.m_pTemplateCopies;
    std::optional<SectionTemplateCopies> ownTemplates;
    if (!templates) templates = &ownTemplates.emplace();
    // Where an end is, as its messages and its fitted instance's position
    // text say: "构件[name]单元[number]的左节点处" or "…的右节点处". It is put
    // together piece by piece: a format would cost more than the fitting's
    // own arithmetic.
    const std::string labelStart = std::string("构件[") + name + "]单元[";
    const auto fit = [&](FittedElementSlot& slot, FittedEndSlot& end, bool leftEnd) {
        std::string place;
        place.reserve(labelStart.size() + 32);
        place += labelStart;
        place += std::to_string(slot.number);
        place += leftEnd ? "]的左节点处" : "]的右节点处";
        const CString label(std::move(place));
        const double x = leftEnd ? slot.element->m_dLeftPos : slot.element->m_dRightPos;
        const CString& text = leftEnd ? end.node->m_data.m_strRightSectPos : end.node->m_data.m_strLeftSectPos;
        const hostlink::MessageBufferScope held(end.messages);
        std::unique_ptr<CVND_SectionInst> fitted = GenerateNodeSectionInst(
            options, NodeSectionRequest(run.m_dLength, x, *end.node, run.m_mapNodeVariable, text, composite, label),
            spares ? spares->Take(end.spare) : nullptr);
        if (!fitted) return;
        SetVirtualCrossbeamLength(slot.element, fitted.get());
        PrepareForStore(*this, *fitted);
        end.fitted = std::move(fitted);
    };
    // An element whose left end fails keeps its right end unfitted, as it
    // always has.
    SectionInstMap fittedInstances;
    // An end its task numbered with the next id goes in as it is; after an
    // end that failed, the ids its task gave are too high: numbered again,
    // its element linked again.
    const auto storeEnd = [&](FittedElementSlot& slot, FittedEndSlot& end, bool leftEnd) {
        const auto id = static_cast<unsigned>(run.m_nCounter + 1);
        if (end.id == id) {
            ++run.m_nCounter;
            StoreNumbered(fittedInstances, id, std::move(end.fitted));
        } else {
            LinkEnd(*slot.element, StorePrepared(fittedInstances, std::move(end.fitted), run), leftEnd);
        }
        end.node->m_vecCompSection.push_back(id);
    };
    const auto store = [&](FittedElementSlot& slot) {
        slot.messages.Emit();
        if (!slot.hasNodes) return;
        if (slot.left.needed) {
            slot.left.messages.Emit();
            if (!slot.left.fitted) {
                vn_print_info(hostlink::kMessageError, kNoLeftSection, name, slot.number);
                // The right end is left without an instance, as it always
                // has been; when it could not be fitted either, it says why.
                if (slot.right.needed && !slot.right.fitted) {
                    slot.right.messages.Emit();
                    vn_print_info(hostlink::kMessageError, kNoRightSection, name, slot.number);
                }
                return;
            }
            storeEnd(slot, slot.left, true);
        }
        if (slot.right.needed) {
            slot.right.messages.Emit();
            if (!slot.right.fitted) {
                vn_print_info(hostlink::kMessageError, kNoRightSection, name, slot.number);
                return;
            }
            storeEnd(slot, slot.right, false);
        }
    };

    // Groups of elements are fitted in parallel and stored in loop order as
    // soon as the groups before them are, so that ids and messages come as
    // one thread gives them while the storing keeps pace with the fitting.
    // The fitted instances go into a map of their own until the fitting is
    // done: the tasks look their anchors up in the component's, which holds
    // those of step 1. The storing prints where the caller's thread would.
    hostlink::MessageBuffer* const callerMessages = hostlink::CurrentMessageBuffer();
    const std::size_t groups = (slots.size() + kFittedElementsPerTask - 1) / kFittedElementsPerTask;
    const auto group = [&](std::size_t index) {
        return std::pair(index * kFittedElementsPerTask, std::min(slots.size(), (index + 1) * kFittedElementsPerTask));
    };
    // The deciding reads only the elements and their nodes and writes only
    // its own slots, so it runs on every thread before the pipeline: in the
    // pipeline's serial first stage it held up the fitting on many threads.
    std::vector<std::size_t> endsToFit(groups, 0);
    tbb::parallel_for(std::size_t{0}, groups, [&](std::size_t index) {
        const compare_tools::precision_guard tolerance(precision);
        const SectionRangeSearchScope rangeSearch(m_vecSectionRange);
        const auto [first, last] = group(index);
        for (std::size_t k = first; k != last; ++k) {
            FittedElementSlot& slot = slots.Build(k);
            slot.element = m_vecCompElement[present[k]].get();
            slot.number = static_cast<int>(present[k] + 1);
            decide(slot);
            endsToFit[index] += (slot.left.needed ? 1 : 0) + (slot.right.needed ? 1 : 0);
        }
    });
    // Each group's spares and its ids as if no end failed: one of each for
    // each end to fit.
    std::vector<std::size_t> firstSpare(groups, 0);
    std::vector<unsigned> firstId(groups, 0);
    unsigned nextId = static_cast<unsigned>(run.m_nCounter) + 1;
    for (std::size_t index = 0; index < groups; ++index) {
        if (spares) firstSpare[index] = spares->Reserve(endsToFit[index]);
        firstId[index] = nextId;
        nextId += static_cast<unsigned>(endsToFit[index]);
    }
    std::size_t nextGroup = 0;
    tbb::parallel_pipeline(
        std::max<std::size_t>(groups, 1),
        tbb::make_filter<void, std::size_t>(tbb::filter_mode::serial_in_order,
                                            [&](tbb::flow_control& control) -> std::size_t {
                                                if (nextGroup == groups) {
                                                    control.stop();
                                                    return nextGroup;
                                                }
                                                return nextGroup++;
                                            }) &
            tbb::make_filter<std::size_t, std::size_t>(
                tbb::filter_mode::parallel,
                [&](std::size_t index) {
                    const compare_tools::precision_guard tolerance(precision);
                    const SectionRangeSearchScope rangeSearch(m_vecSectionRange);
                    const SectionTemplateCopiesScope working(*templates);
                    const auto [first, last] = group(index);
                    std::size_t nextSpare = firstSpare[index];
                    unsigned groupId = firstId[index];
                    for (std::size_t k = first; k != last; ++k) {
                        if (spares) takeSpareIndexes(slots[k], nextSpare);
                        if (slots[k].left.needed) fit(slots[k], slots[k].left, true);
                        if (slots[k].right.needed) fit(slots[k], slots[k].right, false);
                        NumberFitted(slots[k], groupId);
                    }
                    return index;
                }) &
            tbb::make_filter<std::size_t, void>(tbb::filter_mode::serial_in_order, [&](std::size_t index) {
                std::optional<hostlink::MessageBufferScope> held;
                if (callerMessages) held.emplace(*callerMessages);
                const compare_tools::precision_guard tolerance(precision);
                const auto [first, last] = group(index);
                for (std::size_t k = first; k != last; ++k) store(slots[k]);
            }));
    PutInFront(m_mapCompSection, fittedInstances);
}

bool CVND_CurveComponent::ReportMissingAnchors(const SectionRangeItem& range,
                                               const std::vector<std::pair<double, unsigned>>& anchorIds,
                                               const CString& place) const {
    const std::vector<std::pair<double, CString>> missing =
        MissingRangeAnchors(range, anchorIds, [this](unsigned id) { return GetSectionInst(id) != nullptr; });
    for (const auto& [x, name] : missing) {
        const CString at = string_tools::num_to_string(x / 1000, kCurveComponentSectionStepsNumberDigits);
        const bool inTable = m_pModel && !name.IsEmpty() && m_pModel->GetSectionTable().GetSection(name);
        if (inTable) {
            vn_print_info(hostlink::kMessageError, "%s拟合所需的距起点[%s]m处的截面\"%s\"未能生成，不予拟合。",
                          place.GetString(), at.GetString(), name.GetString());
        } else {
            vn_print_info(hostlink::kMessageError, "%s拟合所需的距起点[%s]m处的截面\"%s\"在截面表中不存在，不予拟合。",
                          place.GetString(), at.GetString(), name.GetString());
        }
    }
    return !missing.empty();
}

std::unique_ptr<CVND_SectionInst> CVND_CurveComponent::GenerateNodeSectionInst(const VnModelPreprocessingOptions& options,
                                                                               const sectinstance& request,
                                                                               std::unique_ptr<CVND_SectionInst> spare) {
    const double x = request.m_dPos;
    const SectionRangeItem* range = FindRangeInside(m_vecSectionRange, x);
    if (!range) return nullptr;
    const std::vector<std::pair<double, unsigned>> anchorIds = RangeAnchorIdsInOrder(*range, m_vecNodeSectionPos);
    std::vector<SectionInstAtPos> anchors;
    anchors.reserve(anchorIds.size());
    for (const auto& anchor : anchorIds) {
        if (CVND_SectionInst* section = GetSectionInst(anchor.second)) anchors.emplace_back(anchor.first, section);
    }
    if (range->m_nFitMode == kCurveComponentSectionStepsModeInterpolate ||
        range->m_nFitMode == kCurveComponentSectionStepsModeThroughAll) {
        if (ReportMissingAnchors(*range, anchorIds, request.m_strText)) return nullptr;
    }
    const CString text = request.m_strText + "拟合";
    // The fitting puts the anchors' outlines in order: one fitting at a time
    // on an anchor.
    FittingAnchorLocks anchorLocks(anchors);
    std::unique_ptr<CVND_SectionInst> fitted;
    if (range->m_nFitMode == kCurveComponentSectionStepsModeInterpolate) {
        if (!anchors.empty())
            fitted = InterpolateSectionInstLinear(anchors.front().first, anchors.front().second, anchors.back().first,
                                                  anchors.back().second, x, text, std::move(spare));
    } else if (range->m_nFitMode == kCurveComponentSectionStepsModeThroughAll) {
        fitted = GetSectionInstAtPos(text, x, anchors, std::move(spare));
    } else {
        vn_print_info(hostlink::kMessageError, "构件\"%s\"的位置\"%s\"处的截面为不拟合，但该位置前后截面名称不同，无法换算。",
                      m_strName.GetString(), string_tools::num_to_string(x, kCurveComponentSectionStepsNumberDigits).GetString());
        return nullptr;
    }
    anchorLocks.Release();
    if (!fitted || fitted->GetSubSectionCount() == 0) return fitted;
    if (DropUserProperties(*fitted)) {
        CString place;
        if (const CVND_CompNode* node = GetCompNode(x, CString())) {
            place.Format("构件[%s]中节点[%u]", m_strName.GetString(), node->m_nID);
        } else {
            place.Format("构件[%s]中距起点的距离为[%s]m", m_strName.GetString(),
                         string_tools::num_to_string(x / 1000, kCurveComponentSectionStepsNumberDigits).GetString());
        }
        vn_print_info(hostlink::kMessageWarning, "%s处, 未指定截面特性, 将按截面几何参数计算。", place.GetString());
    }
    fitted->Instance(options, request);
    return fitted;
}

namespace {

// A copy of the instance the block's own component has at the row's place
// in the block, for the node at one end of the element; null (reported)
// when the model has no such component or it has no instance there.
CVND_SectionInst* CopyBlockSection(CVND_CurveComponent& component, const VnModelPreprocessingOptions& options,
                                   TempInsSection& run, const CVND_CompElement& element, const CVND_CompNode& node,
                                   double x, int side, bool leftEnd, int number) {
    const VnCompNodeData& row = node.m_data;
    CVNM_SynModel* model = component.GetModel();
    const CVNM_Component* entry = model ? model->m_ComponentTable.GetComponent(row.m_strSectComponent, 0) : nullptr;
    const CVND_Component* owner = entry ? entry->GetComponent() : nullptr;
    if (!owner) {
        vn_print_info(hostlink::kMessageError, "构件\"%s\"单元[%d]的%s截面位于块上，但块所属的构件\"%s\"不存在，请检查块的属性。",
                      component.m_strName.GetString(), number, leftEnd ? "左" : "右",
                      row.m_strSectComponent.GetString());
        return nullptr;
    }
    const char* const missing = leftEnd ? "单元[%d]的左截面位于块上，但求不到，请检查块的属性。"
                                        : "单元[%d]的右截面位于块上，但求不到，请检查块的属性。";
    const CVND_SectionInst* found = owner->FindSectionInst(&component, row.m_dBlockPos, side);
    if (!found) {
        vn_print_info(hostlink::kMessageError, missing, number);
        return nullptr;
    }
    auto copy = std::make_unique<CVND_SectionInst>();
    copy->Copy(*found);
    copy->SetModel(model);
    copy->SetComponent(&component);
    CVND_CurveComponent::SetVirtualCrossbeamLength(&element, copy.get());
    if (!copy->m_vecValidWidth.empty()) {
        copy->InstanceBlock(options, NodeSectionRequest(run.m_dLength, x, node, {}, CString(), component.IsCompositeBeam(),
                                             CString()));
    }
    copy->set_position(CString());
    copy->set_xstart(node.m_xStart);
    if (row.m_nBlockMirrorX != 0) copy->MirrorX();
    return Store(component, std::move(copy), run);
}

}  // namespace

void CVND_CurveComponent::Install_SectionStep3(const VnModelPreprocessingOptions& options, TempInsSection& run) {
    // Few elements, if any, end inside a block: they are found on every
    // thread, each node read once where it is not in this thread's cache,
    // and taken in element order as before.
    const std::vector<std::size_t> found = IndicesWhere(m_vecCompElement.size(), [this](std::size_t index) {
        const CVND_CompElement* element = m_vecCompElement[index].get();
        if (!element) return false;
        const CVND_CompNode* left = element->GetLeftCompNode();
        const CVND_CompNode* right = element->GetRightCompNode();
        return !left || !right || left->m_data.m_bInBlockR != 0 || right->m_data.m_bInBlockL != 0;
    });
    for (const std::size_t index : found) {
        const int number = static_cast<int>(index + 1);
        CVND_CompElement* element = m_vecCompElement[index].get();
        CVND_CompNode* left = nullptr;
        CVND_CompNode* right = nullptr;
        if (!EndNodes(*element, number, left, right)) continue;
        if (left->m_data.m_bInBlockR != 0) {
            const int side = left->m_data.m_bBlockMirror == 0 ? kSideEnding : kCurveComponentSectionStepsSideStarting;
            if (CVND_SectionInst* section =
                    CopyBlockSection(*this, options, run, *element, *left, element->m_dLeftPos, side, true, number)) {
                element->set_left_section(section);
                left->m_vecCompSection.push_back(element->m_LeftSection);
            }
        }
        if (right->m_data.m_bInBlockL != 0) {
            const int side = right->m_data.m_bBlockMirror != 0 ? kSideEnding : kCurveComponentSectionStepsSideStarting;
            if (CVND_SectionInst* section =
                    CopyBlockSection(*this, options, run, *element, *right, element->m_dRightPos, side, false, number)) {
                element->set_right_section(section);
                right->m_vecCompSection.push_back(element->m_RightSection);
            }
        }
    }
}
