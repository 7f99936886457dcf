/*
 * Holds the program's colour data and the arithmetic on it, with no widgets involved. A role table
 * gives each ThemeRole a light and a dark RGB value, looked up by entry(); a help colour table
 * maps the style sheet's and pictures' light hex colours to dark ones for themedStyleSheet.
 * Contrast is a WCAG relative-luminance ratio, and the pair lists name which foreground is drawn
 * on which background so that tests can check each pair. planSegmentFill turns a stepped hue into
 * RGB, and the theme name functions convert between stored strings and ThemeChoice.
 */
#include "common/themecolors.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace corvane::common {

namespace {

// One row of the role table; designed marks light values kept as drawn, which the contrast tests
// then check in dark only.
struct RoleColours
{
    ThemeRole role;
    ThemeRgb light;
    ThemeRgb dark;
    bool designed;
};

// Light values marked designed are the windows' own; the dark values are chosen for a contrast
// of at least 4.5:1 to the dark palette's parts they are drawn on (see contrastPairs()).
constexpr RoleColours roleColours[] = {
        {ThemeRole::WindowBackground, {255, 255, 255}, {30, 30, 30}, false},
        {ThemeRole::FormBackground, {239, 239, 239}, {45, 45, 45}, false},
        {ThemeRole::ButtonFace, {239, 239, 239}, {53, 53, 53}, false},
        {ThemeRole::PlainText, {0, 0, 0}, {232, 232, 232}, false},
        {ThemeRole::NetworkBits, {255, 0, 0}, {255, 120, 120}, true},
        {ThemeRole::SubnetBits, {0, 0, 255}, {130, 170, 255}, true},
        {ThemeRole::HostBits, {128, 128, 0}, {215, 205, 90}, true},
        {ThemeRole::DetailText, {0, 128, 0}, {120, 210, 120}, true},
        {ThemeRole::HeadingText, {64, 64, 64}, {200, 200, 200}, true},
        {ThemeRole::ErrorText, {192, 0, 0}, {255, 130, 130}, false},
        {ThemeRole::NoteText, {96, 96, 96}, {170, 170, 170}, false},
        {ThemeRole::SelectedMode, {255, 0, 0}, {255, 120, 120}, true},
        {ThemeRole::EntryAccent, {0, 0, 255}, {130, 170, 255}, true},
        {ThemeRole::FixedOctetBack, {128, 128, 128}, {60, 60, 60}, true},
        {ThemeRole::ShapeFill, {0, 0, 0}, {255, 255, 255}, true},
        {ThemeRole::SplashTitle, {0, 0, 128}, {150, 170, 255}, true},
        {ThemeRole::AboutTop, {232, 240, 250}, {58, 66, 80}, false},
        {ThemeRole::AboutBottom, {196, 214, 236}, {40, 46, 58}, false},
        {ThemeRole::PlanSegmentText, {0, 0, 0}, {255, 255, 255}, false},
};

// Linear search over the role table; asserts in debug builds when a role is missing and otherwise
// falls back to the first row instead of reading past the end.
const RoleColours &entry(ThemeRole role)
{
    const auto *found = std::find_if(std::begin(roleColours), std::end(roleColours),
            [role](const RoleColours &c) { return c.role == role; });
    Q_ASSERT(found != std::end(roleColours));
    return found != std::end(roleColours) ? *found : roleColours[0];
}

// Linearises one sRGB channel: the value is clamped to 0..255, small values scale linearly and the
// rest follow the 2.4 power curve, so 255 gives 1.0 and 0 gives 0.
double channelLuminance(int value)
{
    const double c = std::clamp(value, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct HelpColour
{
    const char *light;
    const char *dark;
};

// The colours of help.css and of the help pages' pictures. Borders need no contrast; every text
// colour is paired below with what it is drawn on.
constexpr HelpColour helpColours[] = {
        {"#000000", "#e8e8e8"}, // text
        {"#ffffff", "#1e1e1e"}, // page
        {"#000080", "#9db8ff"}, // headings
        {"#0000c0", "#8ab4f8"}, // links
        {"#e8e8f0", "#2f3440"}, // navigation bar, table heads
        {"#fff8d8", "#3a3420"}, // notes
        {"#a0a0b0", "#5a5a6a"}, // table borders
        {"#f4f4f4", "#262626"}, // examples
        {"#ff0000", "#ff7878"}, // network bits
        {"#0000ff", "#82aaff"}, // subnet bits
        {"#808000", "#d7cd5a"}, // host bits
        // The pictures: their grey labels, cell borders and the fills behind their labels.
        {"#404040", "#c8c8c8"}, // labels
        {"#c0c0c0", "#5a5a5a"}, // bit cell borders
        {"#909090", "#707070"}, // narrow bars of the address map
        {"#e0e0e0", "#444444"},
        {"#008000", "#6cc46c"}, // class C; its label turns dark with the page
        {"#d0b0e0", "#4a3a58"},
        {"#d8d8d8", "#3a3a3a"},
        {"#d8e4ff", "#2a3450"},
        {"#d8f0d8", "#26402a"},
        {"#dde8ff", "#28324a"},
        {"#ffd8d8", "#4a2a2a"},
};

// Foreground and background light colours of the help pages; each is looked up in helpColours to
// find its dark counterpart.
constexpr const char *helpPairs[][2] = {
        {"#000000", "#ffffff"},
        {"#000000", "#e8e8f0"},
        {"#000000", "#fff8d8"},
        {"#000000", "#f4f4f4"},
        {"#000080", "#ffffff"},
        {"#0000c0", "#ffffff"},
        {"#0000c0", "#e8e8f0"},
        {"#0000c0", "#fff8d8"},
        {"#ff0000", "#ffffff"},
        {"#0000ff", "#ffffff"},
        {"#808000", "#ffffff"},
        {"#ff0000", "#f4f4f4"},
        {"#0000ff", "#f4f4f4"},
        {"#808000", "#f4f4f4"},
        // The pictures.
        {"#404040", "#ffffff"},
        {"#404040", "#d8d8d8"},
        {"#000000", "#d8d8d8"},
        {"#000000", "#dde8ff"},
        {"#0000ff", "#dde8ff"},
        {"#000000", "#d8e4ff"},
        {"#000000", "#d8f0d8"},
        {"#000000", "#ffd8d8"},
        {"#000000", "#d0b0e0"},
        {"#000000", "#e0e0e0"},
        // The class map's labels are the page's colour on the class colours.
        {"#ffffff", "#ff0000"},
        {"#ffffff", "#0000ff"},
        {"#ffffff", "#008000"},
};

} // namespace

// Built in table order, so the list's order and length follow roleColours.
QList<ThemeRole> allThemeRoles()
{
    QList<ThemeRole> roles;
    for (const RoleColours &c : roleColours)
        roles.append(c.role);
    return roles;
}

ThemeRgb themeColour(ThemeRole role, bool dark)
{
    const RoleColours &c = entry(role);
    return dark ? c.dark : c.light;
}

bool isDesignedColour(ThemeRole role)
{
    return entry(role).designed;
}

// The role pairs drawn on each other; tests require at least 4.5:1 for each in dark, and in light
// wherever neither role is designed.
QList<ContrastPair> contrastPairs()
{
    using R = ThemeRole;
    return {
            {R::PlainText, R::WindowBackground},
            {R::PlainText, R::FormBackground},
            {R::PlainText, R::ButtonFace},
            // The Calculator's panels sit on the window's face, its binary lines on a field.
            {R::NetworkBits, R::FormBackground},
            {R::NetworkBits, R::WindowBackground},
            {R::SubnetBits, R::FormBackground},
            {R::SubnetBits, R::WindowBackground},
            {R::HostBits, R::FormBackground},
            {R::HostBits, R::WindowBackground},
            {R::DetailText, R::FormBackground},
            {R::HeadingText, R::FormBackground},
            // Error texts under the fields and in the planner's tables.
            {R::ErrorText, R::FormBackground},
            {R::ErrorText, R::WindowBackground},
            {R::NoteText, R::FormBackground},
            {R::SelectedMode, R::ButtonFace},
            // Blue text on a field, a field's colour on blue, blue on grey and grey on blue.
            {R::EntryAccent, R::WindowBackground},
            {R::EntryAccent, R::FixedOctetBack},
            {R::ShapeFill, R::FormBackground},
            {R::SplashTitle, R::FormBackground},
            {R::PlainText, R::AboutTop},
            {R::PlainText, R::AboutBottom},
    };
}

// Weighted sum of the linearised channels with green counting most; white gives 1.0 and black 0.
double relativeLuminance(const ThemeRgb &colour)
{
    return 0.2126 * channelLuminance(colour.red) + 0.7152 * channelLuminance(colour.green)
            + 0.0722 * channelLuminance(colour.blue);
}

// The lighter luminance over the darker, each plus 0.05, so the ratio is at least 1 in either
// order; black and white give 1.05 / 0.05 = 21.
double contrastRatio(const ThemeRgb &a, const ThemeRgb &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkWindowColour(const ThemeRgb &window)
{
    const int high = std::max({window.red, window.green, window.blue});
    const int low = std::min({window.red, window.green, window.blue});
    // Largest plus smallest channel below 255 means an HSL lightness under one half: (0, 0, 200)
    // gives 200, dark; (128, 128, 128) gives 256, light.
    return high + low < 255;
}

ThemeRgb planSegmentFill(int index, bool dark)
{
    // Golden-angle steps keep neighbouring segments' hues apart.
    const int hue = ((index % 360 + 360) * 137) % 360;
    // Saturation and value on Qt's 0..255 scale; the dark theme uses a much lower value, giving
    // darker fills.
    const double s = (dark ? 128 : 110) / 255.0;
    const double v = (dark ? 115 : 235) / 255.0;
    // HSV to RGB: h selects one of six 60-degree sectors, c is the chroma, x the middle component,
    // and m lifts all three.
    const double h = hue / 60.0;
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    // A hue below 360 keeps h below 6, so the default case serves sector 5 only.
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const double m = v - c;
    auto to255 = [](double value) { return static_cast<int>(std::lround(value * 255)); };
    // Example: index 0 in light has hue 0, so r = v = 235 and g = b = 235 * 145 / 255, about
    // 133.6, rounded to 134.
    return {to255(r + m), to255(g + m), to255(b + m)};
}

QString toHex(const ThemeRgb &colour)
{
    // Two zero-padded lower-case hex digits per channel, so (0, 0, 128) gives #000080.
    return QStringLiteral("#%1%2%3")
            .arg(colour.red, 2, 16, QLatin1Char('0'))
            .arg(colour.green, 2, 16, QLatin1Char('0'))
            .arg(colour.blue, 2, 16, QLatin1Char('0'));
}

ThemeRgb fromHex(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    // Anything but # followed by exactly six hex digits returns a default ThemeRgb.
    if (!hex.match(text).hasMatch())
        return {};
    auto part = [&text](int at) { return text.mid(at, 2).toInt(nullptr, 16); };
    return {part(1), part(3), part(5)};
}

QList<HelpPageColour> helpPageColours()
{
    QList<HelpPageColour> colours;
    for (const HelpColour &c : helpColours)
        colours.append({fromHex(QLatin1String(c.light)), fromHex(QLatin1String(c.dark))});
    return colours;
}

QList<QPair<ThemeRgb, ThemeRgb>> helpPageContrastPairs()
{
    QList<QPair<ThemeRgb, ThemeRgb>> pairs;
    for (const auto &p : helpPairs)
        pairs.append({fromHex(QLatin1String(p[0])), fromHex(QLatin1String(p[1]))});
    return pairs;
}

QString themedStyleSheet(const QString &css, bool dark)
{
    if (!dark)
        return css;
    // The word boundary keeps a longer hex run from matching on its first six digits. Matches are
    // compared by value through fromHex, so upper- and lower-case spellings of a listed colour
    // both become its dark value.
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    QString out;
    qsizetype from = 0;
    auto it = colour.globalMatch(css);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between the previous match and this one unchanged.
        out += QStringView(css).mid(from, m.capturedStart() - from);
        const ThemeRgb light = fromHex(m.captured());
        QString replacement = m.captured();
        for (const HelpColour &c : helpColours) {
            if (fromHex(QLatin1String(c.light)) == light) {
                replacement = QLatin1String(c.dark);
                break;
            }
        }
        out += replacement;
        from = m.capturedEnd();
    }
    out += QStringView(css).mid(from);
    return out;
}

ThemeChoice themeChoiceFromName(const QString &name)
{
    // Exact, case-sensitive matches only; every other name, empty included, is System.
    if (name == QLatin1String("light"))
        return ThemeChoice::Light;
    if (name == QLatin1String("dark"))
        return ThemeChoice::Dark;
    return ThemeChoice::System;
}

QString themeChoiceName(ThemeChoice choice)
{
    switch (choice) {
    case ThemeChoice::Light:
        return QStringLiteral("light");
    case ThemeChoice::Dark:
        return QStringLiteral("dark");
    case ThemeChoice::System:
        break;
    }
    // System is stored as "system".
    return QStringLiteral("system");
}

} // namespace corvane::common
