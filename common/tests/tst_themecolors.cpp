/*
 * Checks the colour logic of themecolors without a GUI: the contrast ratio, that every listed text
 * and background pair reaches 4.5:1, that the role table lists each role once and keeps shared
 * values shared across themes, that the help style sheet and pictures map fully to dark colours,
 * theme name parsing and the dark-window test. Data functions build their rows from the tables the
 * library exposes, so a new role pair or help colour adds a test row.
 */
#include "common/themecolors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace corvane::common;

// Lets ThemeRgb serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(ThemeRgb)

namespace {

// WCAG 2's least contrast for text of a normal size.
constexpr double leastContrast = 4.5;

// Builds a failure message such as "#000000 on #ffffff: 21.00:1", with the ratio to two decimals.
QString describe(const ThemeRgb &fg, const ThemeRgb &bg)
{
    return QStringLiteral("%1 on %2: %3:1")
            .arg(toHex(fg), toHex(bg))
            .arg(contrastRatio(fg, bg), 0, 'f', 2);
}

} // namespace

class ThemeColoursTest : public QObject
{
    Q_OBJECT
private slots:
    void contrastRatioOfKnownPairs_data();
    void contrastRatioOfKnownPairs();
    void rolesReadOnTheirBackgrounds_data();
    void rolesReadOnTheirBackgrounds();
    void planSegmentsReadInBothThemes();
    void everyRoleOnceAndEachThemeColourMapsBack();
    void helpPagesReadInTheDarkTheme();
    void helpStyleSheetIsFullyThemed_data();
    void helpStyleSheetIsFullyThemed();
    void styleSheetColoursReplaced();
    void themeNames_data();
    void themeNames();
    void darkWindowColour_data();
    void darkWindowColour();
};

void ThemeColoursTest::contrastRatioOfKnownPairs_data()
{
    QTest::addColumn<ThemeRgb>("a");
    QTest::addColumn<ThemeRgb>("b");
    QTest::addColumn<double>("ratio");
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio the formula can give
    // since luminance lies in 0..1.
    QTest::newRow("black on white") << ThemeRgb{0, 0, 0} << ThemeRgb{255, 255, 255} << 21.0;
    QTest::newRow("either order") << ThemeRgb{255, 255, 255} << ThemeRgb{0, 0, 0} << 21.0;
    // Equal luminances give (L + 0.05) / (L + 0.05) = 1.
    QTest::newRow("same colour") << ThemeRgb{90, 40, 200} << ThemeRgb{90, 40, 200} << 1.0;
    // Published WCAG figures: #777777 just misses 4.5:1 on white, pure red reaches 4:1.
    QTest::newRow("#777 on white") << ThemeRgb{119, 119, 119} << ThemeRgb{255, 255, 255} << 4.48;
    QTest::newRow("red on white") << ThemeRgb{255, 0, 0} << ThemeRgb{255, 255, 255} << 4.0;
    QTest::newRow("blue on white") << ThemeRgb{0, 0, 255} << ThemeRgb{255, 255, 255} << 8.59;
}

void ThemeColoursTest::contrastRatioOfKnownPairs()
{
    QFETCH(ThemeRgb, a);
    QFETCH(ThemeRgb, b);
    QFETCH(double, ratio);
    // A tolerance of 0.01 fits expected figures given to two decimals.
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(describe(a, b)));
}

void ThemeColoursTest::rolesReadOnTheirBackgrounds_data()
{
    QTest::addColumn<ThemeRgb>("foreground");
    QTest::addColumn<ThemeRgb>("background");
    const QList<ContrastPair> pairs = contrastPairs();
    for (const ContrastPair &pair : pairs) {
        const int fg = static_cast<int>(pair.foreground);
        const int bg = static_cast<int>(pair.background);
        // Rows are named by the roles' integer values; every pair gets a dark row, and a light row
        // only when neither role is designed.
        QTest::addRow("dark: role %d on role %d", fg, bg)
                << themeColour(pair.foreground, true) << themeColour(pair.background, true);
        // The windows' designed light colours are kept as they were drawn, whatever they reach.
        if (!isDesignedColour(pair.foreground) && !isDesignedColour(pair.background))
            QTest::addRow("light: role %d on role %d", fg, bg)
                    << themeColour(pair.foreground, false) << themeColour(pair.background, false);
    }
}

