#pragma once

#include "common/childform.h"
#include "common/resultssource.h"
#include "interfaces/interfacetable.h"

#include <functional>

class QPushButton;
class QTableWidget;

namespace corvane::interfaces {

// "This Computer's Networks": the system's interfaces with their addresses and prefixes, loopback
// and down interfaces dimmed, and buttons that fill the Calculator, the Classless Calculator or
// the Address Planner with the chosen address. Enter or a double click fills the Classless
// Calculator. Refresh reads the interfaces again.
class InterfacesWindow : public common::ChildForm, public common::ResultsSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InterfacesWindow)
public:
    static inline const QString formName = QStringLiteral("InterfacesForm");

    // The tools an address can fill.
    enum class Target { Calculator, Classless, Planner };
    // Opens the tool and fills it with the address; the program gives it.
    using Filler = std::function<void(Target, const InterfaceAddress &)>;
    // Reads the interfaces; the system's by default, a test's own list otherwise.
    using Reader = std::function<QList<NetworkInterface>()>;

    explicit InterfacesWindow(
            Filler filler, Reader reader = systemInterfaces, QWidget *parent = nullptr);

    void load() override;
    // Reads the interfaces again and lists them.
    void refresh();

    bool hasResults() const override;
    QString resultsTitle() const override;
    QStringList resultsFileLines() const override;
    QList<common::PrintLine> resultsPrintLines() const override;
    common::Message nothingToPrint() const override;
    std::optional<common::ResultsTable> resultsTable() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<InterfaceAddress> chosen() const;
    void fill(Target target);
    void updateButtons();

    Filler m_filler;
    Reader m_reader;
    QList<InterfaceRow> m_rows;
    QTableWidget *m_table = nullptr;
    QPushButton *m_calculator = nullptr;
    QPushButton *m_classless = nullptr;
    QPushButton *m_planner = nullptr;
};

} // namespace corvane::interfaces
