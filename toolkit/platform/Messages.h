#pragma once

// Message, notification and command numbers of the toolkit. The values are those of the classic
// window system, so that code and tests can use the numbers the laboratory's tables give.
//
// Implements: window messages, control notification codes, slider scroll codes, system
// commands, menu flags, system metrics and the help commands.

using UINT = unsigned int;
using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Window messages.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_HSCROLL = 0x0114;

// Control notifications carried by WM_COMMAND.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;

// Slider (track bar) codes carried by WM_HSCROLL.
constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;

// Command ids of the toolkit.
constexpr UINT ID_HELP = 0xE146;  // 57670

// System commands (WM_SYSCOMMAND). The system keeps the low four bits for itself, and its own
// commands start at 0xF000.
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_FIRST_SYSTEM_COMMAND = 0xF000;

// Menu flags for AppendMenu.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

// System metrics.
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;

// Help commands.
constexpr UINT HELP_QUIT = 0x0002;

// Thread priorities and the infinite wait.
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr unsigned long INFINITE = 0xFFFFFFFFul;
