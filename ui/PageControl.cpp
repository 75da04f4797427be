// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/PageControl.h>

#include "widgets/Accessible_p.h"
#include "ControlFacts_p.h"
#include "ItemListLayout_p.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QChildEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QStackedLayout>
#include <QTabBar>

namespace WizardFramework::ui {

namespace {

// The page area looks like one page at a time, with no tabs: it is exposed
// as a pane holding what the active sheet holds (the docked page form).
// Sheets are invisible containers, and their captions, which are the
// pages' internal aliases, are never read out.
class PageAreaAccessible : public QAccessibleWidget {
public:
    explicit PageAreaAccessible(TPageControl *pc)
        : QAccessibleWidget(pc, QAccessible::Pane)
    {
    }

    int childCount() const override { return int(Shown().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = Shown();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        auto *w = child ? qobject_cast<QWidget *>(child->object()) : nullptr;
        return w ? int(Shown().indexOf(w)) : -1;
    }

private:
    TPageControl *pages() const { return static_cast<TPageControl *>(widget()); }
    // The controls of the active sheet that are not hidden, first to last.
    QList<QWidget *> Shown() const
    {
        QList<QWidget *> out;
        if (TTabSheet *sheet = pages()->ActivePage())
            for (QWidget *w : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden())
                    out << w;
        return out;
    }
};

// A sheet reached on its own (it is nobody's child in the tree): a filler
// with no name.
class SheetAccessible : public QAccessibleWidget {
public:
    explicit SheetAccessible(TTabSheet *sheet)
        : QAccessibleWidget(sheet, QAccessible::Client)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }

    QAccessibleInterface *parent() const override
    {
        auto *sheet = static_cast<TTabSheet *>(widget());
        if (TPageControl *pc = sheet->PageControl())
            return QAccessible::queryAccessibleInterface(pc);
        return QAccessibleWidget::parent();
    }
};


QAccessibleInterface *pageFactory(const QString &className, QObject *object)
{
    // Only the exact classes: subclasses reach here with their own name
    // first, then, walking up, with these.
    if (AsksFor<TPageControl>(className))
        return new PageAreaAccessible(static_cast<TPageControl *>(object));
    if (AsksFor<TTabSheet>(className))
        return new SheetAccessible(static_cast<TTabSheet *>(object));
    return nullptr;
}

} // namespace

// Qt's stacked layout, which shows one sheet at a time and hands the focus
// over when the sheet changes. It places the current sheet at once even
// when it is not on screen, where Qt would wait until it is.
class TPageControl::SheetLayout final : public QStackedLayout {
public:
    void setGeometry(const QRect &rect) override
    {
        QWidget *current = currentWidget();
        const QSize before = current ? current->size() : QSize();
        QLayout::setGeometry(rect); // which Qt's leaves out
        QStackedLayout::setGeometry(rect);
        if (current && current->size() != before && !current->testAttribute(Qt::WA_WState_Visible))
            LayOutNow(current);
    }
    // As large as the sheet on show; hidden sheets ask for nothing. (Qt's
    // asks every sheet, and each sheet all its controls, at every layout.)
    QSize sizeHint() const override { return shownSheets(&QLayoutItem::sizeHint); }
    QSize minimumSize() const override { return shownSheets(&QLayoutItem::minimumSize); }

private:
    QSize shownSheets(QSize (QLayoutItem::*size)() const) const
    {
        QSize s(0, 0);
        for (int i = 0; i < count(); ++i)
            if (const QLayoutItem *item = itemAt(i); item && !item->isEmpty())
                s = s.expandedTo((item->*size)());
        return s;
    }
};

struct TTabSheet::Private final : ControlFactsPrivate {
    QString caption;
    QPointer<TPageControl> pageControl;
    bool tabVisible = true;
};

struct TPageControl::Private {
    SheetLayout *FSheets = nullptr; // under the tab row, in the page control's box layout
    QBoxLayout *FBox = nullptr;      // the tab row, when made, then the sheets
    QTabBar *FTabs = nullptr;        // made when the first tab shows; a tab per sheet, by index
    QList<TTabSheet *> FPages;
    QPointer<TTabSheet> FActive; // shown; the stack's current sheet is hidden while none is active
    TTabStyle FStyle = tsTabs;
    bool FStyleSet = false;
    bool FSyncingTabs = false; // the tab row is being set from here, not by a click
};

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    InstallAccessibleFactory<pageFactory>();
    ui::Register(this);
    // The tab row on top, when any tab shows, and the sheets below it.
    d->FBox = new QVBoxLayout(this);
    d->FBox->setContentsMargins(0, 0, 0, 0);
    d->FBox->setSpacing(0);
    d->FBox->setSizeConstraint(QLayout::SetNoConstraint);
    d->FSheets = new SheetLayout;
    d->FSheets->setSizeConstraint(QLayout::SetNoConstraint);
    d->FBox->addLayout(d->FSheets, 1);
    setFocusPolicy(Qt::TabFocus); // no tab row yet
}

