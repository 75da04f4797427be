// SPDX-License-Identifier: MIT
// The page area of WizardFramework::Wizard (not installed).
#pragma once

#include <QScrollArea>
#include <QStackedLayout>
#include <QWidget>

#include <functional>

namespace WizardFramework {

/// One page at a time. Screen readers hear a pane named for the page (and
/// the page on show named alike); the stacked pages behind it are not listed. The area is as large as the
/// page on show needs, at its width when the page has height-for-width.
class WizardPageArea : public QWidget {
    Q_OBJECT
public:
    explicit WizardPageArea(QWidget *parent = nullptr);
    QStackedLayout *stack() const { return m_stack; }
    /// Gives @p page, just added, the interface screen readers read it by:
    /// named for the page while it is on show.
    static void adoptAccessible(QWidget *page);
    /// Takes that interface back from @p page, leaving the wizard.
    static void releaseAccessible(QWidget *page);

    /// What @p page needs at least: its minimum size, and at @p width the
    /// height its height-for-width asks.
    static QSize minimumFor(const QWidget *page, int width);

private:
    QStackedLayout *m_stack = nullptr;
};

/// The page area, scrolling where the window cannot be as large as the page.
///
/// Its minimum size is the largest page's (at the area's width for pages
/// with height-for-width), so that the window does not change size from
/// page to page, but never more than the room the screen leaves (setRoom()).
/// Past that the page scrolls, and the area's description tells screen
/// readers so. The
/// scroll area is made only when a page first needs more room than the
/// window has: most wizards never do, and a scroll area is a good part of
/// what opening a wizard costs.
class WizardPageScroller : public QWidget {
    Q_OBJECT
public:
    explicit WizardPageScroller(QWidget *parent = nullptr);

    WizardPageArea *area() const { return m_area; }
    /// Where the area learns the most it may ask for (the screen's room
    /// less the rest of the window), asked afresh whenever the layout asks
    /// for the area's size; it scrolls past that.
    void setRoom(std::function<QSize()> room);
    /// Whether the page on show is larger than the area, so it scrolls.
    bool isScrolling() const;
    /// The size the page on show is seen in.
    QSize viewportSize() const;
    /// Measures the page on show afresh, at once, and scrolls to its top.
    void pageChanged();
    /// What screen readers hear first of the area's description (the step
    /// the page is at), before the note that the page scrolls.
    void setStepNote(const QString &note);
    /// Scrolls, where the page scrolls, so that @p w shows.
    void ensureWidgetVisible(QWidget *w);

    QSize minimumSizeHint() const override;
    /// The least size of the largest page, however little room there is.
    QSize pagesMinimum() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int pageWidth() const;
    QSize limit() const;
    QSize areaNeeds(int width) const;
    void place();
    void startScrolling();
    void updateScrollNote();
    QString m_stepNote;

    WizardPageArea *m_area = nullptr;
    QScrollArea *m_scroll = nullptr; // made when a page first needs more room than there is
    std::function<QSize()> m_room;
    QSize m_minimum; // what minimumSizeHint() last answered
};

} // namespace WizardFramework
