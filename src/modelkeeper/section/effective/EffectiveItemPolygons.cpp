#include "modelkeeper/section/effective/EffectiveItemPolygons.h"

#include "modelkeeper/section/subsection/CVND_SubSection.h"

void EffectiveItemPolygons(const CVND_SubSection& subSection, std::vector<std::vector<CVnPolygon2D>>& polygons) {
    polygons.clear();
    for (const auto& item : subSection.m_vecValidItem) {
        polygons.emplace_back();
        if (item) item->GetPolygon2DList(polygons.back());
    }
}

void EffectiveItemPolygons(const CVND_SubSection& subSection, std::vector<CVnPolygon2D>& polygons) {
    polygons.clear();
    for (const auto& item : subSection.m_vecValidItem) {
        if (!item) continue;
        std::vector<CVnPolygon2D> own;
        item->GetPolygon2DList(own);
        polygons.insert(polygons.end(), own.begin(), own.end());
    }
}
