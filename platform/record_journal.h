#pragma once
// The journal of the record writer (platform/record_writer.h): one file that holds a whole round of
// records, so a kill between the records' own writes can be mended at the next start.
#include <filesystem>
#include <string>
#include <vector>

namespace records {

// The records a journal may name, each a fixed file in one of the game's folders:
// "data/PlayerData.dat", "data/TaskData.dat", "config/prefs.json", "state/notifications.json".
// Empty for any other path (such a file is written on its own, outside the journal).
std::string RecordName(const std::filesystem::path& path);

// One record of a round, as the journal keeps it: its full new text, or its removal.
struct JournalEntry {
    std::string record;  // a RecordName
    std::string data;
    bool remove = false;
};
// The journal's bytes: a header line, then per entry a line with the record's name, the text's
// length and its CRC-32 followed by the text itself, and an end line with the number of entries and
// the CRC-32 of everything before it. Texts are kept byte for byte.
std::string JournalText(const std::vector<JournalEntry>& entries);
// Reads a journal back; false, with `why`, unless it is whole and names only known records.
bool ParseJournal(const std::string& text, std::vector<JournalEntry>* entries, std::string* why);
// The journal's place: records.journal in the data folder.
std::filesystem::path JournalPath();
// Where a known record lives; empty for any other name.
std::filesystem::path RecordPath(const std::string& name);

}  // namespace records
