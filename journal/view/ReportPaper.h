#pragma once

#include <QLocale>
#include <QPageSize>

// The paper a lab report is printed on: what the student's printer is loaded with, as the
// locale's territory tells it. Pure: any thread.
class CReportPaper {
public:
    // Letter where the territory of `locale` uses it, A4 elsewhere, and in the C locale, which
    // names no territory.
    static QPageSize::PageSizeId For(const QLocale& locale);
};
