/*
 * Exercises applyTheme against a live QApplication: each test sets a theme, then reads back the
 * application palette, controls given colour roles, a multiple-document area and coloured text
 * runs to check that a switch reaches them. The tests share one application palette, so cleanup
 * restores the "system" theme after each one. Expected role colours come from themeColour(role,
 * dark), converted with toColor.
 */
#include "common/formcontrols.h"
#include "common/theme.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

using namespace corvane::common;

class ThemeTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so a dark theme left by one test does not become the next
    // one's starting palette.
    void cleanup();
    void paletteOfEachTheme_data();
    void paletteOfEachTheme();
    void roleColoursFollowASwitch();
    void clearedControlTakesThePalettesColours();
    void colouredRunsFollowASwitch();
    void lightSegmentFillsAreTheBarsOwn();
};

void ThemeTest::cleanup()
{
    applyTheme(*qApp, QStringLiteral("system"));
}

void ThemeTest::paletteOfEachTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << QStringLiteral("light") << false;
    QTest::newRow("dark") << QStringLiteral("dark") << true;
    // A name applyTheme does not know falls back to "system", whose palette this row expects to be
    // light.
    QTest::newRow("unknown name is the system's") << QStringLiteral("purple") << false;
}

void ThemeTest::paletteOfEachTheme()
{
    QFETCH(QString, theme);
    QFETCH(bool, dark);
    applyTheme(*qApp, theme);
    QCOMPARE(darkThemeInForce(), dark);
    // Every theme, "system" included, ends with the Fusion style, since applyTheme replaces any
    // other style.
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QPalette p = QApplication::palette();
    // The palette's own text reads on its own backgrounds.
    for (auto back : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        // Each background is paired with the text drawn on it: Window with WindowText, Base with
        // Text, Button with ButtonText.
        const QColor fg = p.color(back == QPalette::Window ? QPalette::WindowText
                        : back == QPalette::Base           ? QPalette::Text
                                                           : QPalette::ButtonText);
        const QColor bg = p.color(back);
        QVERIFY(contrastRatio({fg.red(), fg.green(), fg.blue()}, {bg.red(), bg.green(), bg.blue()})
                >= 4.5);
    }
    // Only the dark palette is built from the role table, so only there is Base checked against
    // the window-background role's dark value.
    if (dark)
        QCOMPARE(p.color(QPalette::Base), toColor(themeColour(ThemeRole::WindowBackground, true)));
}

void ThemeTest::roleColoursFollowASwitch()
{
    QWidget window;
    auto *error = new QLabel(QStringLiteral("refused"), &window);
    setTextRole(error, ThemeRole::ErrorText);
    auto *field = new QLabel(QStringLiteral("0"), &window);
    // One palette role and one table role on the same control, so both kinds are carried through
    // the switches below.
    setTextRole(field, ThemeRole::WindowBackground);
    setBackRole(field, ThemeRole::EntryAccent);
    // A multiple-document area: the palette's dark shade, in each theme.
    auto *area = new QMdiArea(&window);
    // Read at each call, since followTheme replaces the area's background brush on a switch.
    const auto areaColour = [area] { return area->background().color(); };
    const QColor lightArea = QApplication::palette().color(QPalette::Dark);
    QCOMPARE(areaColour(), lightArea);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QColor lightError = toColor(themeColour(ThemeRole::ErrorText, false));
    QCOMPARE(error->palette().color(QPalette::WindowText), lightError);
    QCOMPARE(field->palette().color(QPalette::Base),
            toColor(themeColour(ThemeRole::EntryAccent, false)));

    // The labels keep their roles across the switch without setTextRole or setBackRole being
    // called again.
    applyTheme(*qApp, QStringLiteral("dark"));
    QCOMPARE(error->palette().color(QPalette::WindowText),
            toColor(themeColour(ThemeRole::ErrorText, true)));
    QCOMPARE(field->palette().color(QPalette::Base),
            toColor(themeColour(ThemeRole::EntryAccent, true)));
    // The window-background colour is the palette's own, whichever theme made it.
    QCOMPARE(field->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Base));
    QCOMPARE(areaColour(), darkPalette().color(QPalette::Dark));
    // A lightness under 64 shows the area took the dark palette's Dark shade, which darkPalette
    // derives from the button colour with darker(200).
    QVERIFY(areaColour().lightness() < 64);
    // What no role sets still follows the theme.
    QCOMPARE(error->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Window));

    applyTheme(*qApp, QStringLiteral("light"));
    QCOMPARE(error->palette().color(QPalette::WindowText), lightError);
    QCOMPARE(areaColour(), lightArea);
}

