#include "app/tools.h"

#include "app/aboutwindow.h"
#include "app/gettingstartedwindow.h"
#include "app/mainwindow.h"
#include "app/plandocuments.h"
#include "app/settingsdialog.h"
#include "calculator/calculatorwindow.h"
#include "classless/classlesswindow.h"
#include "common/documentwindow.h"
#include "converters/bindechexwindow.h"
#include "converters/macconverterwindow.h"
#include "help/helpcommands.h"
#include "interfaces/interfaceswindow.h"
#include "lists/commonlistswindow.h"
#include "lists/lookupwindow.h"
#include "output/resultscommands.h"
#include "planner/plandocument.h"
#include "planner/planwindow.h"
#include "prefixlists/prefixlistswindow.h"
#include "subnetter/subnetterwindow.h"
#include "vlsm/vlsmwindow.h"

#include <QLineEdit>

namespace corvane::app {

using common::GeometryStep;

namespace {

// Opens the tool and fills its input with an address of this computer's networks, as the user
// would type it: the Calculator's address and mask fields (then Validate Address), the Classless
// Calculator's prefix field, the Address Planner's parent prefix.
void fillTool(MainWindow &main, interfaces::InterfacesWindow::Target target,
        const interfaces::InterfaceAddress &address)
{
    using Target = interfaces::InterfacesWindow::Target;
    const auto field = [](QWidget *window, const QString &name) {
        return window ? window->findChild<QLineEdit *>(name) : nullptr;
    };
    if (target == Target::Calculator) {
        auto *calc = qobject_cast<calculator::CalculatorWindow *>(
                main.opener().open(QStringLiteral("Form6")));
        if (!calc || !address.address.isIPv4())
            return;
        const quint32 values[] = {
                quint32(address.address.value()), quint32(address.prefix.netmask().value())};
        for (int i = 0; i < 8; ++i) {
            const unsigned octet = (values[i / 4] >> (24 - 8 * (i % 4))) & 0xff;
            if (QLineEdit *f = field(calc, QStringLiteral("Text1(%1)").arg(i)))
                f->setText(QString::number(octet));
        }
        calc->validateAddress();
        return;
    }
    const bool classless = target == Target::Classless;
    QWidget *window = main.opener().open(
            classless ? QStringLiteral("ClasslessForm") : planner::PlanWindow::formName);
    if (QLineEdit *f = field(window,
                classless ? QStringLiteral("prefixInput") : QStringLiteral("ParentPrefix"))) {
        f->setText(classless ? address.text() : address.prefix.toText());
        f->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

// One line for each tool window: the command that opens it, its form name, how to make it and
// the geometry set on every opening (in twips, in this order). Then the commands that work on
// the main window's child windows and dialogs.
void plugInTools(MainWindow &main)
{
    main.opener().add(QStringLiteral("Form11"), [] { return new GettingStartedWindow; });
    main.plugInTool(Command::About, QStringLiteral("Form2"), [] { return new AboutWindow; });
    main.plugInTool(Command::Subnetter, QStringLiteral("Form5"),
            [] { return new subnetter::SubnetterWindow; });
    main.plugInTool(Command::CommonLists, QStringLiteral("Form9"),
            [] { return new lists::CommonListsWindow; },
            {{GeometryStep::Height, 4365}, {GeometryStep::Width, 6885}});
    main.plugInTool(Command::Vlsm, QStringLiteral("Form10"), [] { return new vlsm::VlsmWindow; },
            {{GeometryStep::Height, 5640}, {GeometryStep::Width, 9525}});
    main.plugInTool(Command::Calculator, QStringLiteral("Form6"),
            [] { return new calculator::CalculatorWindow; },
            {{GeometryStep::Width, 9405}, {GeometryStep::Height, 5295}});
    main.plugInTool(Command::BinDecHex, QStringLiteral("Form1"),
            [] { return new converters::BinDecHexWindow; },
            {{GeometryStep::Left, 100}, {GeometryStep::Top, 100}});
    main.plugInTool(Command::MacConverter, QStringLiteral("Form3"),
            [] { return new converters::MacConverterWindow; },
            {{GeometryStep::Top, 1000}, {GeometryStep::Left, 3000}});
    main.plugInTool(Command::Classless, QStringLiteral("ClasslessForm"),
            [] { return new classless::ClasslessWindow; });
    main.plugInTool(
            Command::LookUp, QStringLiteral("LookUp"), [] { return new lists::LookupWindow; });
    main.plugInTool(Command::Planner, planner::PlanWindow::formName,
            [&main] { return new planner::PlanWindow(&main.commonDialog()); });
    main.plugInTool(Command::PrefixLists, prefixlists::PrefixListsWindow::formName,
            [] { return new prefixlists::PrefixListsWindow; });
    main.plugInTool(Command::Interfaces, interfaces::InterfacesWindow::formName, [&main] {
        return new interfaces::InterfacesWindow(
                [&main](interfaces::InterfacesWindow::Target target,
                        const interfaces::InterfaceAddress &address) {
                    fillTool(main, target, address);
                });
    });
    main.setCommand(Command::OpenPlan, [&main] {
        planner::openPlan(main.commonDialog(), [&main] {
            return qobject_cast<planner::PlanWindow *>(
                    main.opener().open(planner::PlanWindow::formName));
        });
    });
    main.setCommand(Command::Settings, [&main] {
        auto *dialog = main.findChild<SettingsDialog *>();
        if (!dialog) {
            dialog = new SettingsDialog(main.commonDialog(), &main);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
        }
        dialog->open();
        dialog->raise();
        dialog->activateWindow();
    });
    main.setCommand(Command::Help, [&main] { help::HelpCommands::showHelpWindow(&main); });
    main.setCommand(
            Command::WebHelp, [&main] { help::HelpCommands::showWebHelp(main.commonDialog()); });
    main.setCommand(Command::Save, [&main] {
        // A window that keeps a document of its own saves it; the others write their results.
        if (auto *document = dynamic_cast<common::DocumentWindow *>(main.activeChild()))
            document->saveDocument();
        else
            output::ResultsOutput::save(main.activeChild(), main.commonDialog());
    });
    plugInPlanDocuments(main);
    main.setCommand(
            Command::Print, [&main] { output::ResultsOutput::print(main.activeChild(), &main); });
    main.setCommand(Command::ExportCsv,
            [&main] { output::ResultsOutput::exportCsv(main.activeChild(), main.commonDialog()); });
    main.setCommand(Command::PrintPreview,
            [&main] { output::ResultsOutput::printPreview(main.activeChild(), &main); });
    main.setCommand(Command::ExportPdf,
            [&main] { output::ResultsOutput::exportPdf(main.activeChild(), main.commonDialog()); });
}

} // namespace corvane::app
