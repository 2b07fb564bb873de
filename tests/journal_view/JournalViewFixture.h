#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

#include "Journal.h"
#include "JournalWindow.h"
#include "LightGate.h"
#include "PromptRecorder.h"
#include "Readings.h"
#include "RunTable.h"
#include "SeriesTable.h"
#include "ShownValue.h"

// Model time of the first 10 ms step at which the fall of `setUp` from rest has reached its
// height, ms, as the light gate finds it: the stopwatch of a student who stops right at the
// marker.
inline int FallMs(const CSetUp& setUp) {
    constexpr int kLongEnough = 1000000;  // ms: past the fall of every set-up here
    const CGateTime gate =
        CLightGate::Measure(ReadingOf(setUp, kLongEnough), ShownValue(setUp.heightCm / 100.0));
    return static_cast<int>(std::lround(gate.time * 1000.0));
}

// The colour of a plot's first line, as the charts draw it.
constexpr QRgb kFirstLineColour = 0x1f77b4;

// Whether any pixel of `image` has `colour` (its alpha aside).
inline bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) == colour) {
                return true;
            }
        }
    }
    return false;
}

// Failure messages with the text itself.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The text that `table` shows in a cell.
inline QString Cell(const QTableView& table, int row, int column) {
    const QModelIndex index = table.model()->index(row, column);
    return index.isValid() ? index.data().toString() : QStringLiteral("<no cell>");
}

// A run from rest recorded in `journal` through the laboratory window's calls: "New experiment",
// START, STOP.
inline void RecordRun(CJournal& journal, const CSetUp& setUp, int elapsedMs) {
    journal.OnNewExperiment();
    journal.OnStart();
    journal.OnStop(ReadingOf(setUp, elapsedMs));
}

// A journal filled through the laboratory window's calls, and its window, made on first use,
// with the questions answered by `prompts`.
class JournalWindowTest : public ::testing::Test {
protected:
    // A run from rest: "New experiment", START, STOP.
    void Run(const CSetUp& setUp, int elapsedMs) { RecordRun(journal, setUp, elapsedMs); }

    CJournalWindow& Window() {
        if (!window) {
            window = std::make_unique<CJournalWindow>(journal);
            window->SetPrompts(prompts.Prompts());
        }
        return *window;
    }

    // Shows the window and waits until it is active, so that its shortcuts work.
    void ShowActive() {
        Window().ShowAndRaise();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename Widget>
    Widget& Child(const char* name) {
        Widget* child = Window().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, child) << name;
        return *child;
    }

    template <typename Table>
    Table& TableNamed(const char* name) {
        auto* table = dynamic_cast<Table*>(&Child<QTableView>(name));
        EXPECT_NE(nullptr, table) << name;
        return *table;
    }
    CRunTable& Runs() { return TableNamed<CRunTable>("runTable"); }
    CSeriesTable& Series() { return TableNamed<CSeriesTable>("seriesTable"); }
    // A click of the student's: on the window shown.
    void Click(const char* button) {
        if (!Window().isVisible()) {
            ShowActive();
        }
        QTest::mouseClick(&Child<QAbstractButton>(button), Qt::LeftButton);
    }

    CJournal journal;
    CPromptRecorder prompts;
    std::unique_ptr<CJournalWindow> window;
};

// All cargo (0.2 kg) on the small pulley, R = 0.05 m, h = 1 m: the gate at about 3.94 s.
inline const CSetUp kHeavy{kAllCargo, 1, 20, 100.0};
