#pragma once

#include <QString>
#include <QStringView>

namespace corvane::common {

// A number in decimal with no blanks, no sign for positive values, no thousands separator and
// no decimal point for whole numbers.
QString plainNumber(qint64 value);
QString plainNumber(double value);

// The number read from the start of a text: leading blanks, an optional sign, digits with at
// most one decimal point. Reading stops at the first other character; an empty or
// non-numeric text reads as 0.
double leadingNumberValue(QStringView text);

} // namespace corvane::common
