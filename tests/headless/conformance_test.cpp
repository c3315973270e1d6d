// The behaviour shared with the Windows backend (window_conformance.h), run
// on the headless backend.
#include "headless_fixture.h"
#include "window_conformance.h"

namespace tarn::testing {
namespace {

using Conformance = HeadlessTest;

// Runs the shared window checks by handing each one the fixture's form. The checks themselves live
// in the conformance namespace, so a change to expected behaviour belongs there and then applies
// to both backends. The tests here add no expectations of their own; each is a named wrapper, so
// that a failure shows which check broke.
TEST_F(Conformance, ClientAreaFollowsFrameAndScrollBars) {
  conformance::ClientAreaFollowsFrameAndScrollBars(Form);
}
TEST_F(Conformance, CreationMessagesArriveInOrder) {
  conformance::CreationMessagesArriveInOrder(Form);
}
TEST_F(Conformance, BoundsChangesSendSizeAndMove) {
  conformance::BoundsChangesSendSizeAndMove(Form);
}
TEST_F(Conformance, ScrollInfoFollowsTheSystemRules) {
  conformance::ScrollInfoFollowsTheSystemRules(Form);
}
TEST_F(Conformance, CaretBelongsToTheWindowThatMadeIt) {
  conformance::CaretBelongsToTheWindowThatMadeIt(Form);
}
TEST_F(Conformance, ScrollWindowUncoversAndMovesTheCaret) {
  conformance::ScrollWindowUncoversAndMovesTheCaret(Form);
}
TEST_F(Conformance, UpdatePaintsTheInvalidRectangle) {
  conformance::UpdatePaintsTheInvalidRectangle(Form);
}
TEST_F(Conformance, FocusMovesWithKillThenSet) {
  conformance::FocusMovesWithKillThenSet(Form);
}
TEST_F(Conformance, ClassStyleComesFromTheFirstWindowOfItsClass) {
  conformance::ClassStyleComesFromTheFirstWindowOfItsClass(Form);
}
// This check takes no form, because it works on images and not on windows.
TEST_F(Conformance, ImagesCombineWithRasterOperations) {
  conformance::ImagesCombineWithRasterOperations();
}

}  // namespace
}  // namespace tarn::testing
