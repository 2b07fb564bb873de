#include "RowReason.h"

#include "Translatable.h"

// Tokens: the journal's file holds them as they are, in every language, and the window shows
// their translations.
std::string_view ReasonText(RowReason reason) {
    switch (reason) {
        case RowReason::None:
            return "";
        case RowReason::NoCargo:
            //: Why a run does not count: no cargo hung on the thread at STOP.
            return Translatable("RowReason", "no cargo");
        case RowReason::CargoChanged:
            return Translatable("RowReason", "cargo changed during the run");
        case RowReason::Restarted:
            //: "New experiment" was pressed during the run.
            return Translatable("RowReason", "restarted during the run");
        case RowReason::ContinuedRun:
            //: The run started without a reset, where an earlier run had left the cargo.
            return Translatable("RowReason", "continued run");
        case RowReason::NotReached:
            //: STOP came before the cargo reached the height marker.
            return Translatable("RowReason", "not reached");
    }
    return "";
}
