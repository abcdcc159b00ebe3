/*
 * Drops two capabilities from the effective set on construction and writes the saved effective
 * words back on destruction. Both ends read the current sets first, because capset replaces the
 * effective, permitted and inheritable sets together. The permitted set is passed back unchanged,
 * and that is what allows the bits to be raised again.
 */
#include "platform/testing/file_permissions.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

namespace {
// Both capability numbers are below 32, so their bits sit in data[0]; data[1] carries the upper
// 32.
constexpr unsigned kOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool Get(__user_cap_data_struct (&data)[2]) {
    // Pid 0 means the calling thread, so the object has to be made and destroyed on the same one.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}
}  // namespace

ScopedPermissionChecks::ScopedPermissionChecks() {
    __user_cap_data_struct data[2] = {};
    if (!Get(data)) return;
    saved_[0] = data[0].effective;
    saved_[1] = data[1].effective;
    if ((data[0].effective & kOverride) == 0) return;
    data[0].effective &= ~kOverride;
    changed_ = Set(data);
}

ScopedPermissionChecks::~ScopedPermissionChecks() {
    if (!changed_) return;
    __user_cap_data_struct data[2] = {};
    if (!Get(data)) return;
    data[0].effective = saved_[0];
    data[1].effective = saved_[1];
    Set(data);
}

bool ScopedPermissionChecks::Effective(const std::filesystem::path& folder) {
    std::filesystem::path probe = folder / ".permission-probe";
    if (FILE* f = std::fopen(probe.c_str(), "w")) std::fclose(f);
    ::chmod(probe.c_str(), 0);
    // The open itself is the test: the kernel checks mode 000 against the capabilities in force
    // now.
    FILE* f = std::fopen(probe.c_str(), "r");
    bool blocked = f == nullptr;
    if (f) std::fclose(f);
    ::unlink(probe.c_str());
    return blocked;
}
