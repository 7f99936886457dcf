#pragma once

#include "ip/prefixinput.h"

#include <QStringList>

namespace corvane::ip::tests {

// The prefix that a fixture's text reads as; a fixture that does not read stops the test.
inline Prefix prefixOf(const QString &text)
{
    const PrefixReading r = readPrefix(text);
    if (!r.ok())
        qFatal("fixture %s: %s", qPrintable(text), qPrintable(r.error));
    return r.prefix;
}

// The prefixes' texts, blank-separated.
inline QString joined(const QList<Prefix> &prefixes)
{
    QStringList texts;
    for (const Prefix &p : prefixes)
        texts << p.toText();
    return texts.join(u' ');
}

} // namespace corvane::ip::tests
