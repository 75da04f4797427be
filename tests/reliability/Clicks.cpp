/*
 * Drives live widgets through QTest and Qt's event queue, and reads the process's memory figure
 * from procfs.
 */
#include "Clicks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>


namespace clicks {

bool Click(QAbstractButton *button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QPoint at = button->rect().center();
    if (auto *radio = qobject_cast<QRadioButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        // initFrom copies only general widget state, so the text is set by hand; the style needs
        // it to measure the label.
        opt.text = radio->text();
        at = radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, radio).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool CloseBox(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible())
        return false;
    window->close();
    return true;
}

long RssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line "VmRSS:   5120 kB" loses its six-character tag and padding, and the first word gives
    // 5120.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void Settle()
{
    QCoreApplication::processEvents();
    // processEvents can leave deferred deletes pending, so they are sent explicitly, for all
    // receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace clicks
