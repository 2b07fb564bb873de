/*
 * Sends messages through AfxMessageBox and checks what the recorder kept and answered. One test
 * changes the answer between two calls; the other nests two recorders.
 */
#include <gtest/gtest.h>

#include "MessageRecorder.h"

namespace {

TEST(MessageRecorder, RecordsTextAndTypeAndAnswers) {
    CMessageRecorder recorder(IDCANCEL);

    EXPECT_EQ(AfxMessageBox("first", MB_OK | MB_ICONEXCLAMATION), IDCANCEL);
    recorder.SetAnswer(IDOK);
    // Passes no type, yet the record below must show MB_OK.
    EXPECT_EQ(AfxMessageBox("second"), IDOK);

    const std::vector<CMessageRecorder::Message> expected = {{"first", MB_OK | MB_ICONEXCLAMATION},
                                                             {"second", MB_OK}};
    EXPECT_EQ(recorder.Messages(), expected);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"first", "second"}));
}

TEST(MessageRecorder, PutsThePreviousHandlerBack) {
    CMessageRecorder outer;
    {
        CMessageRecorder inner;
        AfxMessageBox("to the inner one");
        EXPECT_EQ(inner.Texts(), std::vector<std::string>{"to the inner one"});
    }
    AfxMessageBox("to the outer one");

    // Only the later text is expected, so the inner recorder must not have passed its message on.
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"to the outer one"});
}

}  // namespace
