#pragma once
// One block copy or mirror group: the source proxy and the copies made
// from it, in the order they were made. A copy is bound to the reference
// lines around its own base point that stand at the ranks of the source's
// lines around the source's base point; whenever the source changes, its
// copies are made again from it. The group lives in the document's
// template manager and travels in the exchange object by run-time class.
#include <utility>
#include <vector>

#include "editor/inputshell/CRefDataObject.h"
#include "rebardesk/core/CGeneralSteelRefDataTemplateProxy.h"

class CDrawableObject;
class CGeneralSteelP0Data;

class CSteelRefDataTemplateGroup : public CRefDataObject {
    DECLARE_SERIAL(CSteelRefDataTemplateGroup)
public:
    CSteelRefDataTemplateGroup() = default;
    ~CSteelRefDataTemplateGroup() override = default;

    // The framework part, version 1 (read and ignored), the source proxy,
    // the copy count and the copies.
    void Serialize(CArchive& ar) override;
    // The framework part; the proxies when source is a group.
    void Copy(const CRefDataObject* source) override;

    // The source proxy takes the point, the object's bindings there, its
    // name and id and the mirror flag; an elevation bar, stirrup, connector
    // or rib object becomes the link source (state 1, the proxy's template
    // name) as a notified change.
    void SetSourceObject(CDrawableObject* object, const CDblPoint& base, int mirror);
    // A linked copy of the source with its base at the point, added to the
    // document in the plane; its id, -1 when the source is none of the four
    // kinds.
    int CreateCopy(CGeneralSteelP0Data* document, unsigned planeKey, const CDblPoint& point);
    // Makes every copy again from the source's new state, inside one
    // transaction of its own unless the document is undoing or redoing.
    void ApplySourceChange(const CRefDataObject* oldState, const CRefDataObject* newState, bool recompute);
    // Forgets every copy, then deletes them from the source's document.
    void DeleteAllCopies(const CRefDataObject* source);
    // Forgets the first copy that stands for the object; whether one did.
    bool RemoveCopy(const CRefDataObject* object);
    // Tells the document's reactors the source changed when its lines no
    // longer give the stored number of locations.
    void ReconcileSource(CGeneralSteelP0Data* document);
    // 1 and the copy proxy of the template name, else 0; the source proxy is
    // not searched.
    int FindTemplateProxy(const CString& templateName, CGeneralSteelRefDataTemplateProxy& proxy) const;

    // Points the group at the objects a new load made: the source's new id
    // and the copies found again.
    void RebindMembers(int sourceID, std::vector<CGeneralSteelRefDataTemplateProxy> copies) {
        m_Source.m_nObjectID = sourceID;
        m_vecCopy = std::move(copies);
    }
    const CGeneralSteelRefDataTemplateProxy& GetSourceProxy() const { return m_Source; }
    const std::vector<CGeneralSteelRefDataTemplateProxy>& GetCopies() const { return m_vecCopy; }

private:
    // The source and the copies, in the archive's order; the archive and
    // the copy are written from it.
    static const auto& FieldTable();
    void UpdateCopy(CGeneralSteelRefDataTemplateProxy& proxy, CGeneralSteelP0Data& document, unsigned planeKey,
                    const CRefDataObject* newState, bool recompute, bool undoing);

    CGeneralSteelRefDataTemplateProxy m_Source;
    std::vector<CGeneralSteelRefDataTemplateProxy> m_vecCopy;
};
