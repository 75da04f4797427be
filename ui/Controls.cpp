// SPDX-License-Identifier: MIT
#include "Controls.h"

#include "ItemListLayout_p.h"

#include <QApplication>
#include <QLayout>
#include <QPalette>
#include <QScopedValueRollback>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <vector>

namespace ui {

// The one place that reads and writes a control's facts.
struct FactsAccess {
    static ControlFacts *of(QWidget *w) { return dynamic_cast<ControlFacts *>(w); }
    static const ControlFacts *of(const QWidget *w) { return dynamic_cast<const ControlFacts *>(w); }
    // Creation order as a sort key; registered controls come first.
    static quint64 orderKey(const ControlFacts *f)
    {
        return f && f->FSerial ? f->FSerial : std::numeric_limits<quint64>::max();
    }
    static ControlFacts &require(QWidget *w, const char *what)
    {
        ControlFacts *f = of(w);
        if (!f)
            throw Error(std::string(what) + ": not a control of this layer");
        return *f;
    }
    static void setSerial(ControlFacts &f, quint64 s) { f.FSerial = s; }
    static void setDesign(ControlFacts &f, const QRect &r, QSize parent)
    {
        f.FDesignRect = r;
        f.FDesignParent = parent;
        f.FHasDesignRect = true;
    }
    static void setDesignSize(ControlFacts &f, QSize s)
    {
        if (f.FHasDesignRect)
            f.FDesignRect.setSize(s);
    }
    static bool design(const ControlFacts &f, QRect *r, QSize *parent)
    {
        *r = f.FDesignRect;
        *parent = f.FDesignParent;
        return f.FHasDesignRect && f.FDesignParent.isValid();
    }
    static TAlign &align(ControlFacts &f) { return f.FAlign; }
    static TAnchors &anchors(ControlFacts &f) { return f.FAnchors; }
    static int &tabOrder(ControlFacts &f) { return f.FTabOrder; }
    static TAlign align(const ControlFacts &f) { return f.FAlign; }
    static TAnchors anchors(const ControlFacts &f) { return f.FAnchors; }
    static int tabOrder(const ControlFacts &f) { return f.FTabOrder; }
};

namespace {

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

// The layout every host of the layer's controls carries. It places the
// aligned children edge by edge in the platform's order (top, bottom, left,
// right, then the client filler) and the others by their anchors, from the
// facts each control carries. Qt runs it on every resize of the host.
class AlignLayout final : public ItemListLayout {
public:
    using ItemListLayout::ItemListLayout;

    void adopt(QWidget *w)
    {
        FStale = true;
        for (const QLayoutItem *item : items())
            if (item->widget() == w)
                return;
        addItem(new QWidgetItem(w));
    }

    // A child's facts changed: the next arrange must not be skipped.
    void factsChanged() { FStale = true; }

    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        arrangeIfChanged(rect);
    }

    // Qt calls this when a child is shown or hidden (among others) and would
    // lay out again only later, and never while the host is hidden; aligned
    // controls take up or give back their space at once.
    void invalidate() override
    {
        QLayout::invalidate();
        if (const QWidget *host = parentWidget())
            arrangeIfChanged(host->contentsRect());
    }

    void arrange(const QRect &client);

private:
    // Qt invalidates the layout for every text, font, palette or size
    // policy a child is given (about 140 times in opening a wizard), and
    // almost none of them moves anything. The placement depends only on the
    // host's rectangles, each child's geometry and visibility, and the
    // children's facts; when none of that changed since the last arrange,
    // arranging again would set every child to the geometry it already has.
    void arrangeIfChanged(const QRect &client)
    {
        if (!FStale && client == FClient && matchesChildren())
            return;
        arrange(client);
    }
    bool matchesChildren() const;
    void remember(const QRect &client);

    struct Seen {
        const QWidget *widget;
        QRect geometry;
        bool hidden;
        bool window;
    };

