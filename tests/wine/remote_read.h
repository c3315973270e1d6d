// Reading another process's tab control and status bar: their messages
// carry pointers, so the buffer lives in the program's process
// (VirtualAllocEx) and is copied across with Read/WriteProcessMemory.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace tarn::testing {

// A block of memory inside another process, for one message at a time.
class TRemoteBuffer {
 public:
  // The process is found from Window, so the block lands where that window's messages are handled.
  // The rights cover allocating, freeing and copying both ways. If the process can't be opened, no
  // allocation is tried and FMemory stays null.
  TRemoteBuffer(HWND Window, std::size_t Size) : FSize(Size) {
    DWORD id = 0;
    GetWindowThreadProcessId(Window, &id);
    FProcess = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (FProcess)
      FMemory = VirtualAllocEx(FProcess, nullptr, Size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~TRemoteBuffer() {
    // MEM_RELEASE requires a size of 0 and frees the whole block. It needs the process handle,
    // which is therefore closed afterwards.
    if (FMemory) VirtualFreeEx(FProcess, FMemory, 0, MEM_RELEASE);
    if (FProcess) CloseHandle(FProcess);
  }
  TRemoteBuffer(const TRemoteBuffer&) = delete;
  TRemoteBuffer& operator=(const TRemoteBuffer&) = delete;

  // False after a failed OpenProcess as well as a failed VirtualAllocEx; check it before using the
  // block.
  bool Valid() const { return FMemory != nullptr; }
  // An address in the other process: fit for message parameters, Read and Write, but not to be
  // dereferenced here.
  char* Address(std::size_t Offset = 0) const { return static_cast<char*>(FMemory) + Offset; }
  void Write(std::size_t Offset, const void* Data, std::size_t Size) const {
    WriteProcessMemory(FProcess, Address(Offset), Data, Size, nullptr);
  }
  void Read(std::size_t Offset, void* Data, std::size_t Size) const {
    ReadProcessMemory(FProcess, Address(Offset), Data, Size, nullptr);
  }

 private:
  HANDLE FProcess = nullptr;
  void* FMemory = nullptr;
  std::size_t FSize;
};

inline std::string RemoteClassOf(HWND Window) {
  char name[64] = {};
  GetClassNameA(Window, name, sizeof(name));
  return name;
}

// The first child, however deep, of a window class.
inline HWND RemoteChild(HWND Parent, const char* Class) {
  struct TFind {
    const char* Class;
    HWND Found = nullptr;
  } find{Class};
  // The enumeration reaches descendants at every depth and ends before the call returns, so the
  // callback can fill the local struct through its LPARAM. Returning FALSE stops at the first
  // match; without one, Found stays null.
  EnumChildWindows(
      Parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto* f = reinterpret_cast<TFind*>(data);
        if (RemoteClassOf(child) == f->Class) {
          f->Found = child;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.Found;
}

// The captions of the main window's tabs.
inline std::vector<std::string> RemoteTabCaptions(HWND Main) {
  std::vector<std::string> captions;
  HWND tabs = RemoteChild(Main, "TTabControl");
  if (!tabs) return captions;
  constexpr std::size_t kText = 1024;
  TRemoteBuffer buffer(tabs, sizeof(TCITEMA) + kText);
  if (!buffer.Valid()) return captions;
  const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    // The tab control follows this pointer in its own process, so it names the space just behind
    // the structure in the remote block, not a local buffer.
    item.pszText = buffer.Address(sizeof(TCITEMA));
    item.cchTextMax = kText;
    buffer.Write(0, &item, sizeof(item));
    // Clears the previous tab's text, so a message that fills in nothing gives an empty caption,
    // not a repeated one.
    char zero = 0;
    buffer.Write(sizeof(TCITEMA), &zero, 1);
    SendMessageA(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(buffer.Address()));
    char text[kText] = {};
    // Reading one byte less than the array holds keeps its last zero as the terminator.
    buffer.Read(sizeof(TCITEMA), text, kText - 1);
    captions.push_back(text);
  }
  return captions;
}

// The texts of the status bar's panels, without their alignment tabs.
inline std::vector<std::string> RemoteStatusTexts(HWND Main) {
  std::vector<std::string> texts;
  HWND status = RemoteChild(Main, "TStatusBar");
  if (!status) return texts;
  constexpr std::size_t kText = 1024;
  TRemoteBuffer buffer(status, kText);
  if (!buffer.Valid()) return texts;
  const int count = static_cast<int>(SendMessageA(status, SB_GETPARTS, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[kText] = {};
    buffer.Write(0, text, kText);
    SendMessageA(status, SB_GETTEXTA, i, reinterpret_cast<LPARAM>(buffer.Address()));
    buffer.Read(0, text, kText - 1);
    std::string s = text;
    // Two tabs before "abc" leave "abc". In an empty or all-tab text the search gives npos, and
    // erase clears the whole string.
    s.erase(0, s.find_first_not_of('\t'));
    texts.push_back(s);
  }
  return texts;
}

}  // namespace tarn::testing
