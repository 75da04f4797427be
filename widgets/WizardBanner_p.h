// SPDX-License-Identifier: MIT
// The banner along the top of WizardFramework::Wizard (not installed).
#pragma once

#include <WizardFramework/ImageView.h>

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace WizardFramework {

/// The page's title (bold) and description on a panel of the palette's
/// window colour, over the banner picture.
///
/// The texts wrap, and the banner is as tall as they need at its width and
/// font (never less than the picture's own logical height), so no line is
/// lost at a large font or with a long translation. The picture covers the
/// whole banner, scaled with its shape kept and the overflow cropped. The
/// texts take their colours from the palette, on the panel rather than on
/// the picture, so they stay readable in light and dark palettes and right
/// to left (where the panel moves to the other side).
///
/// The banner answers its height for its current width through sizeHint()
/// and minimumSizeHint() rather than through height-for-width: that keeps a
/// window that holds it sized by its pages, and the banner asks for a new
/// layout whenever a new width or text changes the height it needs.
class WizardBanner : public QWidget {
    Q_OBJECT
public:
    explicit WizardBanner(QWidget *parent = nullptr);
    ~WizardBanner() override;

    void setTitle(const QString &title); ///< Bold, above the description; hidden when empty.
    QString title() const;
    void setDescription(const QString &description); ///< Below the title; hidden when empty.
    QString description() const;
    void setPicture(const QIcon &picture); ///< What the banner shows behind the panel.

    ImageView *pictureView() const; ///< The picture (screen readers hear a graphic).
    QLabel *titleLabel() const;
    QLabel *descriptionLabel() const;
    QWidget *panel() const; ///< What the texts stand on.

    /// The height the banner needs at @p width: room for every line of its
    /// texts, and at least the picture's logical height.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override; ///< false: see the class's description.
    /// The height the banner would need at @p width for other texts (another
    /// page's), worked out without showing them.
    int heightFor(const QString &title, const QString &description, int width) const;
    /// The least height at a width, whatever the texts on show: the window
    /// keeps room for the tallest page's texts, so that its buttons do not
    /// move down from page to page.
    void setLeastHeight(std::function<int(int width)> least);
    /// What setLeastHeight()'s function answers has changed.
    void leastHeightChanged();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refit();
    void place();
    void followStyle();
    int panelWidth(int width) const;
    void textsChanged();
    int textsHeight(int width) const;
    int framed(int textsHeight) const;
    struct LineHeights {
        int width = -1;
        int title = 0;
        int description = 0;
        int total() const { return title + description + (title > 0 && description > 0 ? kSpacing : 0); }
        static constexpr int kSpacing = 2; // between the title and the description
    };
    LineHeights labelHeights(int width) const;
    int currentWidth() const;

    ImageView *m_picture = nullptr;
    QWidget *m_panel = nullptr;
    mutable QLabel *m_title = nullptr; // made on first use
    QLabel *m_description = nullptr;
    int m_height = -1; // what sizeHint() last answered
    std::function<int(int)> m_least;
    QMargins m_outer; // the style's, around the panel
    QMargins m_inner; // the style's, around the texts on the panel
    mutable LineHeights m_heights[2];
};

} // namespace WizardFramework
