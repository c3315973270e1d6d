// A custom control for tests: records every message its window procedure
// receives, can answer chosen messages itself, records its paints and lets a
// test add creation styles.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/portable/messages.h"
#include "platform/window/custom_control.h"

namespace tarn::testing {

class TRecordingControl : public TCustomControl {
 public:
  TRecordingControl() { SetWinClassName("TRecordingControl"); }
  explicit TRecordingControl(const std::string& WinClassName) { SetWinClassName(WinClassName); }
  ~TRecordingControl() override { DestroyHandle(); }

  // Every message that reached WndProc, in order.
  std::vector<TMessage> Received;
  // Messages answered here with a fixed result instead of the inherited handling.
  std::map<uint32_t, LRESULT> Answers;
  // Called for each message before it is handled.
  std::function<void(const TMessage&)> OnMessage;
  // Creation styles added to the inherited ones, and class-style bits removed.
  uint32_t ExtraStyle = 0;
  uint32_t ExtraExStyle = 0;
  uint32_t RemovedClassStyle = 0;
  // Whether the window existed when CreateWnd's own part ran, and how often it ran.
  int CreateWndCount = 0;
  bool HandleInCreateWnd = false;
  // The clip rectangle of each paint; Paint fills it with PaintColor.
  std::vector<TRect> PaintClips;
  TColor PaintColor = 0x00FF00;

  void WndProc(TMessage& Message) override {
    Received.push_back(Message);
    if (OnMessage) OnMessage(Message);
    auto answer = Answers.find(Message.Msg);
    if (answer != Answers.end()) {
      Message.Result = answer->second;
      return;
    }
    TCustomControl::WndProc(Message);
  }

  // How many of a message were received.
  int Count(uint32_t Msg) const {
    int n = 0;
    for (const TMessage& m : Received) n += m.Msg == Msg;
    return n;
  }
  // The numbers of the received messages, in order, limited to those listed.
  std::vector<uint32_t> Sequence(const std::vector<uint32_t>& Only) const {
    std::vector<uint32_t> seq;
    for (const TMessage& m : Received)
      for (uint32_t o : Only)
        if (m.Msg == o) seq.push_back(m.Msg);
    return seq;
  }
  const TMessage* Last(uint32_t Msg) const {
    for (auto it = Received.rbegin(); it != Received.rend(); ++it)
      if (it->Msg == Msg) return &*it;
    return nullptr;
  }

  using TCustomControl::DoKeyDown;
  using TCustomControl::NotifyControls;

 protected:
  void CreateParams(TCreateParams& Params) override {
    TCustomControl::CreateParams(Params);
    Params.Style |= ExtraStyle;
    Params.ExStyle |= ExtraExStyle;
    Params.ClassStyle &= ~RemovedClassStyle;
  }
  void CreateWnd() override {
    TCustomControl::CreateWnd();
    ++CreateWndCount;
    HandleInCreateWnd = HandleAllocated();
  }
  void Paint() override {
    PaintClips.push_back(Canvas().ClipRect());
    Canvas().Brush().SetColor(PaintColor);
    Canvas().FillRect(Canvas().ClipRect());
  }
};

}  // namespace tarn::testing