namespace {
// Buttons and flat buttons draw as document-mode tabs that keep their size.
void styleTabs(QTabBar *tabs, TTabStyle style)
{
    tabs->setDocumentMode(style != tsTabs);
    tabs->setExpanding(false);
}
} // namespace

// The tab row, made when a tab first shows: a wizard's page area never
// shows one, and a QTabBar costs more to make than the rest of the page
// control.
QTabBar *TPageControl::Tabs()
{
    if (d->FTabs)
        return d->FTabs;
    d->FTabs = new QTabBar(this);
    d->FTabs->setDrawBase(false);
    d->FTabs->hide();
    if (d->FStyleSet)
        styleTabs(d->FTabs, d->FStyle);
    d->FSyncingTabs = true;
    for (const TTabSheet *s : std::as_const(d->FPages))
        d->FTabs->setTabVisible(d->FTabs->addTab(s->Caption()), s->TabVisible());
    d->FSyncingTabs = false;
    d->FBox->insertWidget(0, d->FTabs);
    const auto activateTab = [this](int index) {
        if (d->FSyncingTabs || index < 0 || index >= d->FPages.size())
            return;
        TTabSheet *sheet = d->FPages.at(index);
        ui::Dispatch(this, [&] { ActivePage(sheet); });
    };
    // Keyboard changes of the current tab, and clicks: while the active
    // sheet has no tab, Qt still counts a tab as current, and a click on it
    // changes nothing Qt would signal.
    connect(d->FTabs, &QTabBar::currentChanged, this, activateTab);
    connect(d->FTabs, &QTabBar::tabBarClicked, this, activateTab);
    return d->FTabs;
}

void TPageControl::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    VisibilityChanged(this);
}

TPageControl::~TPageControl()
{
    // Sheets are children and die with us; make sure they do not call back.
    for (TTabSheet *s : d->FPages)
        s->priv().pageControl = nullptr;
    d->FPages.clear();
}

void TPageControl::Style(TTabStyle style)
{
    d->FStyle = style;
    d->FStyleSet = true;
    if (d->FTabs)
        styleTabs(d->FTabs, style);
}

TTabStyle TPageControl::Style() const
{
    return d->FStyle;
}

int TPageControl::PageCount() const
{
    return int(d->FPages.size());
}

TTabSheet *TPageControl::ActivePage() const
{
    return d->FActive;
}

TTabSheet *TPageControl::Pages(int index) const
{
    if (index < 0 || index >= d->FPages.size())
        throw ui::Error(QStringLiteral("Pages: sheet index out of bounds (%1)").arg(index).toStdString());
    return d->FPages.at(index);
}

int TPageControl::ActivePageIndex() const
{
    return d->FActive ? int(d->FPages.indexOf(d->FActive.data())) : -1;
}

void TPageControl::ActivePageIndex(int index)
{
    ActivePage(index >= 0 && index < d->FPages.size() ? d->FPages.at(index) : nullptr);
}

