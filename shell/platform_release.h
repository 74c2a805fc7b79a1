// The platform release class and the free-space arithmetic that depends on
// it. The registry and version queries themselves belong to the Windows layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Computed once when the main window is created; used by the free-space check.
extern int windows_version_class;

// The class from the registry values read: `nt_version` is "CurrentVersion"
// under SOFTWARE\Microsoft\Windows NT\CurrentVersion, `product_name` is
// "ProductName" under SOFTWARE\Microsoft\Windows\CurrentVersion (each absent
// when it cannot be read). 3: NT 4.0; 4: 2000 ("5.0"); 5: any other NT
// release; 2: Windows ME; 1: Windows 98; 0: none of these.
int classify_windows_version(const std::optional<std::string>& nt_version,
                             const std::optional<std::string>& product_name);

enum class FreeSpaceQuery { available_bytes, clusters };

// Which query tells the free space: the byte count available to the caller
// wherever the platform has it (any recognised release, or a 9x-family
// platform, id 1, whose build number is above 1000); the cluster count only
// on the first 95 release.
FreeSpaceQuery free_space_query(int version_class, unsigned long platform_id, unsigned long build);

// The free bytes of the cluster query, multiplied out in 64 bits so that a
// large volume cannot wrap around to a small number.
std::uint64_t cluster_free_bytes(std::uint32_t sectors_per_cluster, std::uint32_t bytes_per_sector,
                                 std::uint32_t free_clusters);