    bool FArranging = false;
    // What the last arrange saw (children coming and going included); FStale
    // when a control's facts changed since.
    bool FStale = true;
    QRect FClient;
    QSize FHostSize;
    std::vector<Seen> FSeen;
};

// A control of a host, with its facts looked up once.
struct Kid {
    quint64 serial;
    QWidget *widget;
    const ControlFacts *facts;
};

// The host's registered controls, first to last in creation order.
QVarLengthArray<Kid, 16> kidsOf(const QWidget *host)
{
    QVarLengthArray<Kid, 16> kids;
    for (QObject *o : host->children()) {
        if (!o->isWidgetType())
            continue;
        auto *w = static_cast<QWidget *>(o);
        const ControlFacts *f = w->isWindow() ? nullptr : FactsAccess::of(w);
        const quint64 key = FactsAccess::orderKey(f);
        if (key != std::numeric_limits<quint64>::max())
            kids.append({key, w, f});
    }
    std::stable_sort(kids.begin(), kids.end(), [](const Kid &a, const Kid &b) { return a.serial < b.serial; });
    return kids;
}

void AlignLayout::arrange(const QRect &client)
{
    QWidget *host = parentWidget();
    if (!host || FArranging)
        return;
    const QScopedValueRollback<bool> arranging(FArranging, true);
    const QVarLengthArray<Kid, 16> kids = kidsOf(host);
    QRect area = client;
    // Edges first, in the platform's order, then the client filler.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight}) {
        for (const Kid &k : kids) {
            QWidget *c = k.widget;
            if (FactsAccess::align(*k.facts) != pass || c->isHidden())
                continue;
            switch (pass) {
            case alTop:
                Place(c, QRect(area.left(), area.top(), area.width(), c->height()));
                area.setTop(area.top() + c->height());
                break;
            case alBottom:
                Place(c, QRect(area.left(), area.bottom() + 1 - c->height(), area.width(), c->height()));
                area.setBottom(area.bottom() - c->height());
                break;
            case alLeft:
                Place(c, QRect(area.left(), area.top(), c->width(), area.height()));
                area.setLeft(area.left() + c->width());
                break;
            case alRight:
                Place(c, QRect(area.right() + 1 - c->width(), area.top(), c->width(), area.height()));
                area.setRight(area.right() - c->width());
                break;
            default:
                break;
            }
        }
    }
    for (const Kid &k : kids) {
        if (FactsAccess::align(*k.facts) == alClient && !k.widget->isHidden())
            Place(k.widget, area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0)));
    }
    for (const Kid &k : kids) {
        QRect d;
        QSize ps;
        if (FactsAccess::align(*k.facts) != alNone || !FactsAccess::design(*k.facts, &d, &ps))
            continue;
        const TAnchors a = FactsAccess::anchors(*k.facts);
        int w = 0, h = 0;
        const int x = anchoredOffset(d.left(), d.width(), ps.width(), host->width(), a & akLeft,
                                     a & akRight, &w);
        const int y = anchoredOffset(d.top(), d.height(), ps.height(), host->height(), a & akTop,
                                     a & akBottom, &h);
        Place(k.widget, QRect(x, y, w, h));
    }
    remember(client);
}

bool AlignLayout::matchesChildren() const
{
    const QWidget *host = parentWidget();
    if (host->size() != FHostSize)
        return false;
    std::size_t i = 0;
    for (const QObject *o : host->children()) {
        if (!o->isWidgetType())
            continue;
        const auto *w = static_cast<const QWidget *>(o);
        if (i == FSeen.size())
            return false;
        const Seen &seen = FSeen[i++];
        if (seen.widget != w || seen.geometry != w->geometry() || seen.hidden != w->isHidden() ||
            seen.window != w->isWindow())
            return false;
    }
    return i == FSeen.size();
}

void AlignLayout::remember(const QRect &client)
{
    const QWidget *host = parentWidget();
    FClient = client;
    FHostSize = host->size();
    FSeen.clear();
    for (const QObject *o : host->children()) {
        if (!o->isWidgetType())
            continue;
        const auto *w = static_cast<const QWidget *>(o);
        FSeen.push_back({w, w->geometry(), w->isHidden(), w->isWindow()});
    }
    FStale = false;
}

