#pragma once
// The per-stage caches of installed components, elements and sub-sections
// that the query functions fill for a model. Not stored: a model fills it
// again after its cache file has been read and empties it at every
// recalculation. What it caches comes with the query functions.
class CVNM_SynModel;

class CVND_QueryCache {
public:
    void Clear() { m_pModel = nullptr; }
    // Prepares the caches for the model.
    void intial(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }

private:
    CVNM_SynModel* m_pModel = nullptr;
};
