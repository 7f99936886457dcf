/*
 * Applies a theme to a running Qt application and keeps widgets coloured by ThemeRole in step with
 * it. applyTheme installs Fusion and a palette, then followTheme pushes the change out: controls
 * that carry a role property get their palette rebuilt by applyRoles, text edits have their
 * coloured runs recoloured, and multiple-document areas get the new Dark shade. A control's roles
 * are stored as dynamic properties on the widget, so they outlive a switch and are found again by
 * walking all widgets.
 */
#include "common/theme.h"

#include <QApplication>
#include <QMdiArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace corvane::common {

namespace {

// Dynamic property names that hold a ThemeRole as an int; an invalid property means no role of
// that kind.
const char textRoleProperty[] = "corvaneTextRole";
const char backRoleProperty[] = "corvaneBackRole";

// The roles whose colour themeColour(ThemeRole) reads from the live palette instead of the role
// table.
bool isPaletteRole(ThemeRole role)
{
    return role == ThemeRole::WindowBackground || role == ThemeRole::FormBackground
            || role == ThemeRole::ButtonFace || role == ThemeRole::PlainText;
}

// Rebuilds the palette from the role properties each time, so a role removed by clearColourRoles
// leaves nothing behind.
void applyRoles(QWidget *control)
{
    // Start from the inherited palette, so that what is not set here follows the theme.
    QPalette p;
    const QVariant text = control->property(textRoleProperty);
    if (text.isValid()) {
        const QColor colour = themeColour(static_cast<ThemeRole>(text.toInt()));
        // A text role fills every text slot, so the colour shows whether the widget draws on a
        // window, a button or an entry field.
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(role, colour);
    }
    const QVariant back = control->property(backRoleProperty);
    if (back.isValid()) {
        const QColor colour = themeColour(static_cast<ThemeRole>(back.toInt()));
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
            p.setColor(role, colour);
    }
    control->setPalette(p);
    // A widget paints its Window colour behind itself only with auto-fill on, so filling follows
    // the back role alone.
    control->setAutoFillBackground(back.isValid());
}

void followTheme()
{
    // Qt tells only the widgets inside windows that exist on the screen; a top-level widget that
    // is hidden or not yet shown would keep the old palette, and its children with it.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(w, &change);
    }
    // Runs after the application palette is set, so themeColour and darkThemeInForce already see
    // the new theme.
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->property(textRoleProperty).isValid() || w->property(backRoleProperty).isValid())
            applyRoles(w);
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            recolourDocument(edit->document());
        // A multiple-document area takes the palette's dark shade once, when it is made.
        if (auto *area = qobject_cast<QMdiArea *>(w))
            area->setBackground(QApplication::palette().brush(QPalette::Dark));
    }
}

} // namespace

QColor toColor(const ThemeRgb &colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QPalette darkPalette()
{
    const QColor window = toColor(themeColour(ThemeRole::FormBackground, true));
    const QColor base = toColor(themeColour(ThemeRole::WindowBackground, true));
    const QColor button = toColor(themeColour(ThemeRole::ButtonFace, true));
    const QColor text = toColor(themeColour(ThemeRole::PlainText, true));
    const QColor dimmed(128, 128, 128);

    // Arguments in QPalette's order: window text, button, light, dark, mid, text, bright text,
    // base, window. Light, dark and mid are shades of the button colour, so with the button at 53
    // grey the Dark shade is about half as bright.
    QPalette p(text, button, button.lighter(150), button.darker(200), button.darker(130), text,
            QColor(Qt::white), base, window);
    p.setColor(QPalette::AlternateBase, QColor(38, 38, 38));
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Highlight, QColor(42, 96, 190));
    p.setColor(QPalette::HighlightedText, QColor(Qt::white));
    p.setColor(QPalette::Link, QColor(138, 180, 248));
    p.setColor(QPalette::LinkVisited, QColor(190, 160, 250));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dimmed);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 70));
    return p;
}

void applyTheme(QApplication &app, const QString &name)
{
    // Every theme keeps Fusion, the style the windows were laid out with; only the palette
    // differs.
    if (app.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    switch (themeChoiceFromName(name)) {
    case ThemeChoice::System:
        app.setPalette(QPalette()); // the platform's own
        break;
    case ThemeChoice::Light:
        // Fusion's own palette, so that "light" does not depend on the platform.
        app.setPalette(app.style()->standardPalette());
        break;
    case ThemeChoice::Dark:
        app.setPalette(darkPalette());
        break;
    }
    followTheme();
}

bool darkThemeInForce()
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Dark when the Window colour's largest plus smallest channel is below 255, as
    // isDarkWindowColour decides.
    return isDarkWindowColour({window.red(), window.green(), window.blue()});
}

QColor themeColour(ThemeRole role)
{
    // The palette's parts are the palette's own, whatever made it.
    const QPalette palette = QGuiApplication::palette();
    switch (role) {
    case ThemeRole::WindowBackground:
        return palette.color(QPalette::Base);
    case ThemeRole::FormBackground:
        return palette.color(QPalette::Window);
    case ThemeRole::ButtonFace:
        return palette.color(QPalette::Button);
    case ThemeRole::PlainText:
        return palette.color(QPalette::Text);
    default:
        // Other roles come from the table, light or dark by the palette in force, so a dark
        // platform palette also gets the dark values.
        return toColor(themeColour(role, darkThemeInForce()));
    }
}

void setTextRole(QWidget *control, ThemeRole role)
{
    control->setProperty(textRoleProperty, static_cast<int>(role));
    applyRoles(control);
}

void setBackRole(QWidget *control, ThemeRole role)
{
    control->setProperty(backRoleProperty, static_cast<int>(role));
    applyRoles(control);
}

void clearColourRoles(QWidget *control)
{
    // Invalid QVariants remove both properties, so followTheme no longer rebuilds this control's
    // palette.
    control->setProperty(textRoleProperty, QVariant());
    control->setProperty(backRoleProperty, QVariant());
    applyRoles(control);
}

void recolourDocument(QTextDocument *document)
{
    // Collected first: a changed format may merge or split the fragments being walked.
    struct Change
    {
        int from, length;
        QColor colour;
    };
    // Runs are taken to hold the other theme's values: in dark, light values are looked up and
    // replaced, and the reverse in light.
    const bool dark = darkThemeInForce();
    QList<Change> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Runs without an explicit foreground follow the palette and need no change.
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor colour = format.foreground().color();
            for (ThemeRole role : allThemeRoles()) {
                // Palette roles are skipped; the first table role whose other-theme value equals
                // the run's colour gives its new colour, and a colour that matches none is left as
                // it is.
                if (!isPaletteRole(role) && toColor(themeColour(role, !dark)) == colour) {
                    changes.append({fragment.position(), fragment.length(),
                            toColor(themeColour(role, dark))});
                    break;
                }
            }
        }
    }
    QTextCursor cursor(document);
    for (const Change &change : changes) {
        QTextCharFormat recoloured;
        recoloured.setForeground(change.colour);
        cursor.setPosition(change.from);
        cursor.setPosition(change.from + change.length, QTextCursor::KeepAnchor);
        // Merging sets only the foreground, keeping the run's other formatting.
        cursor.mergeCharFormat(recoloured);
    }
}

} // namespace corvane::common
