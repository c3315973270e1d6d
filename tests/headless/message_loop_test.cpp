// The platform's message loop: posted messages are delivered in order until
// Terminate; an exception a handler throws goes to the program's exception
// handling (a cancelled command silently) and the loop goes on.
#include <stdexcept>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/portable/exceptions.h"

namespace tarn::testing {
namespace {

// These numbers start above WM_USER because the fixture's handler passes over everything below it,
// which keeps system messages out of Delivered.
constexpr uint32_t kThrowStd = WM_USER + 1;
constexpr uint32_t kThrowAbort = WM_USER + 2;
constexpr uint32_t kThrowOther = WM_USER + 3;
constexpr uint32_t kQuit = WM_USER + 4;
constexpr uint32_t kPlain = WM_USER + 5;

// Each test posts tagged messages to one control and reads from Delivered which of them arrived.
// The control is a member of the derived class, so it is destroyed while the form and the platform
// still exist.
class MessageLoop : public HeadlessTest {
 protected:
  MessageLoop() {
    Place(Control, 0, 0, 100, 40);
    // Draining the queue before the handler is set means that PendingMessages later counts just
    // what a test has posted.
    Headless.ProcessMessages();
    Control.OnMessage = [this](const TMessage& m) {
      if (m.Msg < WM_USER) return;
      // The tag is recorded before the switch, so a message whose handling throws still counts as
      // delivered.
      Delivered.push_back(m.WParam);
      switch (m.Msg) {
        case kThrowStd:
          throw EInvalidOperation("broken " + std::to_string(m.WParam));
        case kThrowAbort:
          throw EAbort();
        case kThrowOther:
          // An int is no std::exception and carries no text, which leads to the "Unknown
          // exception" entry expected below.
          throw 42;
        case kQuit:
          Headless.Terminate(static_cast<int>(m.LParam));
          break;
        default:
          break;
      }
    };
  }

  // The tag travels in WParam and identifies the message in Delivered. LParam matters for kQuit,
  // where it is the exit code.
  void Post(uint32_t Msg, WPARAM Tag, LPARAM LParam = 0) {
    Control.WindowHandle()->Post(Msg, Tag, LParam);
  }

  TRecordingControl Control;
  std::vector<WPARAM> Delivered;
};

TEST_F(MessageLoop, DeliversInOrderAndEndsWithTheExitCodeAfterEarlierMessages) {
  Post(kPlain, 1);
  Post(kQuit, 2, 7);
  Post(kPlain, 3);  // queued before the quit took effect: still delivered
  EXPECT_EQ(Headless.Run(), 7);
  EXPECT_EQ(Delivered, (std::vector<WPARAM>{1, 2, 3}));
  EXPECT_FALSE(Headless.Terminated()) << "cleared for the next loop";

  Post(kPlain, 4);
  // The second loop returns 0 and not the earlier 7: neither the flag nor the exit code carries
  // over.
  EXPECT_EQ(Headless.Run(), 0) << "ran dry without Terminate";
  EXPECT_EQ(Delivered.back(), 4u);
}

TEST_F(MessageLoop, TheFirstTerminateDecidesTheExitCode) {
  Post(kQuit, 1, 3);
  Post(kQuit, 2, 9);
  // The second quit is delivered too, since it was queued before the first took effect, but its 9
  // does not replace the 3.
  EXPECT_EQ(Headless.Run(), 3);
}

TEST_F(MessageLoop, AnExceptionIsShownAndTheLoopGoesOn) {
  Headless.SetTitle("Tarn");
  Post(kThrowStd, 1);
  Post(kThrowOther, 2);
  Post(kThrowAbort, 3);
  Post(kQuit, 4);
  EXPECT_EQ(Headless.Run(), 0);
  EXPECT_EQ(Delivered, (std::vector<WPARAM>{1, 2, 3, 4}));
  // Of the three exceptions thrown, two are listed: EAbort counts as a cancelled command.
  EXPECT_EQ(Headless.ShownErrors(), (std::vector<std::string>{"broken 1", "Unknown exception"}))
      << "a cancelled command shows nothing";
}

TEST_F(MessageLoop, OnExceptionTakesTheErrorsInsteadOfTheMessageBox) {
  std::vector<std::string> handled;
  Headless.OnException = [&](const std::exception& e) { handled.push_back(e.what()); };
  Post(kThrowStd, 1);
  Post(kThrowAbort, 2);
  Post(kThrowStd, 3);
  Post(kQuit, 4);
  Headless.Run();
  // EAbort is filtered out before the handler is called, so tag 2 is missing here as well.
  EXPECT_EQ(handled, (std::vector<std::string>{"broken 1", "broken 3"}));
  EXPECT_TRUE(Headless.ShownErrors().empty());
}

TEST_F(MessageLoop, ProcessMessagesLeavesTheExceptionToItsCaller) {
  Post(kThrowStd, 1);
  Post(kPlain, 2);
  // Unlike Run, this call lets the exception out at the first message. That message has already
  // left the queue, so of the two posted one remains.
  EXPECT_THROW(Headless.ProcessMessages(), EInvalidOperation);
  EXPECT_EQ(Headless.PendingMessages(), 1u) << "the message after it still waits";
  EXPECT_TRUE(Headless.ShownErrors().empty());
}

}  // namespace
}  // namespace tarn::testing
