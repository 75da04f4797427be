// SPDX-License-Identifier: MIT
// What a person needs of a window, whatever the font and the style: every
// control inside its parent, no text cut off, the window on its screen.
// Tests check these rather than a window's size in pixels, which another
// font or style changes.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace testsupport {

inline QString describe(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

inline QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is clipped among the controls window shows, one line each; empty
// when nothing is: a control that reaches past its parent, a label whose
// text needs more room than it has, a push button whose text does not fit
// inside its frame, another button (check box, radio button) smaller than
// its size hint.
inline QStringList clippedControls(const QWidget *window)
{
    QStringList out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        const QWidget *parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            out << QStringLiteral("%1 at %2 reaches past its parent %3 (%4x%5)")
                       .arg(describe(w), describe(w->geometry()), describe(parent))
                       .arg(parent->width())
                       .arg(parent->height());
        if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty()) {
            // A wrapping label may take more lines; it needs their height.
            const QSize need = label->wordWrap()
                ? QSize(0, label->heightForWidth(label->contentsRect().width())
                               + label->height() - label->contentsRect().height())
                : label->sizeHint();
            if (need.width() > label->width() || need.height() > label->height())
                out << QStringLiteral("%1 (%2) needs %3x%4 for \"%5\"")
                           .arg(describe(label), describe(label->geometry()))
                           .arg(need.width())
                           .arg(need.height())
                           .arg(label->text());
        }
        if (const auto *push = qobject_cast<const QPushButton *>(w); push && !push->text().isEmpty()) {
            // The text (and icon) inside the frame the style draws. Not the
            // size hint: styles give every push button a floor of 80 pixels,
            // a convention, which buttons of a designed width stay under.
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            QSize need = push->fontMetrics().size(Qt::TextShowMnemonic, push->text());
            if (!push->icon().isNull())
                need = QSize(need.width() + push->iconSize().width() + 4,
                             std::max(need.height(), push->iconSize().height()));
            if (need.width() > room.width() || need.height() > room.height())
                out << QStringLiteral("%1 (%2) needs %3x%4 inside its frame for \"%5\", has %6x%7")
                           .arg(describe(push), describe(push->geometry()))
                           .arg(need.width())
                           .arg(need.height())
                           .arg(push->text())
                           .arg(room.width())
                           .arg(room.height());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w);
                   button && !button->text().isEmpty()) {
            const QSize hint = button->sizeHint();
            if (hint.width() > button->width() || hint.height() > button->height())
                out << QStringLiteral("%1 (%2) needs %3x%4 for \"%5\"")
                           .arg(describe(button), describe(button->geometry()))
                           .arg(hint.width())
                           .arg(hint.height())
                           .arg(button->text());
        }
    }
    return out;
}

// Where window's frame leaves the available area of its screen; empty
// when it lies inside.
inline QString offScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return QStringLiteral("%1 is on no screen").arg(describe(window));
    const QRect area = screen->availableGeometry();
    if (area.contains(window->frameGeometry()))
        return QString();
    return QStringLiteral("%1 at %2 leaves the screen's available area %3")
        .arg(describe(window), describe(window->frameGeometry()), describe(area));
}

} // namespace testsupport
