#pragma once

// Carries out the steps of an action through the X server, serving the connection's events
// (the clipboard among them) during every pause. Typing goes at a person's pace.
//
// One thread, the connection's.

#include <string>

class CAction;
class CClipboard;
class CHands;
class CXConnection;

class CActionRunner {
public:
    CActionRunner(CXConnection& connection, CHands& hands, CClipboard& clipboard)
        : m_connection(connection), m_hands(hands), m_clipboard(clipboard) {}

    void Perform(const CAction& action);

private:
    void Type(const std::string& text);
    void Pause(int milliseconds);

    CXConnection& m_connection;
    CHands& m_hands;
    CClipboard& m_clipboard;
};
