#pragma once
// The document's global reactor: it follows every change of the editor's
// document and writes it back into the project as it happens. Stirrup,
// connector and rib rows first have their positions made again. A section
// item is not written on its own while its elevation bar rebuilds its
// section items (the bar's own write covers them). A block copy or mirror
// source that was modified is applied again to its copies, and a group
// member about to be deleted leaves its group, before the write.
#include "platform/inputdesk/CGraphicDataBaseGenerator.h"

class CGeneralSteelP0Data;

class CParserReactor : public CGraphicDataBaseGenerator {
    DECLARE_DYNCREATE(CParserReactor)
public:
    CParserReactor() = default;
    ~CParserReactor() override = default;

    void OnPostAdd(CP0DataBase* document, CRefDataObject* object) override;
    void OnPreDel(CP0DataBase* document, CRefDataObject* object) override;
    void OnPostModify(CP0DataBase* document, const CRefDataObject* oldState, CRefDataObject* object,
                      bool flag) override;

private:
    CGeneralSteelP0Data* SteelDocument(CP0DataBase* document) const;
};
