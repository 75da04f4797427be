// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/PageControl.h>

#include "Accessible_p.h"
#include "ControlFacts_p.h"
#include "ItemListLayout_p.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QChildEvent>
#include <QPointer>
#include <QTabBar>

namespace ui {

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

// The sheets, one item each, all in the same area; only the shown one takes
// it (hidden sheets are empty items).
class TPageControl::SheetLayout final : public ItemListLayout {
public:
    void addSheet(TTabSheet *sheet)
    {
        if (indexOf(sheet) < 0)
            addItem(new PlacedItem(sheet));
        invalidate();
    }

    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        for (QLayoutItem *item : items())
            item->setGeometry(rect);
    }
    QSize sizeHint() const override { return largest(&QLayoutItem::sizeHint); }
    QSize minimumSize() const override { return largest(&QLayoutItem::minimumSize); }
    // The sheets take what the tab row leaves.
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

private:
    QSize largest(QSize (QLayoutItem::*size)() const) const
    {
        QSize s(0, 0);
        for (const QLayoutItem *item : items())
            if (!item->isEmpty())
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
    QTabBar *FTabs = nullptr;        // made when the first tab shows
    QList<TTabSheet *> FPages;
    QList<TTabSheet *> FTabOwners; // sheet of each tab bar index
    QPointer<TTabSheet> FActive;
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
    d->FBox->addLayout(d->FSheets, 1);
    setFocusPolicy(Qt::NoFocus);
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
    d->FBox->insertWidget(0, d->FTabs);
    const auto activateTab = [this](int index) {
        if (d->FSyncingTabs || index < 0 || index >= d->FTabOwners.size())
            return;
        TTabSheet *sheet = d->FTabOwners.at(index);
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
        throw ui::Error("Pages: sheet index out of bounds (" + std::to_string(index) + ")");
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
        sheet->setVisible(true); // which places it
        sheet->raise();
    }
    if (before)
        before->setVisible(false);
    if (!d->FTabs)
        return;
    d->FSyncingTabs = true;
    d->FTabs->setCurrentIndex(int(d->FTabOwners.indexOf(sheet)));
    d->FSyncingTabs = false;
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
    if (sheet->parentWidget() != this)
        sheet->setParent(this);
    d->FSheets->addSheet(sheet);
    // A sheet that joins without its tab is as one whose tab was just hidden
    // (which never makes a tab row); both place every sheet, this one included.
    if (sheet->TabVisible())
        RebuildTabs();
    else
        TabsChanged(true);
}

void TPageControl::Detach(TTabSheet *sheet)
{
    d->FPages.removeAll(sheet);
    d->FSheets->removeWidget(sheet);
    if (d->FActive == sheet)
        d->FActive = nullptr;
    RebuildTabs();
}

void TPageControl::TabsChanged(bool hidden)
{
    RebuildTabs();
    if (!hidden)
        return;
    const bool anyTab =
        std::any_of(d->FPages.cbegin(), d->FPages.cend(), [](const TTabSheet *s) { return s->TabVisible(); });
    if (!anyTab && d->FActive) {
        // With no tab left to show, the page control has no active sheet.
        TTabSheet *before = d->FActive;
        d->FActive = nullptr;
        before->setVisible(false);
    }
}

void TPageControl::RebuildTabs()
{
    d->FTabOwners.clear();
    for (TTabSheet *s : d->FPages)
        if (s->TabVisible())
            d->FTabOwners << s;
    if (!d->FTabs && d->FTabOwners.isEmpty()) {
        LayOutNow(this);
        return;
    }
    QTabBar *tabs = Tabs();
    d->FSyncingTabs = true;
    while (tabs->count() > 0)
        tabs->removeTab(0);
    for (TTabSheet *s : std::as_const(d->FTabOwners))
        tabs->addTab(s->Caption());
    tabs->setVisible(!d->FTabOwners.isEmpty());
    tabs->setCurrentIndex(int(d->FTabOwners.indexOf(d->FActive.data())));
    d->FSyncingTabs = false;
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
    if (priv().pageControl && priv().tabVisible)
        priv().pageControl->RebuildTabs();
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
        priv().pageControl->TabsChanged(!visible);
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

} // namespace ui
