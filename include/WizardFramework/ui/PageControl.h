// SPDX-License-Identifier: MIT
/// @file
/// A page control and its sheets. Only the active sheet is shown; changing the
/// active sheet brings the new one to the front and hides the one before.
/// Showing a control that lies in a sheet makes that sheet the active one.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/ui/Controls.h>

#include <QList>
#include <QWidget>

#include <memory>

class QTabBar;

namespace WizardFramework::ui {

class TTabSheet;

/// How the page control draws its tabs.
enum TTabStyle : std::uint8_t {
    tsTabs,       ///< notebook tabs
    tsButtons,    ///< push buttons
    tsFlatButtons ///< flat buttons
};

/// A stack of sheets (TTabSheet) of which only the active one shows, with
/// an optional row of tabs.
class WIZARDFRAMEWORKFORMS_EXPORT TPageControl : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent); ///< An empty page control in @p parent.
    ~TPageControl() override; ///< Its sheets, being its children, go with it.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;

    void Style(TTabStyle style); ///< Sets how the tabs are drawn.
    TTabStyle Style() const; ///< How the tabs are drawn.

    int PageCount() const; ///< How many sheets it holds.
    TTabSheet *Pages(int index) const; ///< throws ui::Error when out of range

    TTabSheet *ActivePage() const; ///< The sheet that shows; nullptr when none.
    /// nullptr leaves no sheet active. Activating the active sheet changes nothing.
    void ActivePage(TTabSheet *sheet);
    int ActivePageIndex() const; ///< The active sheet's index; -1 when none.
    /// An index outside 0 .. PageCount()-1 leaves no sheet active.
    void ActivePageIndex(int index);

    /// The area the sheets occupy (below the tab row when any tab shows).
    QRect SheetArea() const;

protected:
    /// Without a tab row, passes the focus on to the active sheet's first control.
    void focusInEvent(QFocusEvent *event) override;

private:
    friend class TTabSheet;
    class SheetLayout;
    void Attach(TTabSheet *sheet);
    void Detach(TTabSheet *sheet);
    void TabChanged(TTabSheet *sheet);
    void CaptionChanged(TTabSheet *sheet);
    void TabsChanged(bool hidden);
    void SyncCurrentTab();
    void KeepOnlyActiveShown();
    QTabBar *Tabs(); // the tab row, made on first need

    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

/// One sheet of a TPageControl; hosts controls or a docked form.
class WIZARDFRAMEWORKFORMS_EXPORT TTabSheet : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    /// The owner releases the sheet when it is released; the sheet starts hidden
    /// and belongs to no page control until PageControl() is set.
    explicit TTabSheet(QWidget *owner);
    ~TTabSheet() override;
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;

    QString Caption() const; ///< The sheet's caption (its tab's text).
    void Caption(const QString &caption); ///< Sets the caption and the tab's text.

    TPageControl *PageControl() const; ///< The page control it belongs to, if any.
    /// The sheet becomes the page control's last sheet.
    void PageControl(TPageControl *pageControl);

    bool TabVisible() const; ///< Whether the sheet's tab shows.
    void TabVisible(bool visible); ///< Shows or hides the sheet's tab.

    int PageIndex() const; ///< The sheet's index in its page control; -1 when in none.

protected:
    /// A control docked here is watched, so that showing it activates the sheet.
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override; ///< Activates the sheet when a docked control is shown.

private:
    friend class TPageControl;
    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    Private &priv() const;
};

/// Makes the nearest sheet holding w the active sheet of its page control.
WIZARDFRAMEWORKFORMS_EXPORT void ActivateHostSheet(QWidget *w);

} // namespace WizardFramework::ui
