#pragma once

// The root of everything that receives messages: the application and the windows.
//
// Implements: the message-map search from a class's table through its bases' and the call of
// the handler that an entry names. User-interface thread only.

#include "MessageMap.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // This class's table; every class with entries of its own overrides it.
    virtual const MessageMap& GetMessageMap() const;

    // Runs the handler of the command (`code` 0) or notification `code` from control `id` if this
    // object's tables have one; FALSE if they have none.
    virtual BOOL OnCmdMsg(UINT id, UINT code);

    // Whether this object's tables route the command or notification to a handler.
    bool HandlesCommand(UINT id, UINT code = BN_CLICKED) const;

protected:
    // The first entry for `message` (and, for WM_COMMAND, its code and id), or nullptr.
    const MessageMapEntry* FindEntry(UINT message, UINT code = 0, UINT id = 0) const;
    // Calls the entry's handler with the message's parameters unpacked for its shape.
    LRESULT Invoke(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam);
};
