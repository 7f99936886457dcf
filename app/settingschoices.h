#pragma once

#include <QString>

namespace corvane::app {

// Everything the Settings dialog offers, read from and written to where each is kept: the
// shell's settings (corvane.conf), the web browser in crv.ini, and the planner's default rule
// for links.
struct SettingsChoices
{
    QString language; // "" = the system's, else "en", "de", "fr", "es"
    QString theme = QStringLiteral("system"); // "system", "light", "dark"
    bool severalInstances = false;
    bool showSplash = true;
    bool showGettingStarted = true;
    QString browser; // the web browser's program file; empty when none is chosen
    bool pointToPointLinks = false;

    bool operator==(const SettingsChoices &) const = default;

    static SettingsChoices load();
    // Writes what differs from before. crv.ini is written only when the browser changed; when
    // that write fails, *error says why and the other settings are kept all the same.
    bool store(const SettingsChoices &before, QString *error = nullptr) const;
};

} // namespace corvane::app
