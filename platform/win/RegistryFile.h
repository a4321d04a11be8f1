#pragma once

#include <filesystem>
#include <functional>

#include "platform/win/RegistryHive.h"

// The hive of HKEY_CURRENT_USER, kept in one file under the root folder.
// Every read loads the file afresh, so changes by other registry objects
// and other processes are seen at once.

std::filesystem::path RegistryFilePath();

// The hive as the file holds it now; an empty hive when there is no file.
RegistryHive LoadRegistryHive();

// Loads the hive, applies `change` and saves the result when `change`
// returns true. A lock file serialises writers, processes included, so none
// loses another's change. False when the lock or the save failed.
bool UpdateRegistryHive(const std::function<bool(RegistryHive&)>& change);
