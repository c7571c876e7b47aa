#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/afx/CString.h"

class DataBlock;

namespace host {

// "varnel results FILE": lists the blocks of a result data file.
// "varnel results FILE PATH... [--out REPORT]": prints the blocks at the
// paths as report text, on the terminal or into REPORT.
bool RunResultsJob(const std::vector<CString>& arguments);

// The report text of the blocks at the paths of the result data file, after
// the preface (report text of the caller's, in the report's form), written
// into REPORT as "varnel results FILE PATH... --out REPORT" writes it.
bool WriteBlocksReport(const CString& file, const std::vector<CString>& paths, const CString& report,
                       const CString& preface);
// The same of blocks read already: the block at a path, null where none is.
// printed, where given, is called once the blocks are printed, before the
// report is made durable and put in place: the blocks are not needed then.
using ReportBlockSource = std::function<const DataBlock*(const CString& path)>;
bool WriteBlocksReport(const ReportBlockSource& blocks, const std::vector<CString>& paths, const CString& report,
                       const CString& preface, const std::function<void()>& printed = {});

// The drawing of the block at the path (its resistance diagram, its
// cracks) written into the DXF file, as "--draw" writes it; a block that
// draws nothing leaves no file and is no failure. False, reported, when the
// result file or the block cannot be read or the drawing cannot be written.
bool WriteBlockDrawing(const CString& file, const CString& path, const CString& drawing);

// The same in two steps, so that a job may draw while it writes other
// files and still report in its own order: DrawBlockAhead reads and draws
// the block into a file of its own beside the drawing, telling nothing;
// PlaceBlockDrawing then puts it in place and reports as WriteBlockDrawing
// does. An ahead drawing not placed is removed with it.
class BlockDrawingAhead {
public:
    BlockDrawingAhead(const CString& file, const CString& path, const CString& drawing);
    ~BlockDrawingAhead();
    BlockDrawingAhead(const BlockDrawingAhead&) = delete;
    BlockDrawingAhead& operator=(const BlockDrawingAhead&) = delete;
    // Reads and draws; once, on any one thread.
    void Draw();
    // Puts the drawing in place; on the job's thread, after Draw.
    bool Place();

private:
    enum class State { waiting, unopened, unread, nothing, drawn };
    CString file_, path_, drawing_;
    std::filesystem::path drawn_;
    State state_ = State::waiting;
};

}  // namespace host
