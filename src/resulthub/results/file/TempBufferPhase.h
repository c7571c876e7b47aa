#pragma once
// One temporary phase of the result file, from construction to destruction:
// the blocks read inside it are released when it ends, and only they. A
// phase nests inside the one its caller may hold (a construction stage's),
// so it never ends a phase it did not start and never releases blocks that
// the post-processor's buffers still point to.
class CVnDataFile;

class TempBufferPhase {
public:
    explicit TempBufferPhase(const CVnDataFile& file);
    ~TempBufferPhase();
    TempBufferPhase(const TempBufferPhase&) = delete;
    TempBufferPhase& operator=(const TempBufferPhase&) = delete;

private:
    CVnDataFile& m_file;
};
