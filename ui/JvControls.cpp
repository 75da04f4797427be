// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/JvControls.h>

namespace WizardFramework::ui {

TJvImage::TJvImage(QWidget *parent)
    : ImageView(parent)
{
    ui::Register(this);
}

void TJvImage::setVisible(bool visible)
{
    ImageView::setVisible(visible);
    VisibilityChanged(this);
}

TJvImage::~TJvImage() = default;

struct TJvSpecialProgress::Private {
    bool solid = false;
    bool textCentered = false;
    QString caption;
};

TJvSpecialProgress::TJvSpecialProgress(QWidget *parent)
    : ProgressBar(parent)
    , d(std::make_unique<Private>())
{
    ui::Register(this);
    // The form-based wizard's designed look, not the desktop's bar.
    setBarStyle(GradientStyle);
    // Placed by its design rectangle, not by a layout's size policy.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TJvSpecialProgress::setVisible(bool visible)
{
    ProgressBar::setVisible(visible);
    VisibilityChanged(this);
}

TJvSpecialProgress::~TJvSpecialProgress() = default;

bool TJvSpecialProgress::Solid() const
{
    return d->solid;
}

QString TJvSpecialProgress::Caption() const
{
    return d->caption;
}

void TJvSpecialProgress::Solid(bool solid)
{
    if (solid == d->solid)
        return;
    d->solid = solid;
    update();
}

void TJvSpecialProgress::TextCentered(bool centred)
{
    d->textCentered = centred; // no text is drawn; kept for the setting's sake
}

void TJvSpecialProgress::Caption(const QString &caption)
{
    d->caption = caption;
}

} // namespace WizardFramework::ui
