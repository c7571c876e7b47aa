#pragma once
// A small plane drawing written as one DXF file: name the file, declare the
// layers, add lines, texts, filled discs and polylines on them, then close,
// which writes the file. Nothing reaches the file before CloseFile, and a
// writer destroyed without it writes nothing. Texts are GBK.
#include <string>
#include <vector>

#include "platform/shapes/CVnLine2D.h"

class CGraph;

class CVnGraphicDxf {
public:
    CVnGraphicDxf();
    CVnGraphicDxf(const CVnGraphicDxf&) = delete;
    CVnGraphicDxf& operator=(const CVnGraphicDxf&) = delete;
    virtual ~CVnGraphicDxf();

    // Keeps the path; nothing is written yet.
    virtual void CreateFileA(const std::string& path);
    // A layer in the colour number, with the continuous line type.
    virtual void AddLayer(const std::string& name, int colour);
    virtual void AddLine(const CVnLine2D& line, const std::string& layer) const;
    // Horizontal text from the position, of the height.
    virtual void AddText(const CVnPoint2D& position, const std::string& text, const std::string& layer,
                         double height) const;
    // A filled disc of the radius.
    virtual void AddCircle(const CVnPoint2D& centre, double radius, const std::string& layer);
    // The points in order; flag 1 closes the polyline.
    virtual void AddPLine(const std::vector<CVnPoint2D>& points, const std::string& layer, int flag);
    // Writes everything drawn so far to the file. False, with a message,
    // when no path was given or the file cannot be written.
    virtual bool CloseFile();

private:
    std::string m_strPath;
    CGraph* m_pGraph = nullptr;
};
