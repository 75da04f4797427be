// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/Controls.h>

#include "AlignLayout_p.h"

#include <QLayout>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace WizardFramework::ui {

ControlFacts::ControlFacts()
    : d(std::make_unique<ControlFactsPrivate>())
{
}

ControlFacts::ControlFacts(std::unique_ptr<ControlFactsPrivate> facts)
    : d(std::move(facts))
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

ControlFactsPrivate &RequireFacts(QWidget *w, const char *what)
{
    ControlFactsPrivate *f = FactsAccess::of(w);
    if (!f)
        throw Error(std::string(what) + ": not a control of this layer");
    return *f;
}

namespace {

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

void Register(QWidget *w)
{
    static quint64 next = 0;
    ControlFactsPrivate &f = RequireFacts(w, "Register");
    f.widget = w;
    f.serial = ++next;
    if (AlignLayout *l = EnsureAlignLayout(w->parentWidget()))
        l->adopt(w, &f);
}

void SetBounds(QWidget *w, int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    ControlFactsPrivate &f = RequireFacts(w, "SetBounds");
    QWidget *p = w->parentWidget();
    const AlignLayout *l = AlignLayoutOf(p);
    f.designRect = r;
    // Anchors and centring refer to the host's layout frame as it is now.
    f.designFrame = l ? l->frame() : p ? p->rect() : QRect();
    f.hasDesignRect = true;
    // The control goes there now (mirrored in a right-to-left host); its
    // host has not changed size since, so its layout puts it at the same
    // place until it does.
    SetGeometryAndLayOut(w, l ? l->visualRect(r) : r);
    factsChanged(w, false);
}

void Resize(QWidget *w, QSize size)
{
    ControlFactsPrivate &f = RequireFacts(w, "Resize");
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
    ControlFactsPrivate &f = RequireFacts(w, "SetAlign");
    f.align = align;
    if (AlignLayout *l = EnsureAlignLayout(w->parentWidget()))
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
    RequireFacts(w, "SetAnchors").anchors = anchors;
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
            const quint64 key = w->isWindow() ? std::numeric_limits<quint64>::max() : OrderKey(FactsAccess::of(w));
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

const char *OwnClassName(const QObject *o)
{
    const char *name = o->metaObject()->className();
    const char *own = name;
    for (const char *c = name; *c; ++c) {
        if (c[0] == ':' && c[1] == ':')
            own = c + 2;
    }
    return own;
}

int ControlCount(const QWidget *host)
{
    return int(Controls(host).size());
}

QWidget *Control(const QWidget *host, int index)
{
    const QList<QWidget *> all = Controls(host);
    if (index < 0 || index >= all.size())
        throw Error(QStringLiteral("Control index out of bounds (%1)").arg(index).toStdString());
    return all.at(index);
}

} // namespace WizardFramework::ui
