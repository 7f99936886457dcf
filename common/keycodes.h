#pragma once

#include <QStringView>
#include <Qt>

namespace corvane::common {

// Virtual-key codes, as the key checks of the windows name them, and the key sets they accept.
namespace KeyCodes {

constexpr int Backspace = 8, Tab = 9, LineFeed = 10, Enter = 13, Shift = 16, Control = 17, Alt = 18,
              CapsLock = 20, Escape = 27, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
// The code of a key that no check accepts (punctuation, shifted symbols, everything unmapped).
constexpr int Unmapped = 255;

// Shift state bits of a key event: Shift 1, Ctrl 2, Alt 4.
constexpr int ShiftBit = 1, CtrlBit = 2, AltBit = 4;

// Maps a Qt key and its modifiers to the virtual-key code. Main-keyboard digits are 48..57,
// keypad digits (with the keypad modifier) 96..105, letters 65..90 in either case, F1..F12
// 112..123.
int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The Shift, Ctrl and Alt bits of the modifiers.
int shiftState(Qt::KeyboardModifiers modifiers);

// The editing and navigation keys with F1..F12: Backspace, Tab, line feed, Shift, Ctrl, Alt,
// Caps Lock, Esc, the page and arrow keys, Home, End, Insert, Delete.
bool isEditingKey(int code);
// A digit key, of the main keyboard or of the numeric keypad.
bool isDigitKey(int code);
// The numeric key set: the editing keys, Enter and the digit keys of the main keyboard and of
// the numeric keypad.
bool isNumericKey(int code);
// A key released with its shift state that numeric typing takes: the numeric key set, unless
// Shift alone is held.
bool isNumericTyping(int code, int shift);
// The numeric key set plus the letters A to F.
bool isHexKey(int code);

// How the windows' octet fields treat a key once the field has taken it.
enum class OctetKeyStyle {
    // A field left empty, Backspace, Enter and Tab are passed over; a full field moves on after a
    // taken key other than Shift, Ctrl, Alt and the arrows Left and Right, with no modifier held.
    Checked,
    // Every key but Shift and Enter (which runs the window's action) is checked; a full field moves
    // on after any key but Ctrl, Alt, Left and Right, with no modifier or Shift alone held.
    Eager,
};

// What the octet key rule makes of a released key.
struct OctetKeyVerdict
{
    bool checked = false; // the rule looked at the key at all
    bool taken = false; // the numeric key set, without Shift alone
    bool moveOn = false; // the focus moves on to the next field, as a Tab would
    bool refused() const { return checked && !taken; }
};

// The octet key rule: a key released in an octet field holding fieldText (the key's character
// included), with its shift state.
OctetKeyVerdict octetKey(QStringView fieldText, int code, int shift, OctetKeyStyle style);

} // namespace KeyCodes

} // namespace corvane::common
