// SPDX-License-Identifier: MIT
#include "Controls.h"

#include "AlignLayout_p.h"

#include <QApplication>
#include <QFontInfo>
#include <QLayout>
#include <QPalette>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <vector>

namespace ui {

ControlFacts::ControlFacts()
    : d(std::make_unique<ControlFactsPrivate>())
{
}

ControlFacts::~ControlFacts()
{
    // The widget part still lives: leave the host's layout before the facts
    // its item reads go.
    if (QWidget *w = d->widget)
        if (AlignLayout *l = AlignLayoutOf(w->parentWidget()))
            l->removeWidget(w);
}

void ControlFacts::VisibilityChanged(QWidget *self)
{
    // Qt invalidated the host's layout when the control was shown or
    // hidden, and runs it at once only for a host on screen.
    if (QWidget *host = self->isWindow() ? nullptr : self->parentWidget())
        if (QLayout *l = host->layout())
            l->activate();
}

namespace {

// Creation order as a sort key; registered controls come first.
quint64 orderKey(const ControlFactsPrivate *f)
{
    return f && f->serial ? f->serial : std::numeric_limits<quint64>::max();
}

ControlFactsPrivate &require(QWidget *w, const char *what)
{
    ControlFactsPrivate *f = FactsAccess::of(w);
    if (!f)
        throw Error(std::string(what) + ": not a control of this layer");
    return *f;
}

int anchoredOffset(int designPos, int designSize, int designParent, int parent, bool nearEdge,
                   bool farEdge, int *size)
{
    *size = designSize;
    if (nearEdge && farEdge) {
        *size = std::max(0, designSize + (parent - designParent));
        return designPos;
    }
    if (farEdge)
        return designPos + (parent - designParent);
    if (nearEdge || designParent <= 0)
        return designPos;
    // Neither edge: keep the centre at the same fraction of the parent.
    const double centre = (designPos + designSize / 2.0) / designParent;
    return static_cast<int>(centre * parent - designSize / 2.0 + 0.5);
}

// The host's alignment layout, made on first need. A host that already has
// a layout of another kind lays out its children itself.
AlignLayout *ensureAlignLayout(QWidget *host)
{
    if (!host)
        return nullptr;
    if (AlignLayout *l = AlignLayoutOf(host))
        return l;
    return host->layout() ? nullptr : new AlignLayout(host);
}

// w's facts changed: its host places it again, at once when asked to.
void factsChanged(QWidget *w, bool now)
{
    AlignLayout *l = AlignLayoutOf(w->parentWidget());
    if (!l)
        return;
    l->invalidate();
    if (now)
        l->activate();
}

} // namespace

AlignLayout *AlignLayoutOf(const QWidget *host)
{
    QLayout *l = host ? host->layout() : nullptr;
    // AlignLayout is final: comparing the exact type is the whole test.
    return l && typeid(*l) == typeid(AlignLayout) ? static_cast<AlignLayout *>(l) : nullptr;
}

void AlignLayout::adopt(QWidget *w, const ControlFactsPrivate *facts)
{
    if (indexOf(w) >= 0)
        return;
    // Usually the newest control; a docked form may be older than its host.
    int at = count();
    while (at > 0 && static_cast<const ControlItem *>(items().at(at - 1))->facts().serial > facts->serial)
        --at;
    insertItem(at, new ControlItem(w, facts));
    invalidate();
}

QList<QWidget *> AlignLayout::controls() const
{
    QList<QWidget *> out;
    out.reserve(items().size());
    for (const QLayoutItem *item : items())
        out << item->widget();
    return out;
}

void AlignLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QWidget *host = parentWidget();
    if (!host)
        return;
    QRect area = rect;
    // Edges first, in the platform's order, then the client filler.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight}) {
        for (QLayoutItem *item : items()) {
            const auto *c = static_cast<ControlItem *>(item);
            if (c->facts().align != pass || c->isEmpty())
                continue;
            const QSize s = c->widget()->size();
            switch (pass) {
            case alTop:
                item->setGeometry(QRect(area.left(), area.top(), area.width(), s.height()));
                area.setTop(area.top() + s.height());
                break;
            case alBottom:
                item->setGeometry(QRect(area.left(), area.bottom() + 1 - s.height(), area.width(), s.height()));
                area.setBottom(area.bottom() - s.height());
                break;
            case alLeft:
                item->setGeometry(QRect(area.left(), area.top(), s.width(), area.height()));
                area.setLeft(area.left() + s.width());
                break;
            case alRight:
                item->setGeometry(QRect(area.right() + 1 - s.width(), area.top(), s.width(), area.height()));
                area.setRight(area.right() - s.width());
                break;
            default:
                break;
            }
        }
    }
    const QRect client = area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0));
    for (QLayoutItem *item : items()) {
        const ControlFactsPrivate &f = static_cast<ControlItem *>(item)->facts();
        if (item->isEmpty())
            continue;
        if (f.align == alClient) {
            item->setGeometry(client);
            continue;
        }
        if (f.align != alNone || !f.hasDesignRect || !f.designParent.isValid())
            continue;
        // Anchors refer to the host's whole size, as the design client area was taken.
        const QRect &d = f.designRect;
        const QSize &ps = f.designParent;
        int w = 0, h = 0;
        const int x = anchoredOffset(d.left(), d.width(), ps.width(), host->width(), f.anchors & akLeft,
                                     f.anchors & akRight, &w);
        const int y = anchoredOffset(d.top(), d.height(), ps.height(), host->height(), f.anchors & akTop,
                                     f.anchors & akBottom, &h);
        item->setGeometry(QRect(x, y, w, h));
    }
}

