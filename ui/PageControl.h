// A page control and its sheets. Only the active sheet is shown; changing the
// active sheet brings the new one to the front and hides the one before.
// Showing a control that lies in a sheet makes that sheet the active one.
#pragma once

#include "Controls.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QTabBar;

namespace ui {

class TTabSheet;

enum TTabStyle : std::uint8_t { tsTabs, tsButtons, tsFlatButtons };

class TPageControl : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent);
    ~TPageControl() override;

    void Style(TTabStyle style);
    TTabStyle Style() const { return FStyle; }

    int PageCount() const { return int(FPages.size()); }
    TTabSheet *Pages(int index) const; // throws ui::Error when out of range

    TTabSheet *ActivePage() const { return FActive; }
    // nullptr leaves no sheet active. Activating the active sheet changes nothing.
    void ActivePage(TTabSheet *sheet);
    int ActivePageIndex() const;
    // An index outside 0 .. PageCount()-1 leaves no sheet active.
    void ActivePageIndex(int index);

    // The area the sheets occupy (below the tab row when any tab shows).
    QRect SheetArea() const;

private:
    friend class TTabSheet;
    class SheetLayout;
    void Attach(TTabSheet *sheet);
    void Detach(TTabSheet *sheet);
    void TabsChanged(bool hidden);
    void RebuildTabs();

    SheetLayout *FLayout = nullptr;
    QTabBar *FTabs = nullptr;
    QList<TTabSheet *> FPages;
    QList<TTabSheet *> FTabOwners; // sheet of each tab bar index
    QPointer<TTabSheet> FActive;
    TTabStyle FStyle = tsTabs;
    bool FSyncingTabs = false;
};

class TTabSheet : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    // The owner releases the sheet when it is released; the sheet starts hidden
    // and belongs to no page control until PageControl() is set.
    explicit TTabSheet(QWidget *owner);
    ~TTabSheet() override;

    QString Caption() const { return FCaption; }
    void Caption(const QString &caption);

    TPageControl *PageControl() const { return FPageControl; }
    // The sheet becomes the page control's last sheet.
    void PageControl(TPageControl *pageControl);

    bool TabVisible() const { return FTabVisible; }
    void TabVisible(bool visible);

    int PageIndex() const;

protected:
    // A control docked here is watched, so that showing it activates the sheet.
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TPageControl;
    QString FCaption;
    QPointer<TPageControl> FPageControl;
    bool FTabVisible = true;
};

// Makes the nearest sheet holding w the active sheet of its page control.
void ActivateHostSheet(QWidget *w);

} // namespace ui
