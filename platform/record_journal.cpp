#include "platform/record_journal.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/application.h"

namespace fs = std::filesystem;

namespace records {
namespace {
constexpr const char* kJournalName = "records.journal";
constexpr const char* kJournalHead = "solitaire records journal 1\n";

struct KnownRecord {
    const char* name;
    const fs::path& (*folder)();
    const char* file;
};
const KnownRecord kKnownRecords[] = {
    {"data/PlayerData.dat", &Application::persistentDataPath, "PlayerData.dat"},
    {"data/TaskData.dat", &Application::persistentDataPath, "TaskData.dat"},
    {"config/prefs.json", &Application::configPath, "prefs.json"},
    {"state/notifications.json", &Application::statePath, "notifications.json"},
};

uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Hex(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

}  // namespace

fs::path RecordPath(const std::string& name) {
    for (const KnownRecord& r : kKnownRecords)
        if (name == r.name) return r.folder() / r.file;
    return {};
}

std::string RecordName(const fs::path& path) {
    for (const KnownRecord& r : kKnownRecords)
        if (path.filename() == r.file && path.parent_path() == r.folder()) return r.name;
    return {};
}

fs::path JournalPath() {
    return Application::persistentDataPath() / kJournalName;
}

std::string JournalText(const std::vector<JournalEntry>& entries) {
    std::string out = kJournalHead;
    for (const JournalEntry& e : entries) {
        if (e.remove) {
            out += "remove " + e.record + "\n";
            continue;
        }
        out += "write " + e.record + " " + std::to_string(e.data.size()) + " " + Hex(Crc32(e.data)) + "\n";
        out += e.data;
        out += "\n";
    }
    out += "end " + std::to_string(entries.size()) + " " + Hex(Crc32(out)) + "\n";
    return out;
}

bool ParseJournal(const std::string& text, std::vector<JournalEntry>* entries, std::string* why) {
    entries->clear();
    auto fail = [&](const std::string& w) {
        *why = w;
        entries->clear();
        return false;
    };
    const std::string head = kJournalHead;
    if (text.compare(0, head.size(), head) != 0) return fail("not a records journal");
    size_t at = head.size();
    auto line = [&](std::string* out) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos || end - at > 200) return false;
        *out = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    auto words = [](const std::string& l) {
        std::vector<std::string> w;
        size_t from = 0;
        while (from <= l.size()) {
            const size_t sp = l.find(' ', from);
            w.push_back(l.substr(from, sp == std::string::npos ? std::string::npos : sp - from));
            if (sp == std::string::npos) break;
            from = sp + 1;
        }
        return w;
    };
    auto number = [](const std::string& w, uint64_t* v) {
        if (w.empty() || w.size() > 12 || w.find_first_not_of("0123456789") != std::string::npos)
            return false;
        *v = std::stoull(w);
        return true;
    };
    for (;;) {
        const size_t lineStart = at;
        std::string l;
        if (!line(&l)) return fail("torn: no end mark");
        const auto w = words(l);
        if (w[0] == "end") {
            uint64_t count = 0;
            if (w.size() != 3 || !number(w[1], &count) || count != entries->size())
                return fail("torn: a bad end mark");
            if (w[2] != Hex(Crc32(std::string_view(text).substr(0, lineStart))))
                return fail("the checksum of the whole does not match");
            if (at != text.size()) return fail("bytes after the end mark");
            return true;
        }
        if (w.size() < 2 || RecordPath(w[1]).empty())
            return fail("names no record of the game: \"" + l.substr(0, 80) + "\"");
        if (w[0] == "remove" && w.size() == 2) {
            entries->push_back({w[1], {}, true});
            continue;
        }
        uint64_t size = 0;
        if (w[0] != "write" || w.size() != 4 || !number(w[2], &size)) return fail("torn: a bad entry line");
        if (text.size() - at < size + 1 || text[at + size] != '\n') return fail("torn: a text cut short");
        std::string data = text.substr(at, size);
        if (w[3] != Hex(Crc32(data))) return fail("the checksum of " + w[1] + " does not match");
        at += size + 1;
        entries->push_back({w[1], std::move(data), false});
    }
}

}  // namespace records
