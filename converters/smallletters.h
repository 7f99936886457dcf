#pragma once

class QLineEdit;

namespace corvane::common {
struct KeyInfo;
} // namespace corvane::common

namespace corvane::converters {

// For a key going down in a box that takes small letters only: puts the character the key types
// into the box in its small-letter form, in place of the key's own character, and returns true
// (the key is then done with). Keys that type no capital letter, and Ctrl and Alt combinations,
// are left to the box: false.
bool typeSmallLetter(QLineEdit *field, const common::KeyInfo &key);

} // namespace corvane::converters
