// SPDX-License-Identifier: MIT
#include "WizardPageArea_p.h"

#include "Accessible_p.h"

#include <WizardFramework/Wizard.h>
#include <WizardFramework/WizardPage.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace WizardFramework {

namespace {

// The page on show decides the area's minimum and its height for a width:
// the area scrolls over that page alone. (Qt's own stack asks every page
// for its height-for-width and takes a page without one as needing none,
// so a word-wrapped page squashed the others; switching height-for-width
// off instead squashed the word-wrapped page.) The largest page still sets
// the window's minimum: WizardPageScroller::minimumSizeHint().
class PageStack : public QStackedLayout {
public:
    using QStackedLayout::QStackedLayout;

    QSize minimumSize() const override
    {
        const QWidget *page = currentWidget();
        return page ? WizardPageArea::minimumFor(page, -1) : QSize(0, 0);
    }
    bool hasHeightForWidth() const override
    {
        const QWidget *page = currentWidget();
        return page && page->hasHeightForWidth();
    }
    int heightForWidth(int width) const override
    {
        const QWidget *page = currentWidget();
        return page ? WizardPageArea::minimumFor(page, width).height() : -1;
    }
};

// The area is named for the page on show, its one child: the pages
// stacked behind it are not listed. It takes the focus itself on a page
// where nothing else does (Wizard::Private::focusFirst()), so it says it
// can: a screen reader ignores a focus it is told cannot be there.
class AreaAccessible final : public QAccessibleWidget {
public:
    explicit AreaAccessible(WizardPageArea *area)
        : QAccessibleWidget(area, QAccessible::Pane)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
    int childCount() const override { return page() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        QWidget *p = page();
        return index == 0 && p ? QAccessible::queryAccessibleInterface(p) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QWidget *p = page();
        return p && child && child->object() == p ? 0 : -1;
    }

private:
    QWidget *page() const { return static_cast<const WizardPageArea *>(widget())->stack()->currentWidget(); }
};

// The page on show bears the area's name as well. A screen reader speaks
// the containers the focus enters and not the ones it was already in: a
// page change from a field (Enter, a shortcut) stays inside the area, so
// only the new page's own name is heard. Where the focus comes from outside
// (the window opens), both would be, but a container with the same name as
// its one child is taken for layout (Orca's rule) and not spoken twice.
class PageAccessible final : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget *page)
        : QAccessibleWidget(page, QAccessible::Client)
    {
    }
    // A pane whether on show or not: screen readers keep the role they
    // first read, and take an unnamed pane for layout as they do a filler.
    QAccessible::Role role() const override { return area() ? QAccessible::Pane : QAccessibleWidget::role(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && onShow())
            return areaName();
        return QAccessibleWidget::text(t);
    }

private:
    const WizardPageArea *area() const { return qobject_cast<const WizardPageArea *>(widget()->parentWidget()); }
    bool onShow() const
    {
        const WizardPageArea *a = area();
        return a && a->stack()->currentWidget() == widget();
    }
    QString areaName() const
    {
        const WizardPageArea *a = area();
        return a ? a->accessibleName() : QString();
    }
};

QAccessibleInterface *paneFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(WizardPageArea::staticMetaObject.className()))
        return new AreaAccessible(static_cast<WizardPageArea *>(object));
    return nullptr;
}

// Whether Qt reaches pageFactory() for @p page: no class of Qt's comes
// before QWidget or WizardPage on the way up (an application's own
// classes have no interface of their own in Qt).
bool takesPageInterface(const QWidget *page)
{
    for (const QMetaObject *mo = page->metaObject(); mo; mo = mo->superClass()) {
        if (mo == &QWidget::staticMetaObject || mo == &WizardPage::staticMetaObject)
            return true;
        if (mo->className()[0] == 'Q')
            return false;
    }
    return false;
}

// Pages of the kinds that have no interface of their own in Qt (a plain
// widget, a WizardPage, a Designer form): Qt asks with each class name up
// the chain, the most derived first, so a page that is a group box, a
// label or such keeps Qt's interface.
QAccessibleInterface *pageFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") && className != QLatin1String(WizardPage::staticMetaObject.className()))
        return nullptr;
    auto *page = static_cast<QWidget *>(object);
    if (!qobject_cast<const WizardPageArea *>(page->parentWidget()))
        return nullptr;
    return new PageAccessible(page);
}

} // namespace

WizardPageArea::WizardPageArea(QWidget *parent)
    : QWidget(parent)
    , m_stack(new PageStack(this))
{
    InstallAccessibleFactory<paneFactory>();
    InstallAccessibleFactory<pageFactory>();
}

void WizardPageArea::adoptAccessible(QWidget *page)
{
    // Qt made the page's interface already if anything asked for it before
    // the page came here (its own events do, while a screen reader runs): a
    // plain one goes, and the page's own is made in its place.
    if (!qobject_cast<const WizardPageArea *>(page->parentWidget()) || !takesPageInterface(page))
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(page);
    if (iface && !dynamic_cast<PageAccessible *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface)); // made afresh when next asked
}

