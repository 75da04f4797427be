// SPDX-License-Identifier: MIT
#include "PageControl.h"

#include <QChildEvent>
#include <QLayout>
#include <QTabBar>

namespace ui {

// Puts the tab row on top (when any tab shows) and every sheet in the area
// below it; Qt runs it whenever the page control is resized.
struct TPageControl::Private {
    SheetLayout *FLayout = nullptr;
    QTabBar *FTabs = nullptr;
    QList<TTabSheet *> FPages;
    QList<TTabSheet *> FTabOwners; // sheet of each tab bar index
    QPointer<TTabSheet> FActive;
    TTabStyle FStyle = tsTabs;
    bool FSyncingTabs = false; // the tab row is being set from here, not by a click
};

class TPageControl::SheetLayout final : public QLayout {
public:
    explicit SheetLayout(TPageControl *pages)
        : QLayout(pages)
        , FOwner(pages)
    {
        setContentsMargins(0, 0, 0, 0);
        setSizeConstraint(QLayout::SetNoConstraint);
    }

    // The sheets are the page control's own list, not layout items.
    void addItem(QLayoutItem *item) override { delete item; }
    int count() const override { return 0; }
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override { return QSize(0, 0); }
    QSize sizeHint() const override { return FOwner->size(); }

    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        FOwner->d->FTabs->setGeometry(0, 0, FOwner->width(), FOwner->d->FTabs->sizeHint().height());
        const QRect area = FOwner->SheetArea();
        for (TTabSheet *s : std::as_const(FOwner->d->FPages))
            Place(s, area);
    }

private:
    TPageControl *FOwner;
};

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    ui::Register(this);
    d->FLayout = new SheetLayout(this);
    d->FTabs = new QTabBar(this);
    d->FTabs->setDrawBase(false);
    d->FTabs->hide();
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
    setFocusPolicy(Qt::NoFocus);
}

TPageControl::~TPageControl()
{
    // Sheets are children and die with us; make sure they do not call back.
    for (TTabSheet *s : d->FPages)
        s->FPageControl = nullptr;
    d->FPages.clear();
}

void TPageControl::Style(TTabStyle style)
{
    d->FStyle = style;
    d->FTabs->setDocumentMode(style != tsTabs);
    d->FTabs->setExpanding(false);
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
    if (sheet && sheet->FPageControl != this)
        throw ui::Error("ActivePage: the sheet belongs to another page control");
    if (sheet == d->FActive)
        return;
    TTabSheet *before = d->FActive;
    d->FActive = sheet;
    if (sheet) {
        ui::Place(sheet, SheetArea());
        sheet->setVisible(true);
        sheet->raise();
    }
    if (before)
        before->setVisible(false);
    d->FSyncingTabs = true;
    d->FTabs->setCurrentIndex(int(d->FTabOwners.indexOf(sheet)));
    d->FSyncingTabs = false;
}

QRect TPageControl::SheetArea() const
{
    QRect r = rect();
    if (!d->FTabs->isHidden())
        r.setTop(d->FTabs->sizeHint().height());
    return r;
}

void TPageControl::Attach(TTabSheet *sheet)
{
    d->FPages << sheet;
    if (sheet->parentWidget() != this)
        sheet->setParent(this);
    RebuildTabs(); // which places every sheet, this one included
}

void TPageControl::Detach(TTabSheet *sheet)
{
    d->FPages.removeAll(sheet);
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
    d->FSyncingTabs = true;
    while (d->FTabs->count() > 0)
        d->FTabs->removeTab(0);
    d->FTabOwners.clear();
    for (TTabSheet *s : d->FPages) {
        if (!s->TabVisible())
            continue;
        d->FTabs->addTab(s->Caption());
        d->FTabOwners << s;
    }
    d->FTabs->setVisible(!d->FTabOwners.isEmpty());
    d->FTabs->setCurrentIndex(int(d->FTabOwners.indexOf(d->FActive.data())));
    d->FSyncingTabs = false;
    d->FLayout->setGeometry(rect());
}

TTabSheet::TTabSheet(QWidget *owner)
    : QWidget(owner)
{
    ui::Register(this);
    hide();
    setAutoFillBackground(false);
}

TTabSheet::~TTabSheet()
{
    if (FPageControl)
        FPageControl->Detach(this);
}

void TTabSheet::Caption(const QString &caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    if (FPageControl && FTabVisible)
        FPageControl->RebuildTabs();
}

void TTabSheet::PageControl(TPageControl *pageControl)
{
    if (pageControl == FPageControl)
        return;
    if (FPageControl)
        FPageControl->Detach(this);
    FPageControl = pageControl;
    if (pageControl)
        pageControl->Attach(this);
}

void TTabSheet::TabVisible(bool visible)
{
    if (visible == FTabVisible)
        return;
    FTabVisible = visible;
    if (FPageControl)
        FPageControl->TabsChanged(!visible);
}

int TTabSheet::PageIndex() const
{
    return FPageControl ? int(FPageControl->d->FPages.indexOf(const_cast<TTabSheet *>(this))) : -1;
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
    if (event->type() == QEvent::ShowToParent && watched->parent() == this && FPageControl)
        Dispatch(this, [this] {
            if (FPageControl)
                FPageControl->ActivePage(this);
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
