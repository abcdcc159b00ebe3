#pragma once
// The one writer of the game's records (the player record, the task record, the preferences):
// the frame thread hands it the finished text of a file and goes on at once; a thread of its own
// writes each file with files::WriteAtomic (a flushed temporary file renamed over the old one,
// then the folder flushed), so no frame ever waits on the disk.
//
// Files are written in the order they were handed over. A file handed over again while its
// earlier text still waits is written once, with the newest text, in the newest one's place; the
// writer goes in rounds (what waits when a round starts), so no file waits for ever behind files
// that keep changing.
// A round is atomic as a whole: the writer first writes the texts of the round's records into one
// journal file (records.journal in the data folder; named as soon as it is written, then flushed
// with its folder), then the records (each flushed, their folders flushed once after them), then
// removes the journal; Recover() at the next start finishes a round a kill cut short. So a kill
// anywhere leaves either the whole old round or the whole new one, and a round is safe from a
// kill the moment its journal is named. The journal names records only by the names below, never
// by a path, and a round holds only whole frames.
//
// A write that fails is logged and tried again with the newest text; the old file stays as it
// was until a write succeeds. Drain() waits for everything handed over, and every way out of the
// game goes through it.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/record_journal.h"

namespace records {

// Queues `data` as the next content of the file at `path`. `failure` starts the log line of a
// write that fails ("保存-PlayerData-数据失败！：" and the reason follow).
void Hand(const std::filesystem::path& path, std::string data, std::string failure);

// While a frame runs, what it hands over is held back and goes to the writer all at once when
// the frame ends: a file saved twice in one frame is written once, as the frame left it, so the
// disk never holds a file from the middle of a frame. Outside a frame a hand-over goes at once.
void BeginFrame();
void EndFrame();

// Queues the removal of the file at `path`, in line with the writes: a write of it still waiting
// is dropped, and one handed over later makes it again.
void Remove(const std::filesystem::path& path);

// Waits until every file handed over so far is on the disk. A file whose write keeps failing is
// tried `kDrainAttempts` times more and then given up (logged); false when any was given up.
bool Drain();
inline constexpr int kDrainAttempts = 3;

// Whether a text of `path` is waiting for the writer or being written.
bool Waiting(const std::filesystem::path& path);
// Reading a file back: waits first when the writer still holds a text of it, so a reader sees
// what was handed over. Start-up reads find nothing waiting and go straight on.
void Settle(const std::filesystem::path& path);

// At start-up, before any record is read: a whole journal left by a kill is applied (its texts
// written over the records; applying it twice does no harm) and removed. One that is torn, fails
// its checksums or names anything but a known record is logged and kept aside as
// "records.journal.corrupt", and the records stay as they are.
void Recover();

// The wait before a failed write is tried again; it doubles with each failure of the same file,
// up to 32 times this. 200 ms unless set.
void SetRetryDelay(std::chrono::milliseconds delay);

// What the writer did since the last Reset: writes, their time, and the flushes apart.
struct Figures {
    int handed = 0;            // texts handed over
    int replaced = 0;          // of them, replaced by a newer text before being written
    int written = 0;           // files written
    int failed = 0;            // writes that failed (each is tried again)
    int journals = 0;          // rounds of several records written through the journal
    double writeMs = 0;        // whole atomic writes, flushes included
    double fileFlushMs = 0;    // of it, flushing the files' data (only while frame_probe is on)
    double folderFlushMs = 0;  // of it, flushing the folder's entries (only while frame_probe is on)
    double slowestWriteMs = 0;
    std::string slowestFile;
};
Figures Take();
void ResetFigures();

// "writer: 12 files written (3 replaced before written, 0 failed), 40.1 ms in all: 2.0 ms writing,
// 20.3 ms flushing the files, 17.8 ms flushing the folder; slowest 9.1 ms (prefs.json)"
std::string Format(const Figures& f);

}  // namespace records
