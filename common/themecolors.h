#pragma once

#include <QList>
#include <QString>

namespace corvane::common {

// Every colour the program draws itself, each with its value in a light and in a dark theme,
// and the dark palette the Dark theme is made of. Windows name a role; the theme in force picks
// the value. The light values of colours the windows were designed with stay exactly as designed.

struct ThemeRgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const ThemeRgb &) const = default;
};

enum class ThemeRole {
    // The palette's parts that the program's own colours are drawn on or beside.
    WindowBackground, // the "window-background colour": a field's or list's background (Base)
    FormBackground, // a window's face (Window)
    ButtonFace, // Button
    PlainText, // Text and WindowText
    // The program's own colours.
    NetworkBits, // network bits and everything marked as the network part
    SubnetBits,
    HostBits,
    DetailText, // the Calculator's subnet details and class C reference line
    HeadingText, // the Calculator's details heading
    ErrorText, // refused input, segments that do not fit
    NoteText, // the quiet notes beside a result
    SelectedMode, // the caption of the mode button in force
    EntryAccent, // the Subnetter's and VLSM Assistant's blue octet fields
    FixedOctetBack, // the grey of a fixed octet field
    ShapeFill, // small filled shapes between octet fields
    SplashTitle,
    AboutTop, // the About window's gradient, top and bottom
    AboutBottom,
    PlanSegmentText, // a segment's name on its colour in the plan bar and results
};

// All roles, in declaration order.
QList<ThemeRole> allThemeRoles();

// The role's value in the light or the dark theme.
ThemeRgb themeColour(ThemeRole role, bool dark);

// True when the light value is fixed by the program's design (and so not held to a contrast).
bool isDesignedColour(ThemeRole role);

// A foreground drawn on a background somewhere in the program.
struct ContrastPair
{
    ThemeRole foreground;
    ThemeRole background;
};
QList<ContrastPair> contrastPairs();

// WCAG 2 relative luminance (0 to 1) and contrast ratio (1 to 21).
double relativeLuminance(const ThemeRgb &colour);
double contrastRatio(const ThemeRgb &a, const ThemeRgb &b);

// True for a palette whose window colour is dark (HSL lightness under one half).
bool isDarkWindowColour(const ThemeRgb &window);

// The fill of plan segment number index: hues spread round the colour wheel; light in the light
// theme, deep in the dark one, so that PlanSegmentText reads on every one.
ThemeRgb planSegmentFill(int index, bool dark);

// The help pages' style sheet, or one of their SVG pictures, in the theme: every colour of the
// light text replaced by its dark counterpart when dark is true. Colours not in helpPageColours()
// stay as they are.
QString themedStyleSheet(const QString &css, bool dark);

// The help pages' colours, light and dark; and which of them are drawn on which.
struct HelpPageColour
{
    ThemeRgb light;
    ThemeRgb dark;
};
QList<HelpPageColour> helpPageColours();
QList<QPair<ThemeRgb, ThemeRgb>> helpPageContrastPairs(); // (foreground, background), light values

// "#rrggbb" in lower case, and back; fromHex gives black for text that is not such a colour.
QString toHex(const ThemeRgb &colour);
ThemeRgb fromHex(const QString &text);

// The theme names kept in the settings: "system", "light" and "dark"; anything else is "system".
enum class ThemeChoice { System, Light, Dark };
ThemeChoice themeChoiceFromName(const QString &name);
QString themeChoiceName(ThemeChoice choice);

} // namespace corvane::common
