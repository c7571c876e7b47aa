#pragma once
// The summary of one check kind of the operation stage, read from the
// records of its stored blocks: the governing record with its place, its
// combination, its effect and its resistance or limit in the units each
// line names, and the verdict the record holds. Where a record holds no
// verdict the summary says so and judges nothing itself.
#include <memory>
#include <vector>

#include "platform/afx/CString.h"

class DataBlock;

namespace host {

class CheckKindSummary {
public:
    virtual ~CheckKindSummary() = default;
    // Takes the records of one block of the kind, stored at the path whose
    // last field is the combination; a block of another type is passed by.
    virtual void Take(const DataBlock& block, const CString& combination) = 0;
    // The lines under the kind's title.
    virtual void Lines(std::vector<CString>& lines) const = 0;
};

// The summary of the check kind named by the word its block paths hold
// after the stage; null for a word the summary does not read.
std::unique_ptr<CheckKindSummary> MakeCheckKindSummary(const CString& word);
// The same for the strength checks and for the serviceability checks.
std::unique_ptr<CheckKindSummary> MakeStrengthSummary(const CString& word);
std::unique_ptr<CheckKindSummary> MakeServiceSummary(const CString& word);

// The verdict word of a record's pass flag.
const char* VerdictWord(bool passed);
// The place of an element end in the summary: "单元 12 左端".
CString ElementEnd(unsigned element, bool left);
// The name of an envelope slot 0 to 11 ("MAX_N" … "MIN_MZ").
CString SlotName(int slot);

}  // namespace host
