#include "classless/generatorbar.h"

#include "common/helptext.h"
#include "ip/uniquelocal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

namespace corvane::classless {

namespace HelpText = common::HelpText;

GeneratorBar::GeneratorBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("generatorBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    m_ula = new QPushButton(tr("&New ULA /48"), this);
    m_ula->setObjectName(QStringLiteral("newUniqueLocal"));
    m_ula->setAccessibleName(tr("New unique local /48"));
    HelpText::set(m_ula,
            tr("Makes a unique local /48 (fd00::/8 and 40 bits from the system's random source, "
               "RFC 4193) and shows its results"));

    auto *caption = new QLabel(tr("Private IPv4 len&gth:"), this);
    caption->setObjectName(QStringLiteral("privateLengthCaption"));
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("privateLength"));
    m_length->setRange(8, 32);
    m_length->setValue(24);
    m_length->setPrefix(QStringLiteral("/"));
    m_length->setAccessibleName(tr("Private IPv4 network length"));
    caption->setBuddy(m_length);
    const QString lengthHelp = tr("The prefix length of the random private IPv4 network, 8 to 32");
    HelpText::set(caption, lengthHelp);
    HelpText::set(m_length, lengthHelp);

    m_private = new QPushButton(tr("Random networ&k"), this);
    m_private->setObjectName(QStringLiteral("randomPrivate"));
    m_private->setAccessibleName(tr("Random private IPv4 network"));
    HelpText::set(m_private,
            tr("Draws a private IPv4 network of that length from 10.0.0.0/8, 172.16.0.0/12 and "
               "192.168.0.0/16 (RFC 1918) and shows its results"));

    // Room for the whole captions and a margin on either side, whatever the style.
    for (QPushButton *b : {m_ula, m_private})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    row->addWidget(m_ula);
    row->addStretch(1);
    row->addWidget(caption);
    row->addWidget(m_length);
    row->addWidget(m_private);

    connect(m_ula, &QPushButton::clicked, this, [this] {
        emit generated(ip::generateUniqueLocal(*QRandomGenerator::system()).toText());
    });
    connect(m_private, &QPushButton::clicked, this, [this] {
        const ip::RandomNetwork n =
                ip::randomPrivateIPv4(m_length->value(), *QRandomGenerator::system());
        if (n.ok())
            emit generated(n.prefix.toText());
    });
}

} // namespace corvane::classless