AlignLayout *alignLayoutOf(const QWidget *host)
{
    QLayout *l = host ? host->layout() : nullptr;
    // AlignLayout is final: comparing the exact type is the whole test.
    return l && typeid(*l) == typeid(AlignLayout) ? static_cast<AlignLayout *>(l) : nullptr;
}

// w's facts changed: its host must arrange again at the next occasion.
void factsChanged(const QWidget *w)
{
    if (AlignLayout *l = alignLayoutOf(w->parentWidget()))
        l->factsChanged();
}

// The host's alignment layout, made on first need. A host that already has
// a layout of another kind lays out its children itself.
AlignLayout *ensureAlignLayout(QWidget *host)
{
    if (!host)
        return nullptr;
    if (AlignLayout *l = alignLayoutOf(host))
        return l;
    return host->layout() ? nullptr : new AlignLayout(host);
}

} // namespace

void Register(QWidget *w)
{
    static quint64 next = 0;
    FactsAccess::setSerial(FactsAccess::require(w, "Register"), ++next);
    if (AlignLayout *l = ensureAlignLayout(w->parentWidget()))
        l->adopt(w);
}

void SetBounds(QWidget *w, int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    const QWidget *p = w->parentWidget();
    FactsAccess::setDesign(FactsAccess::require(w, "SetBounds"), r, p ? p->size() : QSize());
    factsChanged(w);
    Place(w, r);
}

void Resize(QWidget *w, QSize size)
{
    FactsAccess::setDesignSize(FactsAccess::require(w, "Resize"), size);
    factsChanged(w);
    Place(w, QRect(w->pos(), size));
}

void SetAlign(QWidget *w, TAlign align)
{
    FactsAccess::align(FactsAccess::require(w, "SetAlign")) = align;
    if (QWidget *p = w->parentWidget()) {
        if (AlignLayout *l = ensureAlignLayout(p))
            l->adopt(w);
        Realign(p);
    }
}

TAlign Align(const QWidget *w)
{
    const ControlFacts *f = FactsAccess::of(w);
    return f ? FactsAccess::align(*f) : alNone;
}

void SetAnchors(QWidget *w, TAnchors anchors)
{
    FactsAccess::anchors(FactsAccess::require(w, "SetAnchors")) = anchors;
    factsChanged(w);
}

TAnchors Anchors(const QWidget *w)
{
    const ControlFacts *f = FactsAccess::of(w);
    return f ? FactsAccess::anchors(*f) : DefaultAnchors;
}

void Realign(QWidget *host)
{
    if (AlignLayout *l = alignLayoutOf(host))
        l->arrange(host->contentsRect());
}

void Place(QWidget *w, const QRect &r)
{
    const QSize before = w->size();
    w->setGeometry(r);
    // Qt holds a hidden widget's resize event back until it is shown; lay its
    // children out now so that they are where they belong in the meantime.
    if (w->size() != before && !w->testAttribute(Qt::WA_WState_Visible)) {
        if (QLayout *l = w->layout())
            l->setGeometry(w->contentsRect());
    }
}

QList<QWidget *> Controls(const QWidget *host)
{
    QList<QWidget *> out;
    if (!host)
        return out;
    const QVarLengthArray<Kid, 16> kids = kidsOf(host);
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
        l->adopt(control);
    control->move(0, 0);
    if (wasShown)
        control->setVisible(true);
    ApplyTabOrder(host);
}

void SetTabOrder(QWidget *w, int order)
{
    FactsAccess::tabOrder(FactsAccess::require(w, "SetTabOrder")) = order;
}

int TabOrder(const QWidget *w)
{
    const ControlFacts *f = FactsAccess::of(w);
    return f ? FactsAccess::tabOrder(*f) : -1;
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
            const ControlFacts *f = FactsAccess::of(w);
            const int t = f ? FactsAccess::tabOrder(*f) : -1;
            kids.push_back({t < 0 ? std::numeric_limits<int>::max() : t, FactsAccess::orderKey(f), w});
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

QFont DesignFont(int pixelHeight)
{
    static const bool installed = (InstallFontSubstitutes(), true);
    Q_UNUSED(installed);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    return f;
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