// What the shown items need: the edges' thickness around the client
// filler's size, and room for each anchored control's design rectangle. The
// minimum lets the edges keep their thickness and the filler shrink to
// nothing; anchored controls may go out of view.
QSize AlignLayout::extent(bool minimum) const
{
    int edgeW = 0, edgeH = 0; // taken by the edges
    int alongW = 0, alongH = 0; // the widest top or bottom edge, the tallest left or right one
    QSize client(0, 0), anchored(0, 0);
    for (const QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        const ControlFactsPrivate &f = static_cast<const ControlItem *>(item)->facts();
        const QSize s = minimum ? item->minimumSize() : item->sizeHint();
        const QSize own = item->widget()->size();
        switch (f.align) {
        case alTop:
        case alBottom:
            edgeH += own.height();
            alongW = std::max(alongW, s.width());
            break;
        case alLeft:
        case alRight:
            edgeW += own.width();
            alongH = std::max(alongH, s.height());
            break;
        case alClient:
            client = client.expandedTo(s);
            break;
        case alNone:
            if (!minimum && f.hasDesignRect)
                anchored = anchored.expandedTo(QSize(f.designRect.right() + 1, f.designRect.bottom() + 1));
            break;
        }
    }
    const QSize aligned(std::max(alongW, edgeW + client.width()), std::max(alongH, edgeH + client.height()));
    return aligned.expandedTo(anchored);
}

QSize AlignLayout::sizeHint() const
{
    return extent(false);
}

QSize AlignLayout::minimumSize() const
{
    return extent(true);
}

void Register(QWidget *w)
{
    static quint64 next = 0;
    ControlFactsPrivate &f = require(w, "Register");
    f.widget = w;
    f.serial = ++next;
    if (AlignLayout *l = ensureAlignLayout(w->parentWidget()))
        l->adopt(w, &f);
}

void SetBounds(QWidget *w, int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    ControlFactsPrivate &f = require(w, "SetBounds");
    QWidget *p = w->parentWidget();
    f.designRect = r;
    f.designParent = p ? p->size() : QSize();
    f.hasDesignRect = true;
    // The control goes there now; its host has not changed size since, so
    // its layout puts it at the same place until it does.
    SetGeometryAndLayOut(w, r);
    factsChanged(w, false);
}

void Resize(QWidget *w, QSize size)
{
    ControlFactsPrivate &f = require(w, "Resize");
    if (w->size() == size && (!f.hasDesignRect || f.designRect.size() == size))
        return;
    if (f.hasDesignRect)
        f.designRect.setSize(size);
    // The control's own size; its host places it again from there.
    SetGeometryAndLayOut(w, QRect(w->pos(), size));
    factsChanged(w, true);
}

void SetAlign(QWidget *w, TAlign align)
{
    ControlFactsPrivate &f = require(w, "SetAlign");
    f.align = align;
    if (AlignLayout *l = ensureAlignLayout(w->parentWidget()))
        l->adopt(w, &f);
    factsChanged(w, true);
}

TAlign Align(const QWidget *w)
{
    const ControlFactsPrivate *f = FactsAccess::of(w);
    return f ? f->align : alNone;
}

void SetAnchors(QWidget *w, TAnchors anchors)
{
    require(w, "SetAnchors").anchors = anchors;
    // Anchors only tell where the control goes when its host is resized.
    factsChanged(w, false);
}

TAnchors Anchors(const QWidget *w)
{
    const ControlFactsPrivate *f = FactsAccess::of(w);
    return f ? f->anchors : DefaultAnchors;
}

void Realign(QWidget *host)
{
    LayOutNow(host);
}