void TPageControl::ActivePage(TTabSheet *sheet)
{
    if (sheet && sheet->priv().pageControl != this)
        throw ui::Error("ActivePage: the sheet belongs to another page control");
    if (sheet == d->FActive)
        return;
    TTabSheet *before = d->FActive;
    d->FActive = sheet;
    if (sheet) {
        // The stack shows and raises it, hides the one before and moves
        // the focus along when it was there.
        if (d->FSheets->currentWidget() != sheet) {
            d->FSheets->setCurrentWidget(sheet);
        } else {
            sheet->setVisible(true);
            sheet->raise();
        }
    }
    if (before && before != sheet)
        before->setVisible(false);
    SyncCurrentTab();
    // With no tab to take it, the page control stands for its active sheet
    // in the tab order: the sheet takes the focus from it, or when nothing
    // in the window has the focus yet.
    if (sheet && focusPolicy() != Qt::NoFocus) {
        const QWidget *focus = window()->focusWidget();
        if ((!focus || focus == this) && sheet->isVisibleTo(window()))
            if (QWidget *first = FirstInTabOrder(sheet))
                first->setFocus(Qt::TabFocusReason);
    }
}

// Without a tab row the page control takes the focus only to pass it on to
// its active sheet's first control; Tab with nothing there to take it goes
// on, Backtab goes back past it, and any other reason (a form showing)
// keeps it here until a sheet that can take it becomes active.
void TPageControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    QWidget *first = d->FActive ? FirstInTabOrder(d->FActive) : nullptr;
    if (event->reason() == Qt::BacktabFocusReason)
        focusNextPrevChild(false);
    else if (first)
        first->setFocus(event->reason());
    else if (event->reason() == Qt::TabFocusReason)
        focusNextPrevChild(true);
}

void TPageControl::SyncCurrentTab()
{
    if (!d->FTabs)
        return;
    const int index = ActivePageIndex();
    if (index < 0 || !d->FTabs->isTabVisible(index))
        return; // Qt keeps a visible tab current; a click on it still activates its sheet
    d->FSyncingTabs = true;
    d->FTabs->setCurrentIndex(index);
    d->FSyncingTabs = false;
}

// Only the active sheet shows: the stack makes a sheet current, and shows
// it, when it gets its first sheet or loses its current one.
void TPageControl::KeepOnlyActiveShown()
{
    QWidget *current = d->FSheets->currentWidget();
    if (current && current != d->FActive && !current->isHidden())
        current->setVisible(false);
}

QRect TPageControl::SheetArea() const
{
    QRect r = rect();
    if (d->FTabs && !d->FTabs->isHidden())
        r.setTop(d->FTabs->sizeHint().height());
    return r;
}

void TPageControl::Attach(TTabSheet *sheet)
{
    d->FPages << sheet;
    d->FSheets->addWidget(sheet); // which makes it a child
    KeepOnlyActiveShown();
    if (d->FTabs || sheet->TabVisible()) {
        QTabBar *tabs = Tabs();
        if (tabs->count() < d->FPages.size()) { // not made just now, with this sheet's tab
            d->FSyncingTabs = true;
            tabs->setTabVisible(tabs->addTab(sheet->Caption()), sheet->TabVisible());
            d->FSyncingTabs = false;
        }
    }
    // A sheet that joins without its tab is as one whose tab was just hidden.
    TabsChanged(!sheet->TabVisible());
}

void TPageControl::Detach(TTabSheet *sheet)
{
    const int index = int(d->FPages.indexOf(sheet));
    if (index < 0)
        return;
    d->FPages.removeAt(index);
    if (d->FActive == sheet)
        d->FActive = nullptr;
    d->FSheets->removeWidget(sheet);
    KeepOnlyActiveShown();
    if (d->FTabs) {
        d->FSyncingTabs = true;
        d->FTabs->removeTab(index);
        d->FSyncingTabs = false;
    }
    TabsChanged(false);
}

void TPageControl::CaptionChanged(TTabSheet *sheet)
{
    const int index = int(d->FPages.indexOf(sheet));
    if (d->FTabs && index >= 0)
        d->FTabs->setTabText(index, sheet->Caption());
}

