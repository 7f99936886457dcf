#include "help/helpwindow.h"

#include "common/theme.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace corvane::help {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::help::HelpWindow)
};
} // namespace

namespace {
QString caption()
{
    return Tr::tr("TCP/IP Corvane Help");
}

// The pane of the help pages: their SVG pictures are drawn for the screen's pixels, not scaled
// up from a picture of the page's own size.
class HelpPage : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        // The pages' style sheet in the colours of the theme in force.
        if (type == QTextDocument::StyleSheetResource) {
            const QVariant sheet = QTextBrowser::loadResource(type, name);
            const QString css = sheet.typeId() == QMetaType::QByteArray
                    ? QString::fromUtf8(sheet.toByteArray())
                    : sheet.toString();
            return common::themedStyleSheet(css, common::darkThemeInForce());
        }
        if (type == QTextDocument::ImageResource
                && name.path().endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            const QUrl url = source().resolved(name);
            const QString path = url.scheme() == QLatin1String("qrc")
                    ? QLatin1Char(':') + url.path()
                    : url.toLocalFile();
            const QImage picture =
                    HelpWindow::sharpPicture(path, devicePixelRatioF(), common::darkThemeInForce());
            if (!picture.isNull())
                return picture;
        }
        return QTextBrowser::loadResource(type, name);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QTextBrowser::changeEvent(event);
        // A new theme: the page again, with the style sheet in its colours.
        if (event->type() == QEvent::PaletteChange && !source().isEmpty())
            reload();
    }
};

} // namespace

QImage HelpWindow::sharpPicture(const QString &path, qreal ratio, bool dark)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    // The pictures are drawn in the page's colours: each light colour has its dark counterpart.
    if (dark)
        data = common::themedStyleSheet(QString::fromUtf8(data), true).toUtf8();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    reader.setScaledSize((QSizeF(size) * ratio).toSize());
    QImage picture = reader.read();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(caption());
    setWindowIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    auto addButton = [this, row](const char *name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    m_contents = addButton("ContentsButton", Tr::tr("&Contents"));
    m_back = addButton("BackButton", Tr::tr("&Back"));
    m_forward = addButton("ForwardButton", Tr::tr("&Forward"));
    row->addStretch(1);
    column->addLayout(row);

    m_browser = new HelpPage(this);
    m_browser->setObjectName(QStringLiteral("HelpPage"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({pagesFolder()});
    m_browser->setAccessibleName(tr("Help page"));
    column->addWidget(m_browser, 1);

    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateCaption);

    // The keys a reader of any browser expects: Alt+Left and Alt+Right (Esc closes, see keyPressEvent).
    auto addShortcut = [this](const QKeySequence &keys, auto slot) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addShortcut(QKeySequence::Back, [this] { m_browser->backward(); });
    addShortcut(QKeySequence::Forward, [this] { m_browser->forward(); });

    // No taller or wider than the screen.
    QSize size(760, 620);
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    showContents();
    m_browser->setFocus();
}

QString HelpWindow::pagesFolder()
{
    return QStringLiteral(":/help");
}

QUrl HelpWindow::contentsPage()
{
    return QUrl(QStringLiteral("qrc:/help/frame.htm"));
}

void HelpWindow::showContents()
{
    if (m_browser->source() != contentsPage())
        m_browser->setSource(contentsPage());
    m_browser->verticalScrollBar()->setValue(0);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::updateCaption()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? caption() : caption() + QStringLiteral(" - ") + title);
}

} // namespace corvane::help
