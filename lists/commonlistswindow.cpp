#include "lists/commonlistswindow.h"

#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/localenumbers.h"
#include "lists/commonlists.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace corvane::lists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::lists::CommonListsWindow)
};
} // namespace

using namespace common;

QFont listFont(const QFont &base)
{
    QFont font(QStringLiteral("Liberation Mono"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 8);
    return font;
}

namespace {

// What the count beside the search field says.
QString matchCount(qsizetype matches)
{
    if (matches == 0)
        return Tr::tr("No match");
    return matches == 1 ? Tr::tr("1 match")
                        : Tr::tr("%1 matches").arg(common::formatCount(matches));
}

} // namespace

CommonListsWindow::CommonListsWindow(QWidget *parent)
    : ChildForm(QStringLiteral("Form9"), Tr::tr("Common Lists"), QSizeF(6765, 3915), Border::Fixed,
            parent)
{
    HelpText::set(this, QString());

    // The instruction panel leaves room below it for the search field and its count.
    addPanel(this, QStringLiteral("SSPanel1"), 0, 0, 2535, 1455,
            Tr::tr("Click any of the 3 bottons to the right to display the related information"));
    m_search = addControl<QLineEdit>(this, QStringLiteral("Search"), 0, 1560, 1515, 375);
    m_search->setPlaceholderText(Tr::tr("Search the list"));
    m_search->setClearButtonEnabled(true);
    HelpText::set(m_search,
            Tr::tr("Type here to show only the lines of the list that hold the text; Esc "
                   "shows the whole list again"));
    m_search->installEventFilter(this);
    m_count = addControl<QLabel>(this, QStringLiteral("Matches"), 1575, 1560, 960, 375);
    m_count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto button = [this](const QString &name, double left, double top, double width,
                          const QString &caption, const QString &help) {
        return addButton(this, name, left, top, width, 375, caption, help);
    };
    QPushButton *vendors = button(QStringLiteral("SSCommand1"), 2640, 120, 4095,
            Tr::tr("Common Ethernet MAC Vendor Codes"),
            Tr::tr("Click here to display common ethernet mac vendor codes"));
    QPushButton *ports = button(QStringLiteral("SSCommand2"), 2640, 600, 4095,
            Tr::tr("Common TCP/UDP Port Numbers"),
            Tr::tr("Click here to display common TCP/UDP port numbers"));
    QPushButton *multicast = button(QStringLiteral("SSCommand3"), 2640, 1080, 4095,
            Tr::tr("TCP/IP Multicast Addresses"),
            Tr::tr("Click here to display common TCP/IP Multicast addresses"));
    QPushButton *clear = button(QStringLiteral("SSCommand5"), 2640, 1560, 2055,
            Tr::tr("Clear List"), Tr::tr("Click here to clear the list below"));
    QPushButton *done = button(QStringLiteral("SSCommand4"), 4800, 1560, 1935, Tr::tr("Done"),
            Tr::tr("Click here to end the common list utility"));

    m_list = addControl<QListWidget>(this, QStringLiteral("List1"), 0, 2040, 6735, 1815);
    m_list->setFont(listFont(font()));
    m_list->setSortingEnabled(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(tr("Common list entries"));
    m_search->setAccessibleName(tr("Search the list"));
    // The focus goes through the window as it reads: the list buttons, then the row of the
    // search field, then the list.
    const QList<QWidget *> order{vendors, ports, multicast, m_search, clear, done, m_list};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(vendors, &QPushButton::clicked, this, [this] { showList(CommonLists::vendorLines()); });
    connect(ports, &QPushButton::clicked, this, [this] { showList(CommonLists::portLines()); });
    connect(multicast, &QPushButton::clicked, this,
            [this] { showList(CommonLists::multicastLines()); });
    connect(clear, &QPushButton::clicked, this, [this] { showList({}); });
    connect(m_search, &QLineEdit::textChanged, this, &CommonListsWindow::showMatches);
    connect(done, &QPushButton::clicked, this, &ChildForm::hideWindow);
}

void CommonListsWindow::load()
{
    setLeft(1920);
    setTop(2220);
}

void CommonListsWindow::showList(const QStringList &lines)
{
    m_lines = lines;
    showMatches();
}

void CommonListsWindow::showMatches()
{
    const QString text = m_search->text();
    m_list->clear();
    m_list->addItems(text.isEmpty() ? m_lines : m_lines.filter(text, Qt::CaseInsensitive));
    m_count->setText(text.isEmpty() || m_lines.isEmpty() ? QString() : matchCount(m_list->count()));
    // A new list starts at its first line, wherever the last one was scrolled to.
    m_list->scrollToTop();
    m_list->horizontalScrollBar()->setValue(0);
}

bool CommonListsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Esc empties a search field that holds text, before any shortcut of the window takes the key.
    if (watched == m_search
            && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier
                && !m_search->text().isEmpty()) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                m_search->clear();
            return true;
        }
    }
    return ChildForm::eventFilter(watched, event);
}

void CommonListsWindow::closeEvent(QCloseEvent *event)
{
    m_search->clear();
    showList({});
    event->accept();
}

} // namespace corvane::lists