void TPageControl::TabChanged(TTabSheet *sheet)
{
    const int index = int(d->FPages.indexOf(sheet));
    if (index < 0)
        return;
    if (d->FTabs || sheet->TabVisible()) {
        // Made with this tab as it is now, or told of its change.
        QTabBar *tabs = Tabs();
        d->FSyncingTabs = true;
        tabs->setTabVisible(index, sheet->TabVisible());
        d->FSyncingTabs = false;
    }
    TabsChanged(!sheet->TabVisible());
}

// The tab row shows while any tab does; with none left to show, the page
// control has no active sheet.
void TPageControl::TabsChanged(bool hidden)
{
    const bool anyTab =
        std::any_of(d->FPages.cbegin(), d->FPages.cend(), [](const TTabSheet *s) { return s->TabVisible(); });
    if (hidden && !anyTab && d->FActive) {
        TTabSheet *before = d->FActive;
        d->FActive = nullptr;
        before->setVisible(false);
    }
    if (d->FTabs) {
        d->FTabs->setVisible(anyTab);
        SyncCurrentTab();
    }
    // The tab row takes the focus while it shows; without it the page
    // control stands for its active sheet in the tab order.
    setFocusPolicy(anyTab ? Qt::NoFocus : Qt::TabFocus);
    LayOutNow(this);
}

TTabSheet::TTabSheet(QWidget *owner)
    : QWidget(owner)
    , ControlFacts(std::make_unique<Private>())
{
    InstallAccessibleFactory<pageFactory>();
    ui::Register(this);
    hide();
    setAutoFillBackground(false);
}

void TTabSheet::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    VisibilityChanged(this);
}

TTabSheet::~TTabSheet()
{
    if (priv().pageControl)
        priv().pageControl->Detach(this);
}

TTabSheet::Private &TTabSheet::priv() const
{
    return static_cast<Private &>(*factsPrivate());
}

QString TTabSheet::Caption() const
{
    return priv().caption;
}

TPageControl *TTabSheet::PageControl() const
{
    return priv().pageControl;
}

bool TTabSheet::TabVisible() const
{
    return priv().tabVisible;
}

void TTabSheet::Caption(const QString &caption)
{
    if (caption == priv().caption)
        return;
    priv().caption = caption;
    if (priv().pageControl)
        priv().pageControl->CaptionChanged(this);
}

void TTabSheet::PageControl(TPageControl *pageControl)
{
    if (pageControl == priv().pageControl)
        return;
    if (priv().pageControl)
        priv().pageControl->Detach(this);
    priv().pageControl = pageControl;
    if (pageControl)
        pageControl->Attach(this);
}

void TTabSheet::TabVisible(bool visible)
{
    if (visible == priv().tabVisible)
        return;
    priv().tabVisible = visible;
    if (priv().pageControl)
        priv().pageControl->TabChanged(this);
}

int TTabSheet::PageIndex() const
{
    return priv().pageControl ? int(priv().pageControl->d->FPages.indexOf(const_cast<TTabSheet *>(this))) : -1;
}

void TTabSheet::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (!event->child()->isWidgetType())
        return;
    if (event->added())
        event->child()->installEventFilter(this);
    else if (event->removed())
        event->child()->removeEventFilter(this);
}

bool TTabSheet::eventFilter(QObject *watched, QEvent *event)
{
    // A control lying here was shown: this sheet comes to the front.
    if (event->type() == QEvent::ShowToParent && watched->parent() == this && priv().pageControl)
        Dispatch(this, [this] {
            if (priv().pageControl)
                priv().pageControl->ActivePage(this);
        });
    return QWidget::eventFilter(watched, event);
}

void ActivateHostSheet(QWidget *w)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto *sheet = qobject_cast<TTabSheet *>(p)) {
            if (TPageControl *pc = sheet->PageControl())
                pc->ActivePage(sheet);
            return;
        }
    }
}

} // namespace WizardFramework::ui
