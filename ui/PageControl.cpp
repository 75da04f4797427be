// SPDX-License-Identifier: MIT
#include "PageControl.h"

#include <QChildEvent>
#include <QLayout>
#include <QTabBar>

namespace ui {

// Puts the tab row on top (when any tab shows) and every sheet in the area
// below it; Qt runs it whenever the page control is resized.
class TPageControl::SheetLayout final : public QLayout {
public:
    explicit SheetLayout(TPageControl *pages)
        : QLayout(pages)
        , FPages(pages)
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
    QSize sizeHint() const override { return FPages->size(); }

    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        FPages->FTabs->setGeometry(0, 0, FPages->width(), FPages->FTabs->sizeHint().height());
        const QRect area = FPages->SheetArea();
        for (TTabSheet *s : std::as_const(FPages->FPages))
            Place(s, area);
    }

private:
    TPageControl *FPages;
};

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
{
    ui::Register(this);
    FLayout = new SheetLayout(this);
    FTabs = new QTabBar(this);
    FTabs->setDrawBase(false);
    FTabs->hide();
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (FSyncingTabs || index < 0 || index >= FTabOwners.size())
            return;
        TTabSheet *sheet = FTabOwners.at(index);
        ui::Dispatch(this, [&] { ActivePage(sheet); });
    });
    setFocusPolicy(Qt::NoFocus);
}

TPageControl::~TPageControl()
{
    // Sheets are children and die with us; make sure they do not call back.
    for (TTabSheet *s : FPages)
        s->FPageControl = nullptr;
    FPages.clear();
}

void TPageControl::Style(TTabStyle style)
{
    FStyle = style;
    FTabs->setDocumentMode(style != tsTabs);
    FTabs->setExpanding(false);
}

TTabSheet *TPageControl::Pages(int index) const
{
    if (index < 0 || index >= FPages.size())
        throw ui::Error("Pages: sheet index out of bounds (" + std::to_string(index) + ")");
    return FPages.at(index);
}

int TPageControl::ActivePageIndex() const
{
    return FActive ? int(FPages.indexOf(FActive.data())) : -1;
}

void TPageControl::ActivePageIndex(int index)
{
    ActivePage(index >= 0 && index < FPages.size() ? FPages.at(index) : nullptr);
}

void TPageControl::ActivePage(TTabSheet *sheet)
{
    if (sheet && sheet->FPageControl != this)
        throw ui::Error("ActivePage: the sheet belongs to another page control");
    if (sheet == FActive)
        return;
    TTabSheet *before = FActive;
    FActive = sheet;
    if (sheet) {
        ui::Place(sheet, SheetArea());
        sheet->setVisible(true);
        sheet->raise();
    }
    if (before)
        before->setVisible(false);
    FSyncingTabs = true;
    FTabs->setCurrentIndex(int(FTabOwners.indexOf(sheet)));
    FSyncingTabs = false;
}

QRect TPageControl::SheetArea() const
{
    QRect r = rect();
    if (!FTabs->isHidden())
        r.setTop(FTabs->sizeHint().height());
    return r;
}

void TPageControl::Attach(TTabSheet *sheet)
{
    FPages << sheet;
    if (sheet->parentWidget() != this)
        sheet->setParent(this);
    RebuildTabs();
    ui::Place(sheet, SheetArea());
}

void TPageControl::Detach(TTabSheet *sheet)
{
    FPages.removeAll(sheet);
    if (FActive == sheet)
        FActive = nullptr;
    RebuildTabs();
}

void TPageControl::TabsChanged(bool hidden)
{
    RebuildTabs();
    if (!hidden)
        return;
    const bool anyTab =
        std::any_of(FPages.cbegin(), FPages.cend(), [](const TTabSheet *s) { return s->TabVisible(); });
    if (!anyTab && FActive) {
        // With no tab left to show, the page control has no active sheet.
        TTabSheet *before = FActive;
        FActive = nullptr;
        before->setVisible(false);
    }
}

void TPageControl::RebuildTabs()
{
    FSyncingTabs = true;
    while (FTabs->count() > 0)
        FTabs->removeTab(0);
    FTabOwners.clear();
    for (TTabSheet *s : FPages) {
        if (!s->TabVisible())
            continue;
        FTabs->addTab(s->Caption());
        FTabOwners << s;
    }
    FTabs->setVisible(!FTabOwners.isEmpty());
    FTabs->setCurrentIndex(int(FTabOwners.indexOf(FActive.data())));
    FSyncingTabs = false;
    FLayout->setGeometry(rect());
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
    return FPageControl ? int(FPageControl->FPages.indexOf(const_cast<TTabSheet *>(this))) : -1;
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