void ThemeTest::clearedControlTakesThePalettesColours()
{
    QLabel label(QStringLiteral("mode"));
    setTextRole(&label, ThemeRole::SelectedMode);
    setBackRole(&label, ThemeRole::FixedOctetBack);
    // applyRoles ties background filling to the back role: setting it turns filling on, and
    // clearing both roles turns it off.
    QVERIFY(label.autoFillBackground());
    clearColourRoles(&label);
    QVERIFY(!label.autoFillBackground());
    applyTheme(*qApp, QStringLiteral("dark"));
    // A cleared control is not coloured again by the switch.
    QCOMPARE(label.palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(label.palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Window));
}

void ThemeTest::colouredRunsFollowASwitch()
{
    QTextEdit box;
    QTextCursor cursor(box.document());
    // Appends text with an explicit foreground only when the colour is valid; the role colours are
    // taken in the theme in force before the switch.
    auto run = [&cursor](const QString &text, const QColor &colour) {
        QTextCharFormat format;
        if (colour.isValid())
            format.setForeground(colour);
        cursor.insertText(text, format);
    };
    run(QStringLiteral("11"), themeColour(ThemeRole::NetworkBits));
    run(QStringLiteral("01"), themeColour(ThemeRole::SubnetBits));
    run(QStringLiteral("00"), QColor(1, 2, 3)); // not the program's: left alone
    run(QStringLiteral("10"), themeColour(ThemeRole::HostBits));
    auto colourAt = [&box](int position) {
        QTextCursor at(box.document());
        // A cursor's char format is that of the character before its position, so position + 1
        // reads the character at position.
        at.setPosition(position + 1);
        return at.charFormat().foreground().color();
    };

    applyTheme(*qApp, QStringLiteral("dark"));
    // Recolouring must change formats only, leaving the eight characters and their order as they
    // were.
    QCOMPARE(box.toPlainText(), QStringLiteral("11010010"));
    QCOMPARE(colourAt(0), toColor(themeColour(ThemeRole::NetworkBits, true)));
    QCOMPARE(colourAt(2), toColor(themeColour(ThemeRole::SubnetBits, true)));
    QCOMPARE(colourAt(4), QColor(1, 2, 3));
    QCOMPARE(colourAt(6), toColor(themeColour(ThemeRole::HostBits, true)));

    // Switching back maps the dark values to the light ones again, so a run survives a round trip.
    applyTheme(*qApp, QStringLiteral("light"));
    QCOMPARE(colourAt(0), toColor(themeColour(ThemeRole::NetworkBits, false)));
    QCOMPARE(colourAt(6), toColor(themeColour(ThemeRole::HostBits, false)));
}

void ThemeTest::lightSegmentFillsAreTheBarsOwn()
{
    // The plan bar's light colours are Qt's HSV colours that it always drew.
    for (int index = 0; index < 50; ++index) {
        // Hue steps of 137 degrees with saturation 110 and value 235 on Qt's 0..255 scale, the
        // same inputs planSegmentFill uses for its light fills.
        const QColor qt = QColor::fromHsv((index * 137) % 360, 110, 235);
        const ThemeRgb ours = planSegmentFill(index, false);
        // One unit of difference per channel is allowed, as the two conversions may round a
        // channel differently.
        QVERIFY2(qAbs(qt.red() - ours.red) <= 1 && qAbs(qt.green() - ours.green) <= 1
                        && qAbs(qt.blue() - ours.blue) <= 1,
                qPrintable(QStringLiteral("segment %1: %2 against %3")
                                   .arg(index)
                                   .arg(qt.name(), toHex(ours))));
    }
}

QTEST_MAIN(ThemeTest)
#include "tst_theme.moc"
