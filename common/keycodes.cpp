#include "common/keycodes.h"

namespace corvane::common {

namespace KeyCodes {

int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Shift:
        return Shift;
    case Qt::Key_Control:
        return Control;
    case Qt::Key_Alt:
        return Alt;
    case Qt::Key_CapsLock:
        return CapsLock;
    case Qt::Key_Escape:
        return Escape;
    case Qt::Key_PageUp:
        return PageUp;
    case Qt::Key_PageDown:
        return PageDown;
    case Qt::Key_End:
        return End;
    case Qt::Key_Home:
        return Home;
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_Insert:
        return Insert;
    case Qt::Key_Delete:
        return Delete;
    default:
        break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return modifiers.testFlag(Qt::KeypadModifier) ? 96 + digit : 48 + digit;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    return Unmapped;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        state |= ShiftBit;
    if (modifiers.testFlag(Qt::ControlModifier))
        state |= CtrlBit;
    if (modifiers.testFlag(Qt::AltModifier))
        state |= AltBit;
    return state;
}

bool isEditingKey(int code)
{
    return (code >= Backspace && code <= LineFeed) || (code >= Shift && code <= Alt)
            || code == CapsLock || code == Escape || (code >= PageUp && code <= Down)
            || code == Insert || code == Delete || (code >= 112 && code <= 123);
}

bool isDigitKey(int code)
{
    return (code >= 48 && code <= 57) || (code >= 96 && code <= 105);
}

bool isNumericKey(int code)
{
    return isEditingKey(code) || code == Enter || isDigitKey(code);
}

bool isNumericTyping(int code, int shift)
{
    return isNumericKey(code) && shift != ShiftBit;
}

bool isHexKey(int code)
{
    return isNumericKey(code) || (code >= 65 && code <= 70);
}

OctetKeyVerdict octetKey(QStringView fieldText, int code, int shift, OctetKeyStyle style)
{
    const bool full = fieldText.size() >= 3;
    // Ctrl and Alt coming up end a shortcut (select all, copy): the focus stays for the next one.
    const bool staysPut = code == Left || code == Right || code == Control || code == Alt;
    if (style == OctetKeyStyle::Eager) {
        if (code == Shift || code == Enter)
            return {};
        return {true, isNumericTyping(code, shift),
                full && !staysPut && (shift == 0 || shift == ShiftBit)};
    }
    if (code == Tab || fieldText.isEmpty() || code == Backspace || code == Enter)
        return {};
    const bool taken = isNumericTyping(code, shift) || code == Shift;
    return {true, taken, taken && full && !staysPut && code != Shift && shift == 0};
}

} // namespace KeyCodes

} // namespace corvane::common
