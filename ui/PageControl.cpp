#include "PageControl.h"

#include <QTabBar>

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
{
    ui::Register(this);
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

void TPageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutSheets();
}

void TPageControl::LayoutSheets()
{
    FTabs->setGeometry(0, 0, width(), FTabs->sizeHint().height());
    const QRect area = SheetArea();
    for (TTabSheet *s : FPages)
        ui::Place(s, area);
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

void TPageControl::TabsChanged(TTabSheet *changed, bool hidden)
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
    Q_UNUSED(changed);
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
    LayoutSheets();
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
        FPageControl->TabsChanged(this, !visible);
}

int TTabSheet::PageIndex() const
{
    return FPageControl ? int(FPageControl->FPages.indexOf(const_cast<TTabSheet *>(this))) : -1;
}
