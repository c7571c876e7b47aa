#pragma once
// Building section instances into the storage of instances no longer
// needed. A reinstallation makes thousands of instances just as the last
// installation's are let go: building each new one into an old one, and
// copying sub-sections into old ones of the same kind, spares the
// allocator most of that work. What is built is exactly what a new
// instance or a clone would be: nothing of the old object's state stays.
#include <functional>
#include <memory>
#include <vector>

class CVND_SectionInst;
class CVND_SubSection;

using SpareSubSections = std::vector<std::unique_ptr<CVND_SubSection>>;

// The instance's sub-sections appended to spares in their order (one held
// twice in a row goes once); the instance is left without any.
void TakeSubSections(CVND_SectionInst& instance, SpareSubSections& spares);

// What is built into an instance once it is cleared for reuse. A building
// sets some members whatever its input; the clearing leaves those as they
// are, for the building to overwrite in place and so to keep the storage
// of their records too.
enum class ReuseBuild {
    // Anything: every member is cleared.
    kAnything,
    // The transfer of a template (CVND_Section::Transfer): the template
    // link, its variables, records, lists, ribs, user properties, kind and
    // sub-sections.
    kTemplateTransfer,
    // A fitting between instances: the links and the position text, the
    // basic data, the seats, anchor and steel reference points and
    // effective-width lines, and what is taken over without interpolation
    // (the install list, ribs, torsion data, oblique plates, fibre cloth,
    // pasted plates, isotherms, corrugated webs and their flag, the
    // model-export flag and parameters).
    kFitting,
};

// The instance brought to the state of a newly made one but for what the
// building sets, its storage kept. Its sub-sections go to spares as
// TakeSubSections gives them, or are deleted when spares is null; the
// clones made before joint cutting and the whole-section parts are deleted.
void ClearForReuse(CVND_SectionInst& instance, SpareSubSections* spares, ReuseBuild build = ReuseBuild::kAnything);

// The old instance cleared for reuse, or a new instance when it is null;
// its sub-sections go to spares as ClearForReuse gives them.
std::unique_ptr<CVND_SectionInst> ReusedSectionInst(std::unique_ptr<CVND_SectionInst> old, SpareSubSections* spares,
                                                    ReuseBuild build = ReuseBuild::kAnything);

// What source.Clone() gives, built into the spare when the spare is of
// exactly the source's kind and that kind copies all it holds; otherwise a
// clone, and the spare is deleted. Null only where the clone is.
std::unique_ptr<CVND_SubSection> CopyIntoSpare(const CVND_SubSection& source,
                                               std::unique_ptr<CVND_SubSection> spare);

// The spare at the index, taken out of the list (null past its end).
std::unique_ptr<CVND_SubSection> TakeSpare(SpareSubSections& spares, std::size_t index);

// Instances no longer needed, handed out by slot so that which new
// instance is built into which old one never depends on the scheduling:
// a step reserves a run of them in loop order, and each of its tasks
// takes those of its own slots.
class SpareSectionInsts {
public:
    using Instances = std::vector<std::unique_ptr<CVND_SectionInst>>;
    explicit SpareSectionInsts(Instances instances);
    // The spares are what gather gives, asked for once, by Gather or else by
    // the first Reserve or TakeRest: taking thousands of instances out of
    // the last installation's map can then overlap work that needs none.
    explicit SpareSectionInsts(std::function<Instances()> gather);
    ~SpareSectionInsts();
    SpareSectionInsts(const SpareSectionInsts&) = delete;
    SpareSectionInsts& operator=(const SpareSectionInsts&) = delete;

    // The spares gathered, unless they are already. Not while another call
    // to this object runs.
    void Gather();
    // The index of the first of the next count spares, which are the
    // caller's from then on.
    std::size_t Reserve(std::size_t count);
    // The spare at a reserved index, taken; null when there is none. Tasks
    // may take different indices at once.
    std::unique_ptr<CVND_SectionInst> Take(std::size_t index);
    // The spares no one took, taken.
    Instances TakeRest();

private:
    std::function<Instances()> m_gather;
    Instances m_vecInstances;
    std::size_t m_nReserved = 0;
};
