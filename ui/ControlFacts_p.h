// SPDX-License-Identifier: MIT
// Not installed: what the layer knows about each control, and the one way
// to it.
#pragma once

#include <WizardFramework/ui/Controls.h>

#include <limits>

namespace WizardFramework::ui {

// A control with state of its own derives its private class from this one.
struct ControlFactsPrivate {
    virtual ~ControlFactsPrivate() = default;

    QWidget *widget = nullptr; // the control these facts are about; set by Register
    quint64 serial = 0;        // creation order; 0 until registered
    int tabOrder = -1;
    TAlign align = alNone;
    TAnchors anchors = DefaultAnchors;
    bool hasDesignRect = false;
    QRect designRect;
    QRect designFrame; // the host's layout frame when the design rectangle was set
};

// The one way to a control's facts.
struct FactsAccess {
    static ControlFactsPrivate *of(const QWidget *w)
    {
        const auto *f = dynamic_cast<const ControlFacts *>(w);
        return f ? f->d.get() : nullptr;
    }
};

// Creation order as a sort key; registered controls come first.
inline quint64 OrderKey(const ControlFactsPrivate *f)
{
    return f && f->serial ? f->serial : std::numeric_limits<quint64>::max();
}

// The first control inside host, in the designed tab order, that can take
// the focus by Tab now (enabled, not hidden within its window); nullptr when
// none can. A page control counts as the controls of its active sheet.
// (TabOrder.cpp, where the order is worked out.)
QWidget *FirstInTabOrder(QWidget *host);

// w's facts; throws ui::Error naming @p what when w is not a control of the
// layer.
ControlFactsPrivate &RequireFacts(QWidget *w, const char *what);

} // namespace WizardFramework::ui
