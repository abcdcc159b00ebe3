#pragma once
// Makes file permissions apply to this process while the object lives. Tests often run as root,
// which reads a file whatever its mode; this takes the two capabilities that let it (from the
// effective set only, so they come back afterwards). For an ordinary user it changes nothing.
#include <filesystem>

class ScopedPermissionChecks {
public:
    ScopedPermissionChecks();
    ~ScopedPermissionChecks();
    ScopedPermissionChecks(const ScopedPermissionChecks&) = delete;
    ScopedPermissionChecks& operator=(const ScopedPermissionChecks&) = delete;

    // Whether a file of mode 000 is now unreadable to this process.
    static bool Effective(const std::filesystem::path& folder);

private:
    bool changed_ = false;
    unsigned saved_[2] = {0, 0};
};
