// SPDX-License-Identifier: MIT
#include "WizardBanner_p.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace WizardFramework {

namespace {

// The width the banner is sized for before a layout has given it one.
constexpr int kUnplacedWidth = 500;

// The style's layout margins for @p widget: around the panel (asked for the
// banner), and around the texts inside it (asked for the panel; the spacing
// between them: LineHeights::kSpacing).
QMargins layoutMargins(const QStyle *style, const QWidget *widget)
{
    return QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, widget),
                    style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, widget),
                    style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, widget),
                    style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, widget));
}

QLabel *textLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label->setVisible(false); // until it has a text
    // Placed by the banner: sized now, so that showing it does not size it
    // to its hint, a costly text layout for a word-wrapped label.
    label->resize(0, 0);
    return label;
}

// The height @p label would take for @p text at @p width, worked out as
// QLabel works out a word-wrapped text's, without setting it: a label
// tells screen readers of each new text.
int wrappedHeight(const QLabel *label, const QString &text, int width)
{
    if (text.isEmpty())
        return 0;
    const QMargins m = label->contentsMargins();
    const int extra = 2 * label->margin();
    const int w = std::max(1, width - extra - m.left() - m.right());
    int height = 0;
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0); // as a label's
        document.setHtml(text);
        document.setTextWidth(w);
        height = qCeil(document.size().height());
    } else {
        const int align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const int flags = (align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap;
        height = label->fontMetrics().boundingRect(0, 0, w, 2000, flags, text).height();
    }
    return height + extra + m.top() + m.bottom();
}

} // namespace

// The panel's width in a banner @p width wide: the trailing two thirds, so
// the picture shows on the leading third and around the panel.
int WizardBanner::panelWidth(int width) const
{
    return std::max(0, (width - m_outer.left() - m_outer.right()) * 2 / 3);
}

WizardBanner::WizardBanner(QWidget *parent)
    : QWidget(parent)
    , m_picture(new ImageView(this))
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
    m_panel->resize(0, 0); // placed by the banner, as the labels
    m_description = textLabel(m_panel);
    m_description->setObjectName(QStringLiteral("bannerDescription"));
    followStyle();
    // Placed by hand, not by layouts: a word-wrapped label in a box layout
    // lays its text out for its size hint, its minimum and its height for a
    // width each time the window asks, and a wizard opening asks often.
}

WizardBanner::~WizardBanner() = default;

void WizardBanner::setTitle(const QString &title)
{
    if (title == this->title())
        return;
    titleLabel()->setText(title);
    m_title->setVisible(!title.isEmpty());
    textsChanged();
}

QString WizardBanner::title() const
{
    return m_title ? m_title->text() : QString();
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

ImageView *WizardBanner::pictureView() const
{
    return m_picture;
}

// Made when first asked for: most pages have no title.
QLabel *WizardBanner::titleLabel() const
{
    if (!m_title) {
        m_title = textLabel(m_panel);
        m_title->setObjectName(QStringLiteral("bannerTitle")); // for style sheets and tests
        QFont bold; // only the weight: size and family still follow the banner's font
        bold.setBold(true);
        m_title->setFont(bold);
        m_title->stackUnder(m_description); // the tab and reading order: title first
    }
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
    const int own = framed(textsHeight(panelWidth(width) - m_inner.left() - m_inner.right()));
    return m_least ? std::max(own, m_least(width)) : own;
}

// The banner's height around texts that tall.
int WizardBanner::framed(int textsHeight) const
{
    // The picture's logical height, whatever the screen's pixel ratio.
    return std::max(m_outer.top() + m_inner.top() + textsHeight + m_inner.bottom() + m_outer.bottom(),
                    m_picture->sizeHint().height());
}

int WizardBanner::heightFor(const QString &title, const QString &description, int width) const
{
    const int w = std::max(1, panelWidth(width) - m_inner.left() - m_inner.right());
    const int t = title.isEmpty() ? 0 : wrappedHeight(titleLabel(), title, w);
    const int d = wrappedHeight(m_description, description, w);
    return framed(t + d + (t > 0 && d > 0 ? LineHeights::kSpacing : 0));
}

void WizardBanner::setLeastHeight(std::function<int(int)> least)
{
    m_least = std::move(least);
    leastHeightChanged();
}

void WizardBanner::leastHeightChanged()
{
    if (testAttribute(Qt::WA_Resized))
        refit();
    else
        updateGeometry();
}

// The title and description shown, one above the other, at @p width.
int WizardBanner::textsHeight(int width) const
{
    return labelHeights(width).total();
}

// Each label's height at @p width, 0 for a hidden one. A label lays its
// text out afresh each time it is asked, and the banner's height is asked
// for over and over while a window opens, at its hint width and its own:
// the last two widths are kept.
WizardBanner::LineHeights WizardBanner::labelHeights(int width) const
{
    width = std::max(1, width);
    for (const LineHeights &h : m_heights)
        if (h.width == width)
            return h;
    const auto heightOf = [width](const QLabel *label) {
        return !label || label->isHidden() ? 0 : label->heightForWidth(width);
    };
    m_heights[1] = m_heights[0];
    m_heights[0] = LineHeights{width, heightOf(m_title), heightOf(m_description)};
    return m_heights[0];
}

// The panel on the trailing two thirds, the texts centred on it.
void WizardBanner::place()
{
    const QRect inside = rect().marginsRemoved(m_outer);
    const int panelW = panelWidth(width());
    const QRect panel = QStyle::visualRect(layoutDirection(), rect(),
                                           QRect(inside.right() + 1 - panelW, inside.top(), panelW, inside.height()));
    m_panel->setGeometry(panel);
    const QRect texts = QRect(QPoint(0, 0), panel.size()).marginsRemoved(m_inner);
    const LineHeights h = labelHeights(texts.width());
    int y = texts.top() + std::max(0, texts.height() - h.total()) / 2;
    for (auto [label, height] : {std::pair(m_title, h.title), std::pair(m_description, h.description)}) {
        if (!label || label->isHidden())
            continue;
        label->setGeometry(texts.left(), y, texts.width(), height);
        y += height + LineHeights::kSpacing;
    }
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
    case QEvent::StyleChange:
    case QEvent::ParentChange: // a window's margins are not a child's
        followStyle();
        textsChanged();
        break;
    case QEvent::FontChange: // the labels have their new font by now
        textsChanged();
        break;
    case QEvent::LayoutDirectionChange:
        if (testAttribute(Qt::WA_Resized))
            place();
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
    place();
    refit(); // a new width may need another height
}

// The margins, read once per style (the banner's: the panel is part of it):
// the banner's height is asked for often.
void WizardBanner::followStyle()
{
    m_outer = layoutMargins(style(), this);
    m_inner = layoutMargins(style(), m_panel);
}

void WizardBanner::textsChanged()
{
    m_heights[0] = m_heights[1] = LineHeights{};
    // Before a layout has placed the banner there is no width to work the
    // height out for: the layout asks for the size hints when it is needed.
    if (testAttribute(Qt::WA_Resized)) {
        place();
        refit();
    } else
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
    if (testAttribute(Qt::WA_Resized))
        return width();
    // Not placed yet: it will span the window, when that has a size.
    const QWidget *window = parentWidget();
    return window && window->testAttribute(Qt::WA_Resized) ? window->width() : kUnplacedWidth;
}

} // namespace WizardFramework
