#pragma once
// The checking items of one post-processing run and the stage loop that
// hands them every stage: construction stages in order, the operation
// stage, the earthquake stages, the impact stage, then the foundation check.
// The manager lives for one run; it owns its items.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CVnCheckingItemBase;
class CVnResultHub;
class CVNM_SynModel;

class CVnCheckingItemManager {
public:
    // With a model, takes its post-processor and builds the items that the
    // model's result families ask for.
    explicit CVnCheckingItemManager(CVNM_SynModel* model);
    virtual ~CVnCheckingItemManager();
    CVnCheckingItemManager(const CVnCheckingItemManager&) = delete;
    CVnCheckingItemManager& operator=(const CVnCheckingItemManager&) = delete;

    // The stage loop; does nothing without a model or a post-processor.
    void Run();

protected:
    // Hands the item the manager's post-processor and model and appends it;
    // the manager owns it from then on.
    void Register(CVnCheckingItemBase* item);
    // The construction-stage data item for the operation stage and every
    // construction stage, whatever the filter and the cancel state.
    void RunCableItem();
    // One stage of it: a fresh item, stage kind 2 with number 0 for the
    // operation stage, else kind 1 with the construction stage's number.
    virtual void RunCableStage(int stageKind, int stageNumber);
    // "计算时间组成:" with the items above 0.001 s, their total and the
    // combination call count.
    void PrintItemTimes() const;

    std::vector<CVnCheckingItemBase*> m_vecItems;
    CVNM_SynModel* m_pModel = nullptr;
    CVnResultHub* m_pHub = nullptr;
    std::map<CString, double> m_mapItemTime;  // item key to seconds

private:
    void BuildItems();
    // The signed element ids of the exhaustive-check positions.
    std::vector<int> EnumCheckElements() const;
    int ConstructionStageCount() const;
    int EarthquakeStageCount() const;
    bool IsSeismic() const;
    int ProgressRange() const;
    // The stage the run is at, for the progress caption ("施工阶段 2/3").
    CString StageCaption(int stageKind, int stageNumber) const;
    // Every enabled item on one stage, until the run is stopped. Timed runs
    // show the item on the thread's bar and add up its time.
    void RunItems(int stageKind, int stageNumber, bool lastConsStage, bool clearAfterItem, bool timed);
    void RunConstructionStages(int filter);
    void RunOperationStage();
    void RunEarthquakeStages();
    void RunImpactStage();
    void RunFoundationCheck();
    void CreateProgress();
    void DestroyProgress();
    void StepProgress();

    bool m_bEfficiencyTest = false;
    // The element-wise loops' wall seconds when the run began.
    double m_elementLoopSecondsAtStart = 0.0;
};
