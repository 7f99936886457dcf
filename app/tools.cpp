#include "app/tools.h"

#include "app/aboutwindow.h"
#include "app/gettingstartedwindow.h"
#include "app/mainwindow.h"
#include "calculator/calculatorwindow.h"
#include "converters/bindechexwindow.h"
#include "converters/macconverterwindow.h"
#include "help/helpcommands.h"
#include "lists/commonlistswindow.h"
#include "output/resultscommands.h"
#include "subnetter/subnetterwindow.h"
#include "vlsm/vlsmwindow.h"

namespace corvane::app {

// One line for each tool window: the toolbar button that opens it, its form name, how to make it
// and the geometry set on every opening (in twips, in this order).
void plugInTools(MainWindow &main)
{
    main.opener().add(QStringLiteral("Form11"), [] { return new GettingStartedWindow; });
    main.plugInTool(QStringLiteral("SSCommand10"), QStringLiteral("Form2"), [] { return new AboutWindow; });
    main.plugInTool(QStringLiteral("SSCommand4"), QStringLiteral("Form5"),
                    [] { return new subnetter::SubnetterWindow; });
    main.plugInTool(QStringLiteral("SSCommand7"), QStringLiteral("Form9"), [] { return new lists::CommonListsWindow; },
                    {{GeometryStep::Height, 4365}, {GeometryStep::Width, 6885}});
    main.plugInTool(QStringLiteral("SSCommand5"), QStringLiteral("Form10"), [] { return new vlsm::VlsmWindow; },
                    {{GeometryStep::Height, 5640}, {GeometryStep::Width, 9525}});
    main.plugInTool(QStringLiteral("SSCommand3"), QStringLiteral("Form6"),
                    [] { return new calculator::CalculatorWindow; },
                    {{GeometryStep::Width, 9405}, {GeometryStep::Height, 5295}});
    main.plugInTool(QStringLiteral("SSCommand2"), QStringLiteral("Form1"),
                    [] { return new converters::BinDecHexWindow; },
                    {{GeometryStep::Left, 100}, {GeometryStep::Top, 100}});
    main.plugInTool(QStringLiteral("SSCommand6"), QStringLiteral("Form3"),
                    [] { return new converters::MacConverterWindow; },
                    {{GeometryStep::Top, 1000}, {GeometryStep::Left, 3000}});
    main.setCommand(QStringLiteral("SSCommand12"), [&main] { help::HelpCommands::showHelpWindow(main); });
    main.setCommand(QStringLiteral("SSCommand13"), [&main] { help::HelpCommands::showWebHelp(main); });
    main.setCommand(QStringLiteral("SSCommand8"), [&main] { output::ResultsOutput::save(main); });
    main.setCommand(QStringLiteral("SSCommand9"), [&main] { output::ResultsOutput::print(main); });
}

} // namespace corvane::app
