// SPDX-License-Identifier: MIT
#include "WizardBanner_p.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace WizardFramework {

namespace {

// The width the banner is sized for before a layout has given it one: the
// narrowest a wizard opens (Wizard::sizeHint()).
constexpr int kUnplacedWidth = 500;

QLabel *textLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label->setVisible(false); // until it has a text
    return label;
}

} // namespace

WizardBanner::WizardBanner(QWidget *parent)
    : QWidget(parent)
    , m_picture(new ui::ImageView(this))
    , m_panel(new QWidget(this))
{
    // Wide as the window whatever the picture's width; tall as the texts.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // Behind everything (created first), covering the banner, in shape.
    m_picture->setStretched(true);
    m_picture->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);

    // The texts stand on the palette's window colour, not on the picture:
    // the picture runs from near white to deep blue, so no one text colour
    // reads well over all of it, and a dark palette's light text would not.
    m_panel->setAutoFillBackground(true);
    m_panel->setBackgroundRole(QPalette::Window);
    m_panel->setForegroundRole(QPalette::WindowText);
    m_title = textLabel(m_panel);
    QFont bold; // only the weight: size and family still follow the banner's font
    bold.setBold(true);
    m_title->setFont(bold);
    m_description = textLabel(m_panel);

    auto *texts = new QVBoxLayout(m_panel);
    texts->setContentsMargins(8, 6, 8, 6);
    texts->setSpacing(2);
    texts->addStretch(1);
    texts->addWidget(m_title);
    texts->addWidget(m_description);
    texts->addStretch(1);

    // The picture shows on the leading third and around the panel.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->addStretch(1);
    row->addWidget(m_panel, 2);
}

WizardBanner::~WizardBanner() = default;

void WizardBanner::setTitle(const QString &title)
{
    if (title == m_title->text())
        return;
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    textsChanged();
}

QString WizardBanner::title() const
{
    return m_title->text();
}

void WizardBanner::setDescription(const QString &description)
{
    if (description == m_description->text())
        return;
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
    textsChanged();
}

QString WizardBanner::description() const
{
    return m_description->text();
}

void WizardBanner::setPicture(const QIcon &picture)
{
    m_picture->setPicture(picture);
    textsChanged(); // the picture's height is the least the banner takes
}

ui::ImageView *WizardBanner::pictureView() const
{
    return m_picture;
}

QLabel *WizardBanner::titleLabel() const
{
    return m_title;
}

QLabel *WizardBanner::descriptionLabel() const
{
    return m_description;
}

QWidget *WizardBanner::panel() const
{
    return m_panel;
}

int WizardBanner::heightForWidth(int width) const
{
    for (int i : {0, 1})
        if (width == m_cachedWidth[i])
            return m_cachedHeight[i];
    QLayout *l = layout();
    const int text = l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height();
    // The picture's logical height, whatever the screen's pixel ratio.
    m_cachedWidth[1] = m_cachedWidth[0];
    m_cachedHeight[1] = m_cachedHeight[0];
    m_cachedWidth[0] = width;
    m_cachedHeight[0] = std::max(text, m_picture->sizeHint().height());
    return m_cachedHeight[0];
}

bool WizardBanner::hasHeightForWidth() const
{
    return false;
}

QSize WizardBanner::sizeHint() const
{
    return QSize(kUnplacedWidth, heightForWidth(currentWidth()));
}

QSize WizardBanner::minimumSizeHint() const
{
    return QSize(0, heightForWidth(currentWidth()));
}

bool WizardBanner::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    switch (event->type()) {
    case QEvent::FontChange: // the labels have their new font by now
    case QEvent::StyleChange:
        textsChanged();
        break;
    default:
        break;
    }
    return done;
}

void WizardBanner::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    refit(); // a new width may need another height
}

void WizardBanner::textsChanged()
{
    m_cachedWidth[0] = m_cachedWidth[1] = -1;
    // Before a layout has placed the banner there is no width to work the
    // height out for: the layout asks for the size hints when it is needed.
    if (testAttribute(Qt::WA_Resized))
        refit();
    else
        updateGeometry();
}

// Asks the window for a new layout when the height the banner needs at its
// width is not the one it last gave.
void WizardBanner::refit()
{
    const int needed = heightForWidth(currentWidth());
    if (needed == m_height)
        return;
    m_height = needed;
    updateGeometry();
}

int WizardBanner::currentWidth() const
{
    return testAttribute(Qt::WA_Resized) ? width() : kUnplacedWidth;
}

} // namespace WizardFramework
