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

    std::vector<CVnCheckingItemBase*> m_vecItems;
    CVNM_SynModel* m_pModel = nullptr;
    CVnResultHub* m_pHub = nullptr;
    std::map<CString, double> m_mapItemTime;  // item key to seconds
};
