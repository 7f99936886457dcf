#include "converters/smallletters.h"

#include "common/keycodes.h"
#include "common/keyhooks.h"

#include <QLineEdit>

namespace corvane::converters {

using namespace common;

bool typeSmallLetter(QLineEdit *field, const KeyInfo &key)
{
    if (key.shift & (KeyCodes::CtrlBit | KeyCodes::AltBit))
        return false;
    const QString small = key.text.toLower();
    if (small == key.text)
        return false;
    field->insert(small);
    return true;
}

} // namespace corvane::converters
