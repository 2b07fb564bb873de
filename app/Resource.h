#pragma once

// Identifiers of the laboratory's resources and of the main dialog's controls. IDOK and IDCANCEL
// come with the message box (MessageBox.h), ID_HELP with the toolkit's commands (Messages.h).

#include "Messages.h"

// Resources.
constexpr int IDD_ABOUTBOX = 100;       // About box template
constexpr int IDS_ABOUTBOX = 101;       // the system-menu entry that opens the About box
constexpr int IDD_KALVEX_DIALOG = 102;  // main dialog template
constexpr int IDR_MAINFRAME = 128;      // the program's icon

// The system-menu command that opens the About box.
constexpr UINT IDM_ABOUTBOX = 0x0010;

// A command added to the system menu leaves the low four bits to the system and stays below the
// system's own commands.
static_assert((IDM_ABOUTBOX & 0xFFF0u) == IDM_ABOUTBOX, "low four bits belong to the system");
static_assert(IDM_ABOUTBOX < SC_FIRST_SYSTEM_COMMAND, "system commands start at 0xF000");

// Controls of the main dialog.
constexpr int IDC_START = 1000;
constexpr int IDC_HEIGHT = 1001;  // h in cm
constexpr int IDC_STOP = 1002;
constexpr int IDC_TIME = 1003;    // model time of the run in s
constexpr int IDC_SLIDER = 1005;  // R, positions 20 to 100
constexpr int IDC_RADIUS = 1006;  // R in m
constexpr int IDC_CARGO20 = 1007;
constexpr int IDC_CARGO30 = 1008;
constexpr int IDC_CARGO40 = 1009;
constexpr int IDC_CARGO50 = 1010;
constexpr int IDC_CARGO60 = 1011;
constexpr int IDC_MASS = 1012;  // total hanging mass in kg
constexpr int IDC_SMALL_PULLEY = 1013;
constexpr int IDC_BIG_PULLEY = 1014;
constexpr int IDC_NEW_EXPERIMENT = 1015;

// Controls without an id (labels, group boxes, the About box's icon).
constexpr int IDC_STATIC = -1;
