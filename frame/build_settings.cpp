/*
 * Reads the build settings from JSON into one process-wide object and checks the host strings
 * among them. Get loads the shipped file on first use unless Load or Set came earlier; both
 * replace the whole object. FromText starts from the defaults and judges each key separately, so
 * one bad value leaves the others intact.
 */
#include "frame/build_settings.h"

#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/file_util.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {
BuildSettings& Current() {
    static BuildSettings s;
    return s;
}
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

// A value of the wrong type counts as missing and gives the fallback without a log line.
std::string Member(const nlohmann::json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

bool BuildSettings::IsPlainHost(const std::string& host) {
    // The length limit is measured on the whole string, port included.
    if (host.empty() || host.size() > 253) return false;
    size_t colon = host.find(':');
    std::string name = host.substr(0, colon);
    if (name.empty()) return false;
    // Dot-separated labels of letters, digits and inner hyphens: no empty label, none that
    // starts or ends with '-'.
    size_t start = 0;
    // Takes one label per turn: "a.b" yields "a", then "b", and stops. A trailing dot, as in "a.",
    // leaves an empty last label and is refused.
    while (true) {
        size_t dot = name.find('.', start);
        std::string label = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (colon != std::string::npos) {
        std::string port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        // stoi cannot throw here: the text is one to five digits, so at most 99999, which the
        // range check then refuses.
        const int number = std::stoi(port);
        if (number < 1 || number > 65535) return false;
    }
    return true;
}

namespace {
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
}  // namespace

bool BuildSettings::IsHostSetting(const std::string& setting) {
    std::string_view host = setting;
    if (host.starts_with(kHttps))
        host.remove_prefix(kHttps.size());
    else if (host.starts_with(kHttp))
        host.remove_prefix(kHttp.size());
    return IsPlainHost(std::string(host));
}

std::string BuildSettings::BaseUrl(const std::string& setting) {
    if (setting.empty()) return {};
    std::string_view view = setting;
    if (view.starts_with(kHttps) || view.starts_with(kHttp)) return setting;
    return std::string(kHttp) + setting;
}

bool BuildSettings::HasPort(const std::string& setting) {
    std::string_view host = setting;
    // The scheme is skipped first because its own colon would otherwise count as a port.
    if (auto scheme = host.find("://"); scheme != std::string_view::npos) host.remove_prefix(scheme + 3);
    return host.find(':') != std::string_view::npos;
}

BuildSettings BuildSettings::FromText(const std::string& text, const std::string& source) {
    BuildSettings s;
    // With exceptions switched off, broken text comes back as a discarded value, which the next
    // line tests.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("build settings " + source + ": not a JSON object, using defaults");
        return s;
    }
    s.displayName = Member(j, "displayName", s.displayName);
    s.applicationId = Member(j, "applicationId", "");
    s.adAppKey = Member(j, "adAppKey", "");
    s.attributionDevKey = Member(j, "attributionDevKey", "");
    if (auto it = j.find("adFill"); it != j.end()) {
        if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 1)
            s.adFillRate = it->get<double>();
        else if (*it == "always")
            s.adFillRate = 1;
        else if (*it == "never")
            s.adFillRate = 0;
        else
            Log::Error("build settings " + source + ": adFill is not \"always\", \"never\" or 0..1, ignored");
    }
    if (auto it = j.find("adVideoSeconds"); it != j.end()) {
        if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= 120)
            s.adVideoSeconds = it->get<double>();
        else
            Log::Error("build settings " + source + ": adVideoSeconds is not 0..120 seconds, ignored");
    }
    s.attribution = Member(j, "attribution", s.attribution);
    // An empty name in the file has already overwritten the default, so the default is taken from
    // a fresh object.
    if (s.attribution.empty()) s.attribution = BuildSettings{}.attribution;
    if (auto it = j.find("adRevenueEvents"); it != j.end()) {
        std::vector<std::string> names;
        if (it->is_array())
            for (auto& n : *it)
                if (n.is_string() && !n.get<std::string>().empty()) names.push_back(n.get<std::string>());
        // The sizes differ as soon as one entry is empty or not a string, so a list of three with
        // two usable names is dropped whole and the defaults stay.
        if (names.empty() || !it->is_array() || names.size() != it->size())
            Log::Error("build settings " + source + ": adRevenueEvents is not a list of names, ignored");
        else
            s.adRevenueEvents = names;
    }
    for (auto [key, field] :
         {std::pair{"timeHost", &s.timeHost}, std::pair{"gameServerHost", &s.gameServerHost}}) {
        std::string host = Member(j, key, "");
        if (!host.empty() && !IsHostSetting(host)) {
            // The value is not echoed: a settings file is no place to learn what was typed there.
            Log::Error(std::string("build settings ") + source + ": " + key + " is not a host name, ignored");
            host.clear();
        }
        *field = host;
    }
    return s;
}

void BuildSettings::Load(const std::filesystem::path& overridePath) {
    std::optional<std::string> text;
    std::string source;
    if (!overridePath.empty()) {
        text = files::ReadAll(overridePath);
        source = overridePath.string();
    } else {
        text = Resources::LoadText("settings/build.json");
        source = "settings/build.json";
    }
    if (!text) {
        Log::Warn("build settings " + source + " not found, using defaults");
        // Assigning a fresh object clears whatever an earlier Load or Set left behind.
        Current() = BuildSettings{};
    } else {
        Current() = FromText(*text, source);
    }
    // Set even when the file was not found, so Get does not try to read it again on each call.
    Loaded() = true;
}

void BuildSettings::Set(const BuildSettings& settings) {
    Current() = settings;
    Loaded() = true;
}

// The reference points at the shared object, so a later Load or Set changes what its holder sees.
const BuildSettings& BuildSettings::Get() {
    if (!Loaded()) Load();
    return Current();
}
