#pragma once

#include "common/themecolors.h"

#include <QColor>
#include <QPalette>

class QApplication;
class QTextDocument;
class QWidget;

namespace corvane::common {

// The program's themes: "system" is the platform's own style and palette, "light" Fusion with
// its light palette, "dark" Fusion with the dark palette of themecolors.h. A switch takes effect
// at once: every window repaints, and every colour set with a ThemeRole follows.

// Applies the theme of that name ("system", "light", "dark"; anything else is "system").
void applyTheme(QApplication &app, const QString &name);

// The dark palette of the Dark theme.
QPalette darkPalette();

// True when the application's palette is dark (whichever theme made it so).
bool darkThemeInForce();

// The role's colour in the theme in force.
QColor themeColour(ThemeRole role);
QColor toColor(const ThemeRgb &colour);

// Sets a control's text or background colour to a role's; the colour follows the theme.
void setTextRole(QWidget *control, ThemeRole role);
void setBackRole(QWidget *control, ThemeRole role);
// Gives the control its palette's own text and background colours again.
void clearColourRoles(QWidget *control);

// Replaces, in a document's character formats, each role's colour of the other theme by its
// colour in the theme in force (the coloured runs of the one-line rich text boxes).
void recolourDocument(QTextDocument *document);

} // namespace corvane::common
