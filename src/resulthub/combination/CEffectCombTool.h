#pragma once
// The front end through which a load-effect combination runs.
//
// So far it holds what the combination factors read after a combination:
// the outside engine, its load ids, the kind of effect combined and the
// governing envelope rows of the compound load cases, and the process-wide
// registry of the effect kinds the outside engine knows. The combination
// itself is not built yet.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/afx/CString.h"

class CCombination_export;
struct CombEffectType;

class CEffectCombTool {
public:
    // The registry of effect kinds, by the text of their component list
    // (compared case-sensitively). Registering stores a copy of the kind with
    // that text as its component list, replacing an earlier kind of the text
    // in place. The registry is filled by the run's driver before any
    // combination and read from worker threads; a found kind stays valid
    // until the registry is cleared.
    static void RegisterEffectType(const CString& components, const CombEffectType& type);
    static void ClearEffectTypes();
    // Null for a component list not registered.
    static const CombEffectType* FindEffectType(const CString& components);

    // The kind of effect being combined; null when the outside engine is not
    // in use or the component list is not known.
    const CombEffectType* m_pEffectType = nullptr;
    // The outside engine's id of every load, by load name, as the engine's
    // getLoadIDs gives them.
    std::map<std::string, std::uint64_t> m_mapLoadIDs;
    // The outside engine; null when none. Not owned.
    CCombination_export* m_pEngine = nullptr;
    // Per compound load case: for each of the combination's 12 envelope
    // selectors (entry selector - 1), the selector of the envelope row of
    // that load case that governs it; 0 where none does.
    std::map<CString, std::array<int, 12>> m_mapEnvelopeSelectors;
};