void ThemeColoursTest::rolesReadOnTheirBackgrounds()
{
    QFETCH(ThemeRgb, foreground);
    QFETCH(ThemeRgb, background);
    QVERIFY2(contrastRatio(foreground, background) >= leastContrast,
            qPrintable(describe(foreground, background)));
}

void ThemeColoursTest::planSegmentsReadInBothThemes()
{
    for (const bool dark : {false, true}) {
        const ThemeRgb text = themeColour(ThemeRole::PlanSegmentText, dark);
        // All 360 indices are covered; planSegmentFill repeats with a period of 360, so these are
        // all of its fills.
        for (int index = 0; index < 360; ++index) {
            const ThemeRgb fill = planSegmentFill(index, dark);
            QVERIFY2(contrastRatio(text, fill) >= leastContrast,
                    qPrintable(QStringLiteral("segment %1 (%2): ").arg(index).arg(dark)
                            + describe(text, fill)));
        }
    }
}

void ThemeColoursTest::everyRoleOnceAndEachThemeColourMapsBack()
{
    const QList<ThemeRole> roles = allThemeRoles();
    for (int i = 0; i < roles.size(); ++i)
        QCOMPARE(roles.count(roles[i]), 1);
    // allThemeRoles follows the order of the role table, whose last row is expected to be
    // PlanSegmentText.
    QCOMPARE(roles.constLast(), ThemeRole::PlanSegmentText);
    // A colour already drawn (a run of coloured text) is carried to the other theme by its value:
    // two roles that share a value in one theme must share it in the other.
    for (ThemeRole a : roles) {
        for (ThemeRole b : roles) {
            // Roles whose enum value is not above PlainText's are left out of the pairing.
            if (a == b || static_cast<int>(a) <= static_cast<int>(ThemeRole::PlainText)
                    || static_cast<int>(b) <= static_cast<int>(ThemeRole::PlainText))
                continue;
            // Example: NetworkBits and SelectedMode are both pure red in light and share one
            // lighter red in dark. recolourDocument takes the first role whose value matches, so
            // if only one theme shared a value, a run could be carried to the other role's colour.
            const bool sameLight = themeColour(a, false) == themeColour(b, false);
            const bool sameDark = themeColour(a, true) == themeColour(b, true);
            QVERIFY2(sameLight == sameDark,
                    qPrintable(QStringLiteral("roles %1 and %2")
                                       .arg(static_cast<int>(a))
                                       .arg(static_cast<int>(b))));
        }
    }
}

void ThemeColoursTest::helpPagesReadInTheDarkTheme()
{
    const QList<HelpPageColour> colours = helpPageColours();
    // Finds a light colour's dark counterpart in the help colour table, or returns the light
    // colour itself when there is none.
    auto darkOf = [&colours](const ThemeRgb &light) {
        for (const HelpPageColour &c : colours)
            if (c.light == light)
                return c.dark;
        return light;
    };
    const auto pairs = helpPageContrastPairs();
    QVERIFY(!pairs.isEmpty());
    for (const auto &[fg, bg] : pairs) {
        const ThemeRgb darkFg = darkOf(fg);
        const ThemeRgb darkBg = darkOf(bg);
        // A colour with no dark counterpart comes back unchanged, which fails here before the
        // contrast is measured.
        QVERIFY2(!(darkFg == fg) && !(darkBg == bg), qPrintable(describe(fg, bg)));
        QVERIFY2(contrastRatio(darkFg, darkBg) >= leastContrast,
                qPrintable(describe(darkFg, darkBg)));
    }
}

// The style sheet and every picture of the help pages.
void ThemeColoursTest::helpStyleSheetIsFullyThemed_data()
{
    QTest::addColumn<QString>("path");
    // CORVANE_HELP_CSS is a macro holding the style sheet's path; the pictures are the SVG files
    // in the same folder.
    const QFileInfo css(QStringLiteral(CORVANE_HELP_CSS));
    QTest::newRow("help.css") << css.filePath();
    const QDir pages = css.dir();
    const QStringList pictures = pages.entryList({QStringLiteral("*.svg")}, QDir::Files);
    // Requires at least one picture, so that an empty folder does not leave only the style sheet
    // row.
    QVERIFY(!pictures.isEmpty());
    for (const QString &picture : pictures)
        QTest::newRow(qPrintable(picture)) << pages.filePath(picture);
}

