#pragma once
// Finding and changing cloud files and shared content in the simulated state.
#include "SteamSimState.h"
#include <cstdint>
#include <vector>

// The file of that name; null for an unknown or null name.
FSteamSimCloudFile* FindSimCloudFile(FSteamSimRemoteStorageState& Cloud, const char* File);
// Replaces the file's bytes and stamps it, as long as the name is not empty and the quota holds
// the new size; the file keeps its sync platforms.
bool WriteSimCloudFile(FSteamSimRemoteStorageState& Cloud, const char* File, const void* Data, std::int64_t Size);
// Copies up to Count bytes of Bytes from Offset into Dest; answers the count copied.
std::int32_t CopySimBytes(const std::vector<std::uint8_t>& Bytes, std::uint64_t Offset, void* Dest,
                          std::int64_t Count);
