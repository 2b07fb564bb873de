/*
 * Plays an action's steps in order, turning each into a call on the hands, the clipboard or the
 * connection. Typing and pauses go through the private methods, where waiting means serving the
 * connection up to a deadline rather than sleeping.
 */
#include "ActionRunner.h"

#include <string>

#include "Action.h"
#include "Clipboard.h"
#include "Hands.h"
#include "XConnection.h"

namespace {

// Spent after each character: a text of ten takes at least 350 ms.
constexpr int kBetweenKeysMs = 35;

}  // namespace

void CActionRunner::Perform(const CAction& action) {
    for (const CStep& step : action.Steps()) {
        switch (step.kind) {
            case CStep::Kind::Move:
                m_hands.MoveTo(step.at);
                break;
            case CStep::Kind::Press:
            case CStep::Kind::Release:
                m_hands.Button(step.button, step.kind == CStep::Kind::Press);
                break;
            case CStep::Kind::KeyDown:
            case CStep::Kind::KeyUp:
                m_hands.Key(step.symbol, step.kind == CStep::Kind::KeyDown);
                break;
            case CStep::Kind::Tap:
                m_hands.Tap(step.symbol, step.held);
                break;
            case CStep::Kind::Type:
                Type(step.text);
                break;
            case CStep::Kind::Pause:
                Pause(step.milliseconds);
                break;
            case CStep::Kind::Offer:
                m_clipboard.Offer(step.text);
                break;
        }
        // The deadline is the present moment, so steps that hold no pause of their own give the
        // connection a turn too.
        m_connection.Serve(CXConnection::Clock::now());
    }
}

void CActionRunner::Type(const std::string& text) {
    for (const char character : text) {
        // Printed ASCII characters have their own codes as X key symbols. The cast keeps a signed
        // char from being sign-extended into a huge symbol.
        m_hands.Tap(static_cast<unsigned char>(character));
        Pause(kBetweenKeysMs);
    }
}

void CActionRunner::Pause(int milliseconds) {
    m_connection.Serve(CXConnection::Clock::now() + std::chrono::milliseconds(milliseconds));
}
