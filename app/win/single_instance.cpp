/*
 * Decides whether this process becomes the running instance or passes its arguments on, and loads
 * the system's lead bytes.
 */
#include "app/win/single_instance.h"

#include <windows.h>

#include <utility>

#include "app/core/forwarded_open.h"
#include "app/win/main_form.h"
#include "editor/text/lead_bytes.h"

namespace tarn {
namespace {

// Held, never closed, for as long as this process lives.
HANDLE InstanceMutex = nullptr;

// The running instance resolves nothing: a relative name is made full here.
std::string FullPath(const std::string& Name) {
  if (Name.empty()) return Name;
  std::string full(MAX_PATH, '\0');
  DWORD n = GetFullPathNameA(Name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  // When the buffer is too small, the result is the size needed including the NUL. For 300, the
  // second call gets 300 bytes and returns 299, the length kept below. If that fails too, Name
  // goes back unchanged.
  if (n >= full.size()) {
    full.resize(n);
    n = GetFullPathNameA(Name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  if (n == 0 || n >= full.size()) return Name;
  full.resize(n);
  return full;
}

HWND WaitForMainWindow() {
  // Looks every 50 ms, the last time after about five seconds.
  for (int waited = 0; waited <= 5000; waited += 50) {
    if (HWND window = FindWindowA(kMainWindowClass, nullptr)) return window;
    Sleep(50);
  }
  return nullptr;
}

}  // namespace

bool HandOverToRunningInstance(const std::vector<std::string>& Arguments) {
  InstanceMutex = CreateMutexA(nullptr, FALSE, kInstanceMutexName);
  // Must directly follow CreateMutexA, since another call could overwrite the error code.
  if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  std::vector<std::string> arguments = Arguments;
  if (!arguments.empty()) arguments.front() = FullPath(arguments.front());
  TForwardedOpen record = MakeForwardedOpen(arguments);
  COPYDATASTRUCT data{};
  data.dwData = record.Count;
  data.cbData = static_cast<DWORD>(record.Payload.size());
  data.lpData = record.Payload.data();
  if (HWND main = WaitForMainWindow()) {
    DWORD_PTR result = 0;
    // The call waits for the receiver, at most 60 seconds, so record stays alive while its payload
    // is read.
    SendMessageTimeoutA(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 60000,
                        &result);
  }
  return true;
}

void InstallSystemLeadBytes() {
  CPINFO info{};
  if (!GetCPInfo(CP_ACP, &info)) return;  // code page 932's set stays
  std::vector<std::pair<int, int>> ranges;
  // The bytes are pairs of first and last lead byte, ended by two zeros. Code page 932 gives 81-9F
  // and E0-FC.
  for (int i = 0; i + 1 < MAX_LEADBYTES && (info.LeadByte[i] || info.LeadByte[i + 1]); i += 2)
    ranges.emplace_back(info.LeadByte[i], info.LeadByte[i + 1]);
  TLeadBytes::Set(ranges);
}

}  // namespace tarn
