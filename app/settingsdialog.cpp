#include "app/settingsdialog.h"

#include "common/commondialog.h"
#include "common/messagebox.h"
#include "common/theme.h"
#include "help/htmlhelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::app {

SettingsDialog::SettingsDialog(common::CommonDialog &browse, QWidget *parent)
    : QDialog(parent)
    , m_browse(browse)
    , m_stored(SettingsChoices::load())
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    build();
    fill(m_stored);
    updateApply();
}

void SettingsDialog::build()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setObjectName(buddy->objectName() + QStringLiteral("Caption"));
        l->setBuddy(buddy);
        return l;
    };
    auto check = [this](const char *name, const QString &text) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        connect(box, &QCheckBox::toggled, this, &SettingsDialog::updateApply);
        return box;
    };

    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("LanguageBox"));
    m_language->addItem(tr("System"), QString());
    // Each language by its own name, as its speakers look for it.
    m_language->addItem(tr("English"), QStringLiteral("en"));
    m_language->addItem(tr("Deutsch"), QStringLiteral("de"));
    m_language->addItem(tr("Français"), QStringLiteral("fr"));
    m_language->addItem(tr("Español"), QStringLiteral("es"));
    form->addRow(label(tr("&Language:"), m_language), m_language);
    auto *note = new QLabel(tr("A new language takes effect when the program starts next."), this);
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setWordWrap(true);
    form->addRow(QString(), note);

    m_theme = new QComboBox(this);
    m_theme->setObjectName(QStringLiteral("ThemeBox"));
    m_theme->addItem(tr("System"), QStringLiteral("system"));
    m_theme->addItem(tr("Light"), QStringLiteral("light"));
    m_theme->addItem(tr("Dark"), QStringLiteral("dark"));
    form->addRow(label(tr("&Theme:"), m_theme), m_theme);

    m_severalInstances = check("SeveralInstances", tr("Allow &several instances of the program"));
    m_showSplash = check("ShowSplash", tr("Show the splash window at start-&up"));
    m_showGettingStarted = check("ShowGettingStarted", tr("Show &Getting Started at start-up"));
    form->addRow(m_severalInstances);
    form->addRow(m_showSplash);
    form->addRow(m_showGettingStarted);

    m_browser = new QLineEdit(this);
    m_browser->setObjectName(QStringLiteral("BrowserPath"));
    m_browser->setPlaceholderText(tr("none chosen"));
    m_browser->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    auto *browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("BrowseButton"));
    browse->setAccessibleName(tr("Choose the web browser"));
    browse->setAutoDefault(false);
    auto *browserRow = new QHBoxLayout;
    browserRow->addWidget(m_browser, 1);
    browserRow->addWidget(browse);
    form->addRow(label(tr("&Web browser:"), m_browser), browserRow);

    m_pointToPoint =
            check("PointToPointDefault", tr("New &plans give links of 2 hosts a /31 (RFC 3021)"));
    form->addRow(m_pointToPoint);

    m_buttons = new QDialogButtonBox(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    m_buttons->setObjectName(QStringLiteral("Buttons"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    m_buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("ApplyButton"));

    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addStretch(1);
    column->addWidget(m_buttons);

    connect(m_language, &QComboBox::currentIndexChanged, this, &SettingsDialog::updateApply);
    connect(m_theme, &QComboBox::currentIndexChanged, this, &SettingsDialog::updateApply);
    connect(m_browser, &QLineEdit::textChanged, this, &SettingsDialog::updateApply);
    connect(browse, &QPushButton::clicked, this, &SettingsDialog::chooseBrowser);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &SettingsDialog::apply);
}

void SettingsDialog::fill(const SettingsChoices &c)
{
    auto select = [](QComboBox *box, const QString &value) {
        const int at = box->findData(value);
        box->setCurrentIndex(at < 0 ? 0 : at);
    };
    select(m_language, c.language);
    select(m_theme, common::themeChoiceName(common::themeChoiceFromName(c.theme)));
    m_severalInstances->setChecked(c.severalInstances);
    m_showSplash->setChecked(c.showSplash);
    m_showGettingStarted->setChecked(c.showGettingStarted);
    m_browser->setText(c.browser);
    m_pointToPoint->setChecked(c.pointToPointLinks);
}

SettingsChoices SettingsDialog::choices() const
{
    SettingsChoices c;
    c.language = m_language->currentData().toString();
    c.theme = m_theme->currentData().toString();
    c.severalInstances = m_severalInstances->isChecked();
    c.showSplash = m_showSplash->isChecked();
    c.showGettingStarted = m_showGettingStarted->isChecked();
    c.browser = m_browser->text().trimmed();
    c.pointToPointLinks = m_pointToPoint->isChecked();
    return c;
}

void SettingsDialog::updateApply()
{
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(choices() != m_stored);
}

void SettingsDialog::chooseBrowser()
{
    if (!m_browser->text().trimmed().isEmpty())
        m_browse.setFileName(m_browser->text().trimmed());
    if (m_browse.showOpen(tr("Programs (*)")))
        m_browser->setText(m_browse.fileName());
}

bool SettingsDialog::apply()
{
    const SettingsChoices c = choices();
    if (!c.browser.isEmpty() && !help::HtmlHelp::isProgramFile(c.browser)) {
        common::showMessage(tr("The web browser must be a program file:")
                + QString::fromUtf16(common::crlf) + c.browser);
        m_browser->setFocus();
        m_browser->selectAll();
        return false;
    }
    QString error;
    const bool stored = c.store(m_stored, &error);
    if (!stored)
        common::showMessage(tr("The web browser could not be kept:")
                + QString::fromUtf16(common::crlf) + error);
    else
        m_stored = c;
    // Everything but the browser is kept even when crv.ini could not be written.
    m_stored.language = c.language;
    m_stored.theme = c.theme;
    m_stored.severalInstances = c.severalInstances;
    m_stored.showSplash = c.showSplash;
    m_stored.showGettingStarted = c.showGettingStarted;
    m_stored.pointToPointLinks = c.pointToPointLinks;
    common::applyTheme(*qApp, c.theme);
    updateApply();
    return stored;
}

void SettingsDialog::accept()
{
    if (apply())
        QDialog::accept();
}

} // namespace corvane::app
