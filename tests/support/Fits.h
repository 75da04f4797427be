// SPDX-License-Identifier: MIT
// What a person needs of a window, whatever the font and the style: every
// control inside its parent, no text cut off, the window on its screen.
// Tests check these rather than a window's size in pixels, which another
// font or style changes.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>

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
// text needs more room than it has, a button narrower or lower than its
// text and frame need.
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
        if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && !button->text().isEmpty()) {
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
