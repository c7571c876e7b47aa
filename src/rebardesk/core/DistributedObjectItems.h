#pragma once
// Stirrup, shear-connector and rib objects of the editor as the items of
// the project's distributed steel: one item per run of the object's
// computed positions, named "<object>@<run>", with its first distance from
// the plane's left end line, its spacing and count, and the texts that tie
// it to its reference lines.
#include <vector>

#include "modelkeeper/steel/sets/CVnGuJinItem.h"
#include "modelkeeper/steel/sets/CVnJiaJinLeiItem.h"
#include "modelkeeper/steel/sets/CVnKangJianItem.h"

class CGeneralSteelP0Data;
class CGuJinRefObj;
class CJiaJinLeiRefObj;
class CKangJianRefObj;

// The items are appended in run order; none without the plane's left end
// line.
void StirrupObjectToItems(const CGeneralSteelP0Data& document, unsigned planeID, const CGuJinRefObj& object,
                          std::vector<CVnGuJinItem>& items);
void ConnectorObjectToItems(const CGeneralSteelP0Data& document, unsigned planeID, const CKangJianRefObj& object,
                            std::vector<CVnKangJianItem>& items);
void RibObjectToItems(const CGeneralSteelP0Data& document, unsigned planeID, const CJiaJinLeiRefObj& object,
                      std::vector<CVnJiaJinLeiItem>& items);
