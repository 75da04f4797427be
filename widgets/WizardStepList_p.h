// SPDX-License-Identifier: MIT
// The step list of WizardFramework::Wizard (not installed): where the
// person is on the route, step by step.
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace WizardFramework {

/// What a step is to the person, from the history alone.
enum class StepState {
    Done, ///< on the history before the current page
    Current, ///< the current page's
    Skipped, ///< passed over: a later step is on the history, this one is not
    Ahead ///< not reached yet
};

struct StepEntry {
    int step = 0;
    StepState state = StepState::Ahead;
    /// The page a Done step goes back to: its last page on the history;
    /// empty when none may be returned to (behind a passed commit page).
    QString returnTo;
};

/// Each of @p steps (ascending, distinct) as the history makes it: @p
/// history first page first, current last; @p stepOf gives a page's step;
/// the pages before @p committed cannot be returned to.
std::vector<StepEntry> stepEntries(const std::vector<int> &steps, const QStringList &history,
                                   const std::function<int(const QString &)> &stepOf, qsizetype committed);

/// One entry per step, beside the page area. Each state has its own mark,
/// drawn by the style (a ticked box done, an arrow current, a dashed box
/// skipped, an empty box ahead), and the current step's title is bold, a
/// skipped one's italic: never colour alone. Screen readers hear the list
/// as "Steps", each entry by its title with its state as the description,
/// and the current entry selected. Its width is its longest title's, at
/// most a third of the window's; longer titles wrap.
class WizardStepList : public QListWidget {
    Q_OBJECT
public:
    struct Item {
        QString title;
        StepState state = StepState::Ahead;
        bool returnable = false;
    };

    explicit WizardStepList(QWidget *parent = nullptr);

    /// Shows @p items, in place of the entries shown.
    void setItems(const std::vector<Item> &items);
    /// The texts screen readers hear, in the wizard's language.
    void retranslate();

    /// The width an entry has: the list's, or, before it has one, what it asks for.
    int entryWidth() const;
    /// The height of the entry in @p row at entryWidth().
    int entryHeight(int row) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int StateRole = Qt::UserRole + 1;
    static constexpr int ReturnableRole = Qt::UserRole + 2;

Q_SIGNALS:
    /// The person asked to go back to the entry in @p row (a click, or
    /// Enter or Space, on a step that may be returned to).
    void returnRequested(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int naturalWidth() const;
    int leastWidth() const;
    int mostWidth() const;
    void forgetHeight(int row);
    int widthFor() const;
    void describe(QListWidgetItem *item) const;
    mutable int m_natural = -1; // naturalWidth(), until the texts or font change
    mutable int m_least = -1; // leastWidth(), worked out with it
    mutable std::vector<int> m_heights; // entryHeight() by row; -1: not worked out
    mutable int m_heightsWidth = -1; // the width m_heights are for
    int m_most = -1; // mostWidth() when the layout last asked
};

} // namespace WizardFramework
