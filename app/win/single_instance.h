// One running program per user session. The first start holds the mutex
// "$hTarn_instance" for its lifetime; a later start finds it, hands its
// command line to the running instance's main window (class "TU1TarnMain")
// in one WM_COPYDATA and ends without a window of its own.
#pragma once

#include <string>
#include <vector>

namespace tarn {

inline constexpr char kInstanceMutexName[] = "$hTarn_instance";

// Takes the mutex. When another instance already holds it (and only then:
// any other failure counts as a first start), sends it the record of
// Arguments, the first made a full path against this process's folder, and
// returns true; the caller then ends. A window still starting up is waited
// for a few seconds; when none appears the record goes nowhere.
bool HandOverToRunningInstance(const std::vector<std::string>& Arguments);

// Fills the lead-byte set from the system's ANSI code page (GetCPInfo),
// before any text is read.
void InstallSystemLeadBytes();

}  // namespace tarn