void WizardPageArea::releaseAccessible(QWidget *page)
{
    // The interface's code is this library's, which may be unloaded before
    // a page the application took back.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(page);
    if (iface && dynamic_cast<PageAccessible *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QSize WizardPageArea::minimumFor(const QWidget *page, int width)
{
    // As a layout takes a widget's minimum: an explicit one, else the hint.
    const QSize set = page->minimumSize();
    const QSize hint = page->minimumSizeHint();
    QSize m(set.width() > 0 ? set.width() : std::max(0, hint.width()),
            set.height() > 0 ? set.height() : std::max(0, hint.height()));
    if (width >= 0 && page->hasHeightForWidth())
        m.setHeight(std::max(m.height(), page->heightForWidth(std::max(width, m.width()))));
    return m;
}

WizardPageScroller::WizardPageScroller(QWidget *parent)
    : QWidget(parent)
    , m_area(new WizardPageArea(this))
{
    // Tab goes from the page's fields to the buttons, not to the area; the
    // area scrolls to whichever field takes the focus.
    setFocusPolicy(Qt::NoFocus);
}

void WizardPageScroller::setRoom(std::function<QSize()> room)
{
    m_room = std::move(room);
    updateGeometry();
}

QSize WizardPageScroller::limit() const
{
    return m_room ? m_room() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool WizardPageScroller::isScrolling() const
{
    return m_scroll && (m_scroll->verticalScrollBar()->maximum() > 0 || m_scroll->horizontalScrollBar()->maximum() > 0);
}

QSize WizardPageScroller::viewportSize() const
{
    return m_scroll ? m_scroll->viewport()->size() : size();
}

QSize WizardPageScroller::minimumSizeHint() const
{
    return pagesMinimum().boundedTo(limit());
}

QSize WizardPageScroller::pagesMinimum() const
{
    const int width = pageWidth();
    QSize m(0, 0);
    for (int i = 0; i < m_area->stack()->count(); ++i)
        if (const QWidget *page = m_area->stack()->widget(i))
            m = m.expandedTo(WizardPageArea::minimumFor(page, width));
    return m;
}

QSize WizardPageScroller::sizeHint() const
{
    const int width = pageWidth();
    QSize s(0, 0);
    for (int i = 0; i < m_area->stack()->count(); ++i)
        if (const QWidget *page = m_area->stack()->widget(i))
            s = s.expandedTo(page->sizeHint()).expandedTo(WizardPageArea::minimumFor(page, width));
    return s.boundedTo(limit());
}

void WizardPageScroller::pageChanged()
{
    if (m_scroll) {
        // QScrollArea sizes its widget for height-for-width on a layout
        // request to itself; the stack's page change only reaches the viewport.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_scroll, &request);
        m_scroll->ensureVisible(0, 0, 0, 0);
    } else {
        place();
    }
}

void WizardPageScroller::ensureWidgetVisible(QWidget *w)
{
    if (m_scroll)
        m_scroll->ensureWidgetVisible(w);
}

void WizardPageScroller::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
    // A page with height-for-width needs another height at another width.
    const QSize minimum = minimumSizeHint();
    if (minimum != m_minimum) {
        m_minimum = minimum;
        updateGeometry();
    }
}

void WizardPageScroller::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateScrollNote();
}

// What the area needs at @p width, as a scroll area sizes its widget.
QSize WizardPageScroller::areaNeeds(int width) const
{
    QSize need = m_area->minimumSizeHint();
    if (m_area->hasHeightForWidth())
        need.setHeight(std::max(need.height(), m_area->heightForWidth(width)));
    return need;
}

// The area fills the scroller while the page on show fits; from the first
// page that does not, a scroll area holds it.
void WizardPageScroller::place()
{
    if (!m_scroll) {
        // Not laid out yet (the wizard enters its first page before it
        // shows): its size is Qt's default, which no page fits. The
        // layout's first size decides, in resizeEvent().
        if (!testAttribute(Qt::WA_Resized))
            return;
        const QSize need = areaNeeds(width());
        if (need.width() <= width() && need.height() <= height()) {
            m_area->setGeometry(rect());
            return;
        }
        startScrolling();
    }
    m_scroll->setGeometry(rect());
}

void WizardPageScroller::startScrolling()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_area); // the focus, if in the page, stays in the window
    m_area->setAutoFillBackground(false); // the dialog's face, as without scrolling
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, &WizardPageScroller::updateScrollNote);
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &WizardPageScroller::updateScrollNote);
    m_scroll->setGeometry(rect());
    m_scroll->setVisible(true);
}

// The width the pages get: the area's, once a layout has given it one.
int WizardPageScroller::pageWidth() const
{
    if (testAttribute(Qt::WA_Resized))
        return viewportSize().width();
    int width = 0;
    for (int i = 0; i < m_area->stack()->count(); ++i)
        if (const QWidget *page = m_area->stack()->widget(i))
            width = std::max(width, page->sizeHint().width());
    return width;
}

// Screen readers are told when the page is larger than the area.
void WizardPageScroller::updateScrollNote()
{
    // On the area, named for the page: read with it, and where the focus is
    // on the area itself (a page without fields).
    QString note = isScrolling() ? Wizard::tr("The page is larger than the window: scroll to see all of it.")
                                 : QString();
    if (!m_stepNote.isEmpty())
        note = note.isEmpty() ? m_stepNote : m_stepNote + QLatin1Char(' ') + note;
    if (note != m_area->accessibleDescription()) // a screen reader hears of the change
        m_area->setAccessibleDescription(note);
}

void WizardPageScroller::setStepNote(const QString &note)
{
    if (note == m_stepNote)
        return;
    m_stepNote = note;
    updateScrollNote();
}

} // namespace WizardFramework
