#pragma once
// Conversions of editor reinforcement data into the project's forms: a
// control point into a project bar point, bar instances counted into
// layout entries, and a rib row's plate entries into the drawing keys of
// their plate kinds and rib shapes.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/steel/bars/CVnSteelBarPoint.h"
#include "rebardesk/core/SteelBarInstance.h"

class CP0DataBase;
class CRefLinePoint;
struct JiaJinLeiPlateInfo;

// The point's lines, offsets and follow flag; the resolved coordinates stay
// the project point's defaults.
CVnSteelBarPoint MakeSteelBarPoint(const CRefLinePoint& point);
// The entry whose instance is the same but for its item name counts one
// more; without one, the instance comes last with count 1.
void ToSteelBarItemLayout(std::vector<std::pair<SteelBarInstance, int>>& entries, const SteelBarInstance& instance);
// Plate kind to rib shape (1 L, 2 T, 3 U, else plate; 0 for a type the
// document lacks); the first entry of a plate kind wins, and every plate
// the component lacks shares kind -1.
void MapRibItemsToIds(const CP0DataBase* document, const std::vector<JiaJinLeiPlateInfo>& plates,
                      std::map<int, int>& shapes);
