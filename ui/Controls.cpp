#include "Controls.h"

#include "Accessibility.h"
#include "Forms.h"
#include "PageControl.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPalette>
#include <QResizeEvent>
#include <QVariant>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <vector>

namespace ui {

namespace {

// What the layer knows about a control, kept beside it. Dynamic properties
// cost a search of the class's meta-object on every read and several
// allocations per control, which made opening a wizard slower and larger
// than Qt's own.
struct Facts {
    quint64 serial = 0; // 0: not registered
    int tabOrder = -1;
    TAlign align = alNone;
    TAnchors anchors = DefaultAnchors;
    bool hasDesignRect = false;
    bool hasDesignParent = false;
    QRect designRect;
    QSize designParent;
};

// Never destroyed: controls may outlive static destruction.
QHash<const QObject *, Facts> &factsTable()
{
    static auto *table = new QHash<const QObject *, Facts>;
    return *table;
}

const Facts *factsOf(const QWidget *w)
{
    const auto &table = factsTable();
    const auto it = table.constFind(w);
    return it == table.cend() ? nullptr : &*it;
}

// The entry lives until the control is destroyed. The reference is valid
// until the next entry is made.
Facts &factsFor(QWidget *w)
{
    auto &table = factsTable();
    auto it = table.find(w);
    if (it == table.end()) {
        it = table.insert(w, Facts{});
        QObject::connect(w, &QObject::destroyed, [](QObject *o) { factsTable().remove(o); });
    }
    return *it;
}

quint64 serialOf(const QWidget *w)
{
    const Facts *f = factsOf(w);
    return f && f->serial ? f->serial : std::numeric_limits<quint64>::max();
}

// Re-lays out a host whenever it resizes, and a control's new host whenever
// the control moves (docking) or changes visibility.
class AlignEngine : public QObject {
public:
    static AlignEngine *instance()
    {
        static AlignEngine *engine = new AlignEngine(qApp);
        return engine;
    }
    void watch(QWidget *w)
    {
        if (w)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Resize:
            Realign(w);
            break;
        case QEvent::ParentChange:
            if (QWidget *p = w->parentWidget()) {
                watch(p);
                Realign(p);
            }
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (Align(w) != alNone && w->parentWidget())
                Realign(w->parentWidget());
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
};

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

} // namespace

void Register(QWidget *w)
{
    InstallAccessibility();
    static quint64 next = 0;
    factsFor(w).serial = ++next;
    AlignEngine::instance()->watch(w);
    if (QWidget *p = w->parentWidget())
        AlignEngine::instance()->watch(p);
}

void SetBounds(QWidget *w, int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    Facts &f = factsFor(w);
    f.designRect = r;
    f.hasDesignRect = true;
    if (QWidget *p = w->parentWidget()) {
        f.designParent = p->size();
        f.hasDesignParent = true;
    }
    Place(w, r);
}

void Resize(QWidget *w, QSize size)
{
    Facts &f = factsFor(w);
    if (f.hasDesignRect)
        f.designRect = QRect(f.designRect.topLeft(), size);
    Place(w, QRect(w->pos(), size));
}

void SetDesignParentSize(QWidget *w, QSize size)
{
    Facts &f = factsFor(w);
    f.designParent = size;
    f.hasDesignParent = true;
}

void SetAlign(QWidget *w, TAlign align)
{
    factsFor(w).align = align;
    if (QWidget *p = w->parentWidget()) {
        AlignEngine::instance()->watch(p);
        Realign(p);
    }
}

TAlign Align(const QWidget *w)
{
    const Facts *f = factsOf(w);
    return f ? f->align : alNone;
}

void SetAnchors(QWidget *w, TAnchors anchors)
{
    factsFor(w).anchors = anchors;
}

TAnchors Anchors(const QWidget *w)
{
    const Facts *f = factsOf(w);
    return f ? f->anchors : DefaultAnchors;
}

void Realign(QWidget *host)
{
    if (!host)
        return;
    const QList<QWidget *> children = Controls(host);
    QRect area = host->contentsRect();
    // Edges first, in the platform's order, then the client filler.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight}) {
        for (QWidget *c : children) {
            if (Align(c) != pass || c->isHidden())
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
    for (QWidget *c : children) {
        if (Align(c) == alClient && !c->isHidden())
            Place(c, area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0)));
    }
    for (QWidget *c : children) {
        if (Align(c) != alNone)
            continue;
        const Facts *f = factsOf(c);
        if (!f || !f->hasDesignRect || !f->hasDesignParent)
            continue;
        const QRect d = f->designRect;
        const QSize ps = f->designParent;
        const TAnchors a = Anchors(c);
        int w = 0, h = 0;
        const int x = anchoredOffset(d.left(), d.width(), ps.width(), host->width(), a & akLeft,
                                     a & akRight, &w);
        const int y = anchoredOffset(d.top(), d.height(), ps.height(), host->height(), a & akTop,
                                     a & akBottom, &h);
        Place(c, QRect(x, y, w, h));
    }
}

void Place(QWidget *w, const QRect &r)
{
    const QSize before = w->size();
    w->setGeometry(r);
    if (!w->testAttribute(Qt::WA_WState_Created) && w->size() != before) {
        QResizeEvent e(w->size(), before);
        QCoreApplication::sendEvent(w, &e);
    }
}

QList<QWidget *> Controls(const QWidget *host)
{
    QList<QWidget *> out;
    if (!host)
        return out;
    // Each serial read once, not at every comparison of the sort.
    QVarLengthArray<std::pair<quint64, QWidget *>, 16> found;
    for (QObject *o : host->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        const Facts *f = factsOf(w);
        if (f && f->serial)
            found.append({f->serial, w});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    out.reserve(found.size());
    for (const auto &f : found)
        out << f.second;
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

void Show(QWidget *w)
{
    if (!w)
        throw Error("Show: the control no longer exists");
    if (auto *f = qobject_cast<TForm *>(w)) {
        f->Show();
        return;
    }
    if (w->isWindow()) {
        w->show();
        w->raise();
        w->activateWindow();
        return;
    }
    w->setVisible(true);
    ActivateHostSheet(w);
}

void ActivateHostSheet(QWidget *w)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto *sheet = qobject_cast<TTabSheet *>(p)) {
            if (TPageControl *pc = sheet->PageControl())
                pc->ActivePage(sheet);
            return;
        }
    }
}