QList<QWidget *> Controls(const QWidget *host)
{
    if (const AlignLayout *l = AlignLayoutOf(host))
        return l->controls();
    // A host that lays out its controls otherwise (the page control's sheets).
    struct Kid {
        quint64 serial;
        QWidget *widget;
    };
    QVarLengthArray<Kid, 16> kids;
    if (host)
        for (QObject *o : host->children()) {
            if (!o->isWidgetType())
                continue;
            auto *w = static_cast<QWidget *>(o);
            const quint64 key = w->isWindow() ? std::numeric_limits<quint64>::max() : orderKey(FactsAccess::of(w));
            if (key != std::numeric_limits<quint64>::max())
                kids.append({key, w});
        }
    std::stable_sort(kids.begin(), kids.end(), [](const Kid &a, const Kid &b) { return a.serial < b.serial; });
    QList<QWidget *> out;
    out.reserve(kids.size());
    for (const Kid &k : kids)
        out << k.widget;
    return out;
}

int ControlCount(const QWidget *host)
{
    return int(Controls(host).size());
}

QWidget *Control(const QWidget *host, int index)
{
    const QList<QWidget *> all = Controls(host);
    if (index < 0 || index >= all.size())
        throw Error("Control index out of bounds (" + std::to_string(index) + ")");
    return all.at(index);
}

void ManualDock(QWidget *control, QWidget *host)
{
    if (!control || !host)
        throw Error("ManualDock: the control or its host no longer exists");
    if (control->parentWidget() == host)
        return;
    const bool wasShown = !control->isHidden();
    control->setParent(host); // drops any window frame: a docked form is a plain child
    if (AlignLayout *l = ensureAlignLayout(host))
        l->adopt(control, &require(control, "ManualDock"));
    control->move(0, 0);
    if (wasShown)
        control->setVisible(true);
    ApplyTabOrder(host);
}

void SetTabOrder(QWidget *w, int order)
{
    require(w, "SetTabOrder").tabOrder = order;
}

int TabOrder(const QWidget *w)
{
    const ControlFactsPrivate *f = FactsAccess::of(w);
    return f ? f->tabOrder : -1;
}

namespace {
void collectFocusChain(QWidget *host, QList<QWidget *> &out)
{
    // Keys are read once per child, not at every comparison: every dock
    // rebuilds the chain of the whole window, thousands of sheets included.
    struct Entry {
        qint64 order;
        quint64 serial;
        QWidget *w;
    };
    std::vector<Entry> kids;
    for (QObject *o : host->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow()) {
            // One look-up of the facts for both keys.
            const ControlFactsPrivate *f = FactsAccess::of(w);
            const int t = f ? f->tabOrder : -1;
            kids.push_back({t < 0 ? std::numeric_limits<int>::max() : t, orderKey(f), w});
        }
    }
    // Designed tab order first, then creation order, then Qt's own order.
    std::stable_sort(kids.begin(), kids.end(), [](const Entry &a, const Entry &b) {
        if (a.order != b.order)
            return a.order < b.order;
        return a.serial < b.serial;
    });
    for (const Entry &kid : kids) {
        QWidget *w = kid.w;
        if (w->focusPolicy() & Qt::TabFocus)
            out << w;
        collectFocusChain(w, out);
    }
}
} // namespace

void ApplyTabOrder(QWidget *w)
{
    if (!w)
        return;
    QList<QWidget *> chain;
    collectFocusChain(w->window(), chain);
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void InstallFontSubstitutes()
{
    // Metric-compatible stand-ins shipped by Debian's font packages.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Arial")});
}

namespace {
QFont sansAt(const QString &family, int pixelHeight)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    return f;
}

// The first stand-in for "MS Sans Serif" that is installed, found once.
// Asking for it by name draws the same font as going through the
// substitution, for a fraction of the font matching: a family that is not
// installed makes fontconfig sort every font for fallbacks (about 5 M
// instructions at start-up). The probe uses the forms' usual size, so the
// engine it loads is the one the first form draws with.
QString designFamily()
{
    InstallFontSubstitutes();
    const QString designed = QStringLiteral("MS Sans Serif");
    for (const QString &family : QFont::substitutes(designed))
        if (QFontInfo(sansAt(family, 11)).family().compare(family, Qt::CaseInsensitive) == 0)
            return family;
    return designed; // none of them: the substitution and fontconfig decide
}
} // namespace

QFont DesignFont(int pixelHeight)
{
    static const QString family = designFamily();
    return sansAt(family, pixelHeight);
}

QColor BtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor BtnText()
{
    return QApplication::palette().color(QPalette::ButtonText);
}

void SetColor(QWidget *w, const QColor &background)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetFontColor(QWidget *w, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

} // namespace ui