void ThemeColoursTest::helpStyleSheetIsFullyThemed()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString light = QString::fromUtf8(file.readAll());
    const QString dark = corvane::common::themedStyleSheet(light, true);
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}"));
    // Lists the six-digit hex colours in order of appearance, lower-cased so that case alone never
    // counts as a change.
    auto colours = [](const QString &css) {
        QStringList found;
        for (auto it = colour.globalMatch(css); it.hasNext();)
            found.append(it.next().captured().toLower());
        return found;
    };
    const QStringList before = colours(light);
    const QStringList after = colours(dark);
    QVERIFY(!before.isEmpty());
    // Equal counts let the colours be compared position by position, as themedStyleSheet replaces
    // each colour in place.
    QCOMPARE(after.size(), before.size());
    // Every colour of the sheet or picture has a dark counterpart.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(before[i] != after[i],
                qPrintable(before[i] + QStringLiteral(" has no dark value")));
}

void ThemeColoursTest::styleSheetColoursReplaced()
{
    const QString css =
            QStringLiteral("h1 { color: #000080; } .x { color: #123456; } a{color:#0000C0}");
    // The light theme returns the sheet untouched; in dark, listed colours are replaced whatever
    // their case (#0000C0 becomes #8ab4f8) and an unlisted one (#123456) is kept.
    QCOMPARE(corvane::common::themedStyleSheet(css, false), css);
    QCOMPARE(corvane::common::themedStyleSheet(css, true),
            QStringLiteral("h1 { color: #9db8ff; } .x { color: #123456; } a{color:#8ab4f8}"));
}

void ThemeColoursTest::themeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ThemeChoice>("choice");
    QTest::addColumn<QString>("kept");
    QTest::newRow("system") << QStringLiteral("system") << ThemeChoice::System
                            << QStringLiteral("system");
    QTest::newRow("light") << QStringLiteral("light") << ThemeChoice::Light
                           << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark") << ThemeChoice::Dark << QStringLiteral("dark");
    // Both an empty name and an unknown one give System, which is stored as "system".
    QTest::newRow("empty") << QString() << ThemeChoice::System << QStringLiteral("system");
    // Matching is case-sensitive, so "Dark" is unknown.
    QTest::newRow("unknown") << QStringLiteral("Dark") << ThemeChoice::System
                             << QStringLiteral("system");
}

void ThemeColoursTest::themeNames()
{
    QFETCH(QString, name);
    QFETCH(ThemeChoice, choice);
    QFETCH(QString, kept);
    QCOMPARE(themeChoiceFromName(name), choice);
    QCOMPARE(themeChoiceName(themeChoiceFromName(name)), kept);
}

void ThemeColoursTest::darkWindowColour_data()
{
    QTest::addColumn<ThemeRgb>("window");
    QTest::addColumn<bool>("dark");
    // Fusion's light grey gives 239 + 239 = 478, not below 255, so it counts as light.
    QTest::newRow("Fusion light") << ThemeRgb{239, 239, 239} << false;
    QTest::newRow("the dark palette") << themeColour(ThemeRole::FormBackground, true) << true;
    // Greys 127 and 128 sit on either side of the threshold: 127 + 127 = 254 is below 255, 128 +
    // 128 = 256 is not.
    QTest::newRow("mid grey 127") << ThemeRgb{127, 127, 127} << true;
    QTest::newRow("mid grey 128") << ThemeRgb{128, 128, 128} << false;
    // Only the largest and smallest channels count: 200 + 0 = 200 makes deep blue dark, 255 + 150
    // = 405 makes pale yellow light.
    QTest::newRow("deep blue") << ThemeRgb{0, 0, 200} << true;
    QTest::newRow("pale yellow") << ThemeRgb{255, 255, 150} << false;
}

void ThemeColoursTest::darkWindowColour()
{
    QFETCH(ThemeRgb, window);
    QFETCH(bool, dark);
    QCOMPARE(isDarkWindowColour(window), dark);
}

QTEST_GUILESS_MAIN(ThemeColoursTest)
#include "tst_themecolors.moc"