void SetVisible(QWidget *w, bool visible)
{
    if (!w)
        throw Error("SetVisible: the control no longer exists");
    if (visible)
        Show(w);
    else
        w->setVisible(false);
}

void ManualDock(QWidget *control, QWidget *host)
{
    if (!control || !host)
        throw Error("ManualDock: the control or its host no longer exists");
    if (control->parentWidget() == host)
        return;
    const bool wasShown = !control->isHidden();
    control->setParent(host); // drops any window frame: a docked form is a plain child
    control->move(0, 0);
    if (wasShown)
        control->setVisible(true);
    ApplyTabOrder(host);
}

TForm *GetParentForm(QWidget *w, bool topForm)
{
    while (w && (topForm || !qobject_cast<TForm *>(w)) && w->parentWidget())
        w = w->parentWidget();
    return qobject_cast<TForm *>(w);
}

void SetTabOrder(QWidget *w, int order)
{
    factsFor(w).tabOrder = order;
}

int TabOrder(const QWidget *w)
{
    const Facts *f = factsOf(w);
    return f ? f->tabOrder : -1;
}

namespace {
void collectFocusChain(QWidget *host, QList<QWidget *> &out)
{
    // Keys are read once per child, not at every comparison: every dock
    // rebuilds the chain of the whole window, thousands of sheets included.
    struct Kid {
        qint64 order;
        quint64 serial;
        QWidget *w;
    };
    std::vector<Kid> kids;
    for (QObject *o : host->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow()) {
            const int t = TabOrder(w);
            kids.push_back({t < 0 ? std::numeric_limits<int>::max() : t, serialOf(w), w});
        }
    }
    // Designed tab order first, then creation order, then Qt's own order.
    std::stable_sort(kids.begin(), kids.end(), [](const Kid &a, const Kid &b) {
        if (a.order != b.order)
            return a.order < b.order;
        return a.serial < b.serial;
    });
    for (const Kid &kid : kids) {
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
