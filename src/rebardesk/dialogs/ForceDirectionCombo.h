#pragma once
// The force direction of a bar (0 My, 1 Mz, 2 both) and its texts in the
// bar dialogs' drop-down lists.
#include "platform/afx/CString.h"

class CComboBox;

// "My方向", "Mz方向", "My和Mz方向"; any other code reads as "My方向".
CString ForceDirectionToText(int code);
// Exact texts; any other text is 0.
int ForceDirectionFromText(const CString& text);
// The three texts in code order, the code's entry selected (the first when
// none matches).
void FillForceDirectionCombo(CComboBox& combo, int code);
// The code of the selected entry; 0 when none is selected.
int GetForceDirectionFromCombo(const CComboBox& combo);
