/*
 * Maps the registry's version strings to a release class and picks the free-space query that fits
 * the platform; windows_version_class holds that class for the free-space check.
 */
#include "platform_release.h"

int windows_version_class = 0;

namespace {

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

int classify_windows_version(const std::optional<std::string>& nt_version,
                             const std::optional<std::string>& product_name)
{
    if (nt_version) {
        // Any NT version string takes precedence over the product name; a string containing
        // neither "4.0" nor "5.0" counts as a later NT release.
        if (contains(*nt_version, "4.0")) return 3;
        if (contains(*nt_version, "5.0")) return 4;
        return 5;
    }
    if (product_name) {
        if (contains(*product_name, "Windows ME")) return 2;
        if (contains(*product_name, "Windows 98")) return 1;
    }
    return 0;
}

FreeSpaceQuery free_space_query(int version_class, unsigned long platform_id, unsigned long build)
{
    constexpr unsigned long WINDOWS_9X_FAMILY = 1;
    if (version_class != 0) return FreeSpaceQuery::available_bytes;
    // Only the low 16 bits of the build are compared: a build of 0x040A0457 has the low word 1111,
    // which is above 1000.
    if (platform_id == WINDOWS_9X_FAMILY && (build & 0xFFFF) > 1000) return FreeSpaceQuery::available_bytes;
    return FreeSpaceQuery::clusters;
}

std::uint64_t cluster_free_bytes(std::uint32_t sectors_per_cluster, std::uint32_t bytes_per_sector,
                                 std::uint32_t free_clusters)
{
    return std::uint64_t{sectors_per_cluster} * bytes_per_sector * free_clusters;
}
