#pragma once

#include "app/settingschoices.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace corvane::common {
class CommonDialog;
}

namespace corvane::app {

// The Settings dialog (Tools menu): language, theme, start-up, the web browser and the
// planner's rule for links, in one place. OK and Apply keep the choices; a new theme shows at
// once, a new language at the next start.
class SettingsDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDialog)
public:
    // browse chooses the browser's program file (the main window's common dialog).
    explicit SettingsDialog(common::CommonDialog &browse, QWidget *parent = nullptr);

    SettingsChoices choices() const;
    // Keeps the choices and applies the theme; false (with a message) when the browser is not
    // a program file or crv.ini cannot be written.
    bool apply();

    void accept() override;

private:
    void build();
    void fill(const SettingsChoices &c);
    void updateApply();
    void chooseBrowser();

    common::CommonDialog &m_browse;
    SettingsChoices m_stored;
    QComboBox *m_language = nullptr;
    QComboBox *m_theme = nullptr;
    QCheckBox *m_severalInstances = nullptr;
    QCheckBox *m_showSplash = nullptr;
    QCheckBox *m_showGettingStarted = nullptr;
    QLineEdit *m_browser = nullptr;
    QCheckBox *m_pointToPoint = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace corvane::app
