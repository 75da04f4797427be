// SPDX-License-Identifier: MIT
/// @file
/// A picture drawn stretched to its widget, at the screen's pixel ratio.
#pragma once

#include <WizardFramework/wizardframework_export.h>

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace WizardFramework {

/// A picture drawn at the widget's size (stretched) or at its own, at the
/// screen's device pixel ratio. Screen readers hear it as a graphic named by
/// its accessible name.
/// \headerfile ImageView.h <WizardFramework/ImageView>
class WIZARDFRAMEWORK_EXPORT ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr); ///< An empty picture.
    ~ImageView() override;

    /// The picture from @p fileName; screens with a pixel ratio of 2 get its
    /// "@2x" variant when one lies beside it (Qt's own high-DPI file lookup).
    void setPicture(const QString &fileName);
    /// A picture shared by several widgets (decoded once by its owner).
    void setPicture(const QIcon &picture);
    /// The picture at one device pixel per logical pixel; null when none.
    QImage picture() const;
    void setStretched(bool stretch); ///< Stretches the picture to the widget's size, or not.
    bool isStretched() const; ///< Whether the picture is stretched (the default).
    /// How a stretched picture meets the widget's shape: Qt::IgnoreAspectRatio
    /// (the default) fills it out of shape, Qt::KeepAspectRatio fits it
    /// inside, Qt::KeepAspectRatioByExpanding covers the widget and crops
    /// what overflows, centred.
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    Qt::AspectRatioMode aspectRatioMode() const; ///< What setAspectRatioMode() set.

    QSize sizeHint() const override; ///< The picture's own size, in logical pixels at any pixel ratio.

protected:
    void paintEvent(QPaintEvent *event) override; ///< Draws the picture.

private:
    struct WIZARDFRAMEWORK_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

} // namespace WizardFramework
