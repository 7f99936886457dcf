// The settings file crv.ini as the HTML help command reads and writes it. Hooks stand in for the
// message boxes, the file dialog and the browser: nothing is ever started.

#include "fuzz/fuzzinput.h"
#include "help/htmlhelp.h"
#include "help/settingsfile.h"

#include <QFileInfo>

using namespace corvane::help;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

// A settings file with the given bytes.
SettingsFile settingsWith(const QByteArray &content)
{
    return SettingsFile(
            QFileInfo(corvane::fuzz::fileWith(QStringLiteral("crv.ini"), content)).absolutePath());
}

QStringList readLines(const SettingsFile &settings)
{
    QStringList lines;
    expect(settings.read(&lines), "a settings file that is there is read");
    expect(lines.size() == SettingsFile::lineCount, "a settings file reads as six lines");
    return lines;
}

// Reads the file, then stores the browser it names again: lines 1 to 5 stay as they were read.
void settings(const QByteArray &content)
{
    const SettingsFile file = settingsWith(content);
    const QStringList lines = readLines(file);
    const QString browser = SettingsFile::browserPathOf(lines.last());
    expect(browser.size() <= SettingsFile::browserPathLength,
            "the browser path read is at most 90 characters");
    expect(SettingsFile::browserChosen(lines.last()) == !browser.isEmpty(),
            "a browser is chosen when one is named");

    expect(file.storeBrowser(browser), "the browser is stored");
    const QStringList again = readLines(file);
    expect(again.mid(0, 5) == lines.mid(0, 5), "storing the browser keeps lines 1 to 5");
    expect(again.last() == QStringLiteral("Browser=") + browser, "line 6 names the browser stored");
}

// The HTML help command on the file, and the browser path of the first line chosen in its dialog.
void command(const QList<QByteArray> &parts)
{
    const QString chosen = QString::fromUtf8(parts[0]);
    const SettingsFile file = settingsWith(parts[1]);
    int choices = 0;
    HtmlHelp::Hooks hooks;
    hooks.show = [](const corvane::common::Message &message) {
        expect(!message.text.isEmpty(), "a message box has text");
    };
    hooks.choose = [&]() -> std::optional<QString> {
        if (choices++ > 0)
            return std::nullopt;
        return chosen;
    };
    hooks.start = [](const QString &, const QStringList &, const QString &) { return false; };
    HtmlHelp help(file, QStringLiteral("/usr/lib/corvane"), hooks);
    help.run();
    expect(help.storeAndLaunch(chosen) != HtmlHelp::Outcome::Launched,
            "no browser starts when none can");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { settings(in.bytes()); },
                    [](const Input &in) { command(in.byteFields(2)); },
            });
}
