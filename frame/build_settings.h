#pragma once
// The build's keys, ids and hosts (assets/settings/build.json, or a file given with --settings).
// They are read once and never written to the log.
#include <filesystem>
#include <string>
#include <vector>

struct BuildSettings {
    std::string displayName = "Solitaire";
    std::string applicationId;
    std::string adAppKey;
    std::string attributionDevKey;
    // Host (and optional port) of the network-time service, optionally led by "https://" (or
    // "http://", the default); empty: the local time service.
    std::string timeHost;
    // Host of the game server, in the same form (port 8882 unless one is given); empty: none.
    std::string gameServerHost;
    // The ad stand-in: the chance that an ad load fills ("adFill": "always", "never" or 0..1) and
    // the length of a shown ad in seconds.
    double adFillRate = 1;
    double adVideoSeconds = 5;
    // The install's attribution as the stand-in reports it: "organic" or a campaign name.
    std::string attribution = "launch_campaign";
    // The ad-revenue events sent once for a new player, one per network of the mediation.
    std::vector<std::string> adRevenueEvents = {"IronSource_AdsRev", "AdMob_AdsRev", "UnityAds_AdsRev",
                                                "Pangle_Rev"};

    static const BuildSettings& Get();
    // Reads the shipped file, or `overridePath` when it is set. A missing or broken file gives
    // the defaults and a log line; a host that is not a plain host name is refused.
    static void Load(const std::filesystem::path& overridePath = {});
    // Replaces the settings in use (tests, flags).
    static void Set(const BuildSettings& settings);
    static BuildSettings FromText(const std::string& text, const std::string& source);

    // Dot-separated labels of letters, digits and inner '-', and an optional ":port" (1..65535):
    // nothing that could change the address's path.
    static bool IsPlainHost(const std::string& host);
    // A plain host, optionally led by "http://" or "https://".
    static bool IsHostSetting(const std::string& setting);
    // "scheme://host[:port]" of a host setting (http when none is given); empty for none.
    static std::string BaseUrl(const std::string& setting);
    // Whether a host setting names its own port.
    static bool HasPort(const std::string& setting);
};
